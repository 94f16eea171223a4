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

std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The window's path (the hardware's extended type on x86) and the software type's path must agree
// to the last bit, the sign of a zero included. Elsewhere both are the software type.
RatingResult bothAgree(const RatingResult &result, const RatingResult &software)
{
    SCOPED_TRACE("the software path against the window's path");
    EXPECT_EQ(bitsOf(software.oldRating), bitsOf(result.oldRating));
    EXPECT_EQ(bitsOf(software.delta), bitsOf(result.delta));
    EXPECT_EQ(bitsOf(software.newRating), bitsOf(result.newRating));
    EXPECT_EQ(software.mode, result.mode);
    EXPECT_EQ(software.newRank, result.newRank);
    EXPECT_EQ(software.newProgress, result.newProgress);
    return result;
}

RatingResult computeBothWays(const RatingInput &input)
{
    return bothAgree(computeRating(input), detail::computeRatingInSoftware(input));
}

// Within a few ulps by default (see Bits).
void expectResult(const Case &tc, Bits bits = Bits::WithinUlps,
                  const std::function<RatingResult(const RatingInput &)> &compute = computeBothWays)
{
    SCOPED_TRACE(tc.name);
    const RatingResult result = compute(tc.input);
    if (bits == Bits::Exact) {
        EXPECT_EQ(result.oldRating, tc.oldRating);
        EXPECT_EQ(result.delta, tc.delta);
        EXPECT_EQ(result.newRating, tc.newRating);
    } else {
        EXPECT_DOUBLE_EQ(result.oldRating, tc.oldRating);
        EXPECT_DOUBLE_EQ(result.delta, tc.delta);
        EXPECT_DOUBLE_EQ(result.newRating, tc.newRating);
    }
    ASSERT_EQ(result.mode, tc.mode);
    if (tc.mode == ResultMode::Moved) {
        EXPECT_EQ(result.newRank, tc.newRank);
        EXPECT_EQ(result.newProgress, tc.newProgress);
    }
}

TEST(computeRating, Outcomes)
{
    for (const auto &tc : OutcomeCases) {
        expectResult(tc);
    }
}

TEST(computeRating, CapIsTestedFirst)
{
    for (const auto &tc : CapCases) {
        expectResult(tc);
    }
}

TEST(computeRating, RankSearchAndCarry)
{
    for (const auto &tc : RankSearchCases) {
        expectResult(tc);
    }
}

TEST(computeRating, PercentRoundsTiesToEven)
{
    for (const auto &tc : PercentTieCases) {
        expectResult(tc);
    }
}

TEST(computeRating, NegativeCounts)
{
    for (const auto &tc : NegativeCountCases) {
        expectResult(tc);
    }
}

TEST(computeRating, UnrewardedNegativeCountIsStillNothingEarned)
{
    // The zero factor gives a negative zero, which must count as zero.
    const RatingResult result = computeBothWays(makeInput(Salesman, 0, Shield1MW, -5, Argon));
    EXPECT_TRUE(std::signbit(result.delta));
    EXPECT_EQ(result.mode, ResultMode::Unchanged);
}

TEST(computeRating, FiveMwShieldDeltaIsExact)
{
    for (int count : {1, 2, 7, 100, 15000, -1, -15000}) {
        SCOPED_TRACE("count " + std::to_string(count));
        EXPECT_EQ(computeBothWays(makeInput(Salesman, 0, Shield5MW, count, Argon)).delta,
                  600.0 * count);
    }
}

TEST(computeRating, NothingCarriesOverBetweenCalls)
{
    const RatingInput moved = makeInput(Salesman, 0, Shield5MW, 1, Argon);
    const RatingInput capped = makeInput(PanGalacticTycoon, 99, GHEPT, 5, Argon);
    const RatingResult first = computeRating(moved);
    computeRating(capped);
    const RatingResult again = computeRating(moved);
    EXPECT_EQ(again.newRating, first.newRating);
    EXPECT_EQ(again.mode, first.mode);
    EXPECT_EQ(again.newRank, first.newRank);
    EXPECT_EQ(again.newProgress, first.newProgress);
}

TEST(ComputeRatingExtended, StoresTheExtendedResults)
{
    for (const auto &tc : StoredExtendedCases) {
        expectResult(tc, Bits::Exact);
    }
}

TEST(ComputeRatingExtended, HardCases)
{
    for (const auto &tc : HardCases) {
        expectResult(tc, Bits::Exact);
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

long double oneThird()
{
    volatile long double one = 1, three = 3;
    return one / three;
}

// The window's path with the word in force during the call only; the software path, which the
// control word does not concern, and the checks run as usual.
RatingResult computeBothWaysUnder(fpu_control_t word, const RatingInput &input)
{
    fpu_control_t caller;
    _FPU_GETCW(caller);
    _FPU_SETCW(word);
    const RatingResult result = computeRating(input);
    fpu_control_t after;
    _FPU_GETCW(after);
    _FPU_SETCW(caller);
    EXPECT_EQ(after, word) << "the caller's control word must be given back";
    return bothAgree(result, detail::computeRatingInSoftware(input));
}

TEST(ComputeRatingExtended, ExactWhateverTheX87ControlWord)
{
    const long double third = oneThird();
    for (const ControlWord &foreign : ForeignControlWords) {
        SCOPED_TRACE(foreign.name);
        fpu_control_t caller;
        _FPU_GETCW(caller);
        _FPU_SETCW(foreign.word);
        const long double foreignThird = oneThird();
        _FPU_SETCW(caller);
        ASSERT_NE(foreignThird, third) << "the word must be in force for the test to mean anything";

        const auto compute = [&](const RatingInput &input) {
            return computeBothWaysUnder(foreign.word, input);
        };
        for (const CaseTable &table : CaseTables) {
            for (const Case &tc : table.cases) {
                expectResult(tc, table.bits, compute);
            }
        }
    }
}

#endif

// A spin field takes as many characters as its maximum has digits: 2 and 5, as the window's
// fields are designed, and every number in range can be typed.
TEST(FieldRange, TextLengthsAreThoseOfTheDesignedWindow)
{
    EXPECT_EQ(maxTextLength(progressField), 2);
    EXPECT_EQ(maxTextLength(unitsField), 5);
    EXPECT_EQ(maxTextLength({0, 9}), 1);
    EXPECT_EQ(maxTextLength({0, 10}), 2);
    EXPECT_EQ(maxTextLength({1, 2147483647}), 10);
}

} // namespace
