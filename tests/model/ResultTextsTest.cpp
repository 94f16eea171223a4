#include "ResultTexts.h"
#include "Rating.h"
#include "RatingCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace
{

using namespace rating;
using rating_cases::TextsCases;

struct PointsCase {
    const char *name;
    double value;
    const char *text;
};

TEST(formatPoints, WholePointsWithHalvesAwayFromZero)
{
    const PointsCase cases[] = {
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"half", 0.5, "1"},
        {"one and a half", 1.5, "2"},
        {"two and a half goes up, unlike ties to even", 2.5, "3"},
        {"fourteen and a half", 14.5, "15"},
        {"three and a half", 3.5, "4"},
        {"negative half", -0.5, "-1"},
        {"negative two and a half", -2.5, "-3"},
        {"just below a half", std::nextafter(0.5, 0.0), "0"},
        {"just above a half", std::nextafter(0.5, 1.0), "1"},
        {"the literal 0.4999999999999999999 is the double 0.5", 0.4999999999999999999, "1"},
        {"negative rounding to zero has no sign", -0.48, "0"},
        {"tiny negative", -1e-300, "0"},
        {"tiny positive", 1e-300, "0"},
        {"a fraction below a half", 199.4, "199"},
        {"a sale of 199.947 points", 3.0 * 6736 * 15 / 1516, "200"},
        {"minus six hundred", -600.0, "-600"},
        {"carry adds a digit", 99999.5, "100000"},
        {"negative carry adds a digit", -9.5, "-10"},
        {"largest double with a half", 0x1.fffffffffffffp+51, "4503599627370496"},
        {"minus 9999 GHEPT", -9999.0 * 533428 * 15 / 1516, "-52774537"},
        {"the cap", 9975000.0, "9975000"},
        {"a half where doubles are 2^-22 apart", 1073741823.5, "1073741824"},
        {"just below that half", std::nextafter(1073741823.5, 0.0), "1073741823"},
        {"just below 2^31", std::nextafter(0x1p31, 0.0), "2147483648"},
        {"minus just below 2^31", -std::nextafter(0x1p31, 0.0), "-2147483648"},
        {"2^31 and a half", 0x1p31 + 0.5, "2147483649"},
        {"two to the 53", 0x1p+53, "9007199254740992"},
        {"eighteen digits stay exact", 999999999999999872.0, "999999999999999872"},
        {"1e20 without an exponent", 1e20, "100000000000000000000"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(formatPoints(tc.value), tc.text);
    }
}

TEST(formatPoints, KeepsOnlyEighteenSignificantDigits)
{
    // Below 1e18 every double rounds the same as the value itself would; from 19 digits on, the
    // digits past the 18th become zeros, rounded at the 18th.
    const PointsCase cases[] = {
        {"2^60 rounds up at the 18th digit", 0x1p+60, "1152921504606846980"},
        {"2^61 rounds down at the 18th digit", 0x1p+61, "2305843009213693950"},
        {"minus 2^60", -0x1p+60, "-1152921504606846980"},
        {"just above 1e18", 1000000000000000128.0, "1000000000000000130"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(formatPoints(tc.value), tc.text);
    }
}

TEST(formatPoints, LargestDoubleIsWrittenOutInFull)
{
    const std::string text = formatPoints(std::numeric_limits<double>::max());
    EXPECT_EQ(text, "179769313486231571" + std::string(291, '0'));
    EXPECT_EQ(formatPoints(-std::numeric_limits<double>::max()), "-" + text);
}

TEST(formatProgress, AtLeastOneDigit)
{
    const struct {
        const char *name;
        std::int64_t value;
        const char *text;
    } cases[] = {
        {"zero", 0, "0"},
        {"single digit", 5, "5"},
        {"ninety-nine", 99, "99"},
        {"negative", -30000, "-30000"},
        {"below the 32-bit range", -2638726866, "-2638726866"},
        {"lowest", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"highest", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(formatProgress(tc.value), tc.text);
    }
}

TEST(makeResultTexts, FromTheCalculation)
{
    for (const auto &tc : TextsCases) {
        SCOPED_TRACE(tc.name);
        const ResultTexts texts =
            makeResultTexts(computeRating(tc.input), tc.input.rank, tc.progressText);
        EXPECT_EQ(texts.oldRatingText, tc.texts.oldRatingText);
        EXPECT_EQ(texts.deltaText, tc.texts.deltaText);
        EXPECT_EQ(texts.newRankText, tc.texts.newRankText);
        EXPECT_EQ(texts.newProgressText, tc.texts.newProgressText);
        EXPECT_EQ(texts.newRatingText, tc.texts.newRatingText);
    }
}

TEST(makeResultTexts, CappedStillFormatsOldRatingAndDelta)
{
    RatingResult result;
    result.oldRating = 9950000.5;
    result.delta = -0.5;
    result.newRating = 9990000;
    result.mode = ResultMode::Capped;
    result.newRank = 3;
    result.newProgress = 42;
    const ResultTexts texts = makeResultTexts(result, 7, "42");
    EXPECT_EQ(texts.oldRatingText, "9950001");
    EXPECT_EQ(texts.deltaText, "-1");
    EXPECT_EQ(texts.newRankText, "SUPRAVEL");
    EXPECT_EQ(texts.newProgressText, "0");
    EXPECT_FALSE(texts.newProgressIsEcho);
    EXPECT_EQ(texts.newRatingText, "10 000 000");
}

TEST(makeResultTexts, UnchangedEchoesTheInputsVerbatim)
{
    RatingResult result;
    result.oldRating = 1234.5;
    result.delta = 0;
    result.newRating = 1234.5;
    result.mode = ResultMode::Unchanged;
    result.newRank = 0; // not looked at: the rank comes from the input
    for (const char *progressText : {"", "05", "-", " 7", "$1F", "99"}) {
        SCOPED_TRACE(std::string("progress text \"") + progressText + "\"");
        const ResultTexts texts = makeResultTexts(result, 13, progressText);
        EXPECT_EQ(texts.oldRatingText, "1235");
        EXPECT_EQ(texts.deltaText, "0");
        EXPECT_EQ(texts.newRankText, "Industrialist");
        EXPECT_EQ(texts.newProgressText, progressText);
        EXPECT_TRUE(texts.newProgressIsEcho);
        EXPECT_EQ(texts.newRatingText, "1235");
    }
}

TEST(makeResultTexts, MovedShowsTheNewRankNotTheOldOne)
{
    RatingResult result;
    result.oldRating = 0;
    result.delta = 600;
    result.newRating = 600;
    result.mode = ResultMode::Moved;
    result.newRank = 11;
    result.newProgress = 0;
    const ResultTexts texts = makeResultTexts(result, 0, "0");
    EXPECT_EQ(texts.newRankText, "Advanced Privateer");
    EXPECT_EQ(texts.newProgressText, "0");
    EXPECT_FALSE(texts.newProgressIsEcho); // "0" here is a computed percent, not the input's "0"
    EXPECT_EQ(texts.newRatingText, "600");
}

TEST(makeResultTexts, ExtendedArithmeticShowsInTheText)
{
    // Exactly 60.5 % ties to even; double arithmetic overshoots the half and would show 61.
    const ResultTexts texts = makeResultTexts(computeRating({0, 0, 6, 379, 4}), 0, "0");
    EXPECT_EQ(texts.newRankText, "Professional Entrepreneur");
    EXPECT_EQ(texts.newProgressText, "60");
    EXPECT_EQ(texts.newRatingText, "25260");
}

} // namespace
