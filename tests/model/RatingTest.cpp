#include "Rating.h"
#include "RatingCases.h"
#include "SoftwareRating.h"

#include <gtest/gtest.h>

#if __has_include(<fpu_control.h>)
#include <fpu_control.h>
#endif

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>

namespace
{

using namespace rating;
using namespace rating_cases;

std::uint64_t BitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The window's path (the hardware's extended type on x86) and the software type's path must agree
// to the last bit, the sign of a zero included. Elsewhere both are the software type.
TRatingResult Agreed(const TRatingResult &result, const TRatingResult &software)
{
    SCOPED_TRACE("the software path against the window's path");
    EXPECT_EQ(BitsOf(software.OldRating), BitsOf(result.OldRating));
    EXPECT_EQ(BitsOf(software.Delta), BitsOf(result.Delta));
    EXPECT_EQ(BitsOf(software.NewRating), BitsOf(result.NewRating));
    EXPECT_EQ(software.Mode, result.Mode);
    EXPECT_EQ(software.NewRankIndex, result.NewRankIndex);
    EXPECT_EQ(software.NewProc, result.NewProc);
    return result;
}

TRatingResult ComputeBothWays(const TRatingInput &input)
{
    return Agreed(ComputeRating(input), detail::ComputeRatingInSoftware(input));
}

// Within a few ulps by default (see Bits).
void ExpectResult(
    const Case &tc, Bits bits = Bits::WithinUlps,
    const std::function<TRatingResult(const TRatingInput &)> &compute = ComputeBothWays)
{
    SCOPED_TRACE(tc.name);
    const TRatingResult result = compute(tc.input);
    if (bits == Bits::Exact) {
        EXPECT_EQ(result.OldRating, tc.oldRating);
        EXPECT_EQ(result.Delta, tc.delta);
        EXPECT_EQ(result.NewRating, tc.newRating);
    } else {
        EXPECT_DOUBLE_EQ(result.OldRating, tc.oldRating);
        EXPECT_DOUBLE_EQ(result.Delta, tc.delta);
        EXPECT_DOUBLE_EQ(result.NewRating, tc.newRating);
    }
    ASSERT_EQ(result.Mode, tc.mode);
    if (tc.mode == TResultMode::rmMoved) {
        EXPECT_EQ(result.NewRankIndex, tc.newRank);
        EXPECT_EQ(result.NewProc, tc.newProc);
    }
}

TEST(ComputeRating, Outcomes)
{
    for (const auto &tc : OutcomeCases) {
        ExpectResult(tc);
    }
}

TEST(ComputeRating, CapIsTestedFirst)
{
    for (const auto &tc : CapCases) {
        ExpectResult(tc);
    }
}

TEST(ComputeRating, RankSearchAndCarry)
{
    for (const auto &tc : RankSearchCases) {
        ExpectResult(tc);
    }
}

TEST(ComputeRating, PercentRoundsTiesToEven)
{
    for (const auto &tc : PercentTieCases) {
        ExpectResult(tc);
    }
}

TEST(ComputeRating, NegativeCounts)
{
    for (const auto &tc : NegativeCountCases) {
        ExpectResult(tc);
    }
}

TEST(ComputeRating, UnrewardedNegativeCountIsStillNothingEarned)
{
    // The zero factor gives a negative zero, which must count as zero.
    const TRatingResult result = ComputeBothWays(Input(Salesman, 0, Shield1MW, -5, Argon));
    EXPECT_TRUE(std::signbit(result.Delta));
    EXPECT_EQ(result.Mode, TResultMode::rmUnchanged);
}

TEST(ComputeRating, FiveMwShieldDeltaIsExact)
{
    for (int count : {1, 2, 7, 100, 15000, -1, -15000}) {
        SCOPED_TRACE("count " + std::to_string(count));
        EXPECT_EQ(ComputeBothWays(Input(Salesman, 0, Shield5MW, count, Argon)).Delta,
                  600.0 * count);
    }
}

TEST(ComputeRating, NothingCarriesOverBetweenCalls)
{
    const TRatingInput moved = Input(Salesman, 0, Shield5MW, 1, Argon);
    const TRatingInput capped = Input(PanGalacticTycoon, 99, GHEPT, 5, Argon);
    const TRatingResult first = ComputeRating(moved);
    ComputeRating(capped);
    const TRatingResult again = ComputeRating(moved);
    EXPECT_EQ(again.NewRating, first.NewRating);
    EXPECT_EQ(again.Mode, first.Mode);
    EXPECT_EQ(again.NewRankIndex, first.NewRankIndex);
    EXPECT_EQ(again.NewProc, first.NewProc);
}

TEST(ComputeRatingExtended, StoresTheExtendedResults)
{
    for (const auto &tc : StoredExtendedCases) {
        ExpectResult(tc, Bits::Exact);
    }
}

TEST(ComputeRatingExtended, HardCases)
{
    for (const auto &tc : HardCases) {
        ExpectResult(tc, Bits::Exact);
    }
}

// Another part of the process may leave the x87 control word set otherwise: 53-bit precision, as
// Windows and MSVC's runtime set it, a rounding other than to nearest, or both. Every case must
// still come out to the bit, and the caller's word must be its own again after each call. The
// word is set here with the C library's macros, independently of the model's own code.
#if (defined(__i386__) || defined(__x86_64__)) && __LDBL_MANT_DIG__ == 64 &&                       \
    __has_include(<fpu_control.h>)

struct ControlWord {
    const char *name;
    fpu_control_t word;
};

constexpr fpu_control_t Precision53 = (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_DOUBLE;
constexpr ControlWord ForeignControlWords[] = {
    {"53-bit precision", Precision53},
    {"rounding toward zero", _FPU_DEFAULT | _FPU_RC_ZERO},
    {"53-bit precision, rounding toward zero", Precision53 | _FPU_RC_ZERO},
    {"24-bit precision, rounding up", (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_SINGLE | _FPU_RC_UP},
};

long double Third()
{
    volatile long double one = 1, three = 3;
    return one / three;
}

// The window's path with the word in force during the call only; the software path, which the
// control word does not concern, and the checks run as usual.
TRatingResult ComputeBothWaysUnder(fpu_control_t word, const TRatingInput &input)
{
    fpu_control_t caller;
    _FPU_GETCW(caller);
    _FPU_SETCW(word);
    const TRatingResult result = ComputeRating(input);
    fpu_control_t after;
    _FPU_GETCW(after);
    _FPU_SETCW(caller);
    EXPECT_EQ(after, word) << "the caller's control word must be given back";
    return Agreed(result, detail::ComputeRatingInSoftware(input));
}

TEST(ComputeRatingExtended, ExactWhateverTheX87ControlWord)
{
    const long double third = Third();
    for (const ControlWord &foreign : ForeignControlWords) {
        SCOPED_TRACE(foreign.name);
        fpu_control_t caller;
        _FPU_GETCW(caller);
        _FPU_SETCW(foreign.word);
        const long double foreignThird = Third();
        _FPU_SETCW(caller);
        ASSERT_NE(foreignThird, third) << "the word must be in force for the test to mean anything";

        const auto compute = [&](const TRatingInput &input) {
            return ComputeBothWaysUnder(foreign.word, input);
        };
        for (const CaseTable &table : CaseTables) {
            for (const Case &tc : table.cases) {
                ExpectResult(tc, table.bits, compute);
            }
        }
    }
}

#endif

// A spin field takes as many characters as its maximum has digits: 2 and 5, as the window's
// fields are designed, and every number in range can be typed.
TEST(FieldRange, TextLengthsAreThoseOfTheDesignedWindow)
{
    EXPECT_EQ(maxTextLength(ProgressField), 2);
    EXPECT_EQ(maxTextLength(CountField), 5);
    EXPECT_EQ(maxTextLength({0, 9}), 1);
    EXPECT_EQ(maxTextLength({0, 10}), 2);
    EXPECT_EQ(maxTextLength({1, 2147483647}), 10);
}

} // namespace
