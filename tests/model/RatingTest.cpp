#include "Rating.h"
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

// Row indices by name, so the cases read like the window's selections.
constexpr int Salesman = 0, AdvancedSalesman = 1, PettyVendor = 2, Trader = 3, AdvancedTrader = 4,
              AdvancedDealer = 6, ProfessionalMerchant = 9, Privateer = 10, AdvancedPrivateer = 11,
              ProfessionalPrivateer = 12, ProfessionalIndustrialist = 15,
              ProfessionalEntrepreneur = 18, Mogul = 19, ProfessionalMogul = 21,
              AdvancedMagnate = 24, UltimateMagnate = 26, ShippingTycoon = 28,
              PanGalacticTycoon = 29;
constexpr int Shield1MW = 0, Shield5MW = 1, Shield25MW = 2, Shield125MW = 3, GIRE = 6, BPAC = 8,
              GPAC = 9, GHEPT = 12;
constexpr int Argon = 0, Boron = 1, Split = 3, Teladi = 4;
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

TRatingInput Input(int rank, int proc, int ware, int count, int race)
{
    return TRatingInput{rank, proc, ware, count, race};
}

struct Case {
    const char *name;
    TRatingInput input;
    TResultMode mode;
    double oldRating;
    double delta;
    double newRating;
    int newRank = 0;          // rmMoved only
    std::int64_t newProc = 0; // rmMoved only
};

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

// Within a few ulps by default: some expected figures below are written as double expressions,
// which can differ from the extended results in their last bits. The exact extended bits are
// pinned separately below.
enum class Bits { WithinUlps, Exact };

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

constexpr auto rmCapped = TResultMode::rmCapped;
constexpr auto rmUnchanged = TResultMode::rmUnchanged;
constexpr auto rmMoved = TResultMode::rmMoved;

const Case OutcomeCases[] = {
    {"start-up inputs earn nothing", Input(Salesman, 0, Shield1MW, 1, Argon), rmUnchanged, 0, 0, 0},
    {"one 5MW Shield to Argon", Input(Salesman, 0, Shield5MW, 1, Argon), rmMoved, 0, 600, 600,
     AdvancedPrivateer, 50},
    {"unrewarded ware at the top count", Input(Salesman, 0, GHEPT, 15000, Split), rmUnchanged, 0, 0,
     0},
    {"Boron ignores 125MW Shield", Input(Trader, 45, Shield125MW, 15000, Boron), rmUnchanged, 14.5,
     0, 14.5},
    {"count 0", Input(Privateer, 10, Shield5MW, 0, Argon), rmUnchanged, 220, 0, 220},
    {"Salesman 25 % is half a point", Input(Salesman, 25, Shield1MW, 1, Argon), rmUnchanged, 0.5, 0,
     0.5},
    {"Advanced Salesman 50 %", Input(AdvancedSalesman, 50, Shield1MW, 1, Argon), rmUnchanged, 3.5,
     0, 3.5},
    {"Trader 45 %", Input(Trader, 45, Shield1MW, 1, Argon), rmUnchanged, 14.5, 0, 14.5},
    {"negative typed progress", Input(Salesman, -25, Shield1MW, 1, Argon), rmUnchanged, -0.5, 0,
     -0.5},
    {"progress past 99 is used as given", Input(Privateer, 150, Shield5MW, 1, Argon), rmMoved, 500,
     600, 1100, ProfessionalPrivateer, 75},
};

TEST(ComputeRating, Outcomes)
{
    for (const auto &tc : OutcomeCases) {
        ExpectResult(tc);
    }
}

const Case CapCases[] = {
    {"top rank 99 % plus five GHEPT", Input(PanGalacticTycoon, 99, GHEPT, 5, Argon), rmCapped,
     9950000, 5.0 * 533428 * 15 / 1516, 9950000 + 5.0 * 533428 * 15 / 1516},
    {"new rating exactly at the cap", Input(PanGalacticTycoon, 98, Shield5MW, 125, Argon), rmCapped,
     9900000, 75000, 9975000},
    {"one unit fewer stays below the cap", Input(PanGalacticTycoon, 98, Shield5MW, 124, Argon),
     rmMoved, 9900000, 74400, 9974400, PanGalacticTycoon, 99},
    {"old rating alone at the cap, nothing earned",
     Input(PanGalacticTycoon, 100, Shield1MW, 1, Argon), rmCapped, 10000000, 0, 10000000},
    {"old rating alone past the cap, unrewarded ware",
     Input(PanGalacticTycoon, 200, GIRE, 7, Argon), rmCapped, 15000000, 0, 15000000},
    {"a negative sale brings a capped rating back under",
     Input(PanGalacticTycoon, 100, Shield5MW, -42, Argon), rmMoved, 10000000, -25200, 9974800,
     PanGalacticTycoon, 99},
};

TEST(ComputeRating, CapIsTestedFirst)
{
    for (const auto &tc : CapCases) {
        ExpectResult(tc);
    }
}

const Case RankSearchCases[] = {
    {"exact start of a rank carries from 100 %", Input(Privateer, 0, Shield5MW, 1, Argon), rmMoved,
     200, 600, 800, ProfessionalPrivateer, 0},
    {"last half percent of a rank carries", Input(Salesman, 0, GIRE, 3, Teladi), rmMoved, 0,
     3.0 * 6736 * 15 / 1516, 3.0 * 6736 * 15 / 1516, Privateer, 0},
    {"exactly 99.5 % rounds to 100 and carries",
     Input(ProfessionalMerchant, 96, Shield5MW, 1, Argon), rmMoved, 198, 600, 798,
     ProfessionalPrivateer, 0},
    {"the search starts from the bottom, not the old rank",
     Input(ProfessionalPrivateer, 0, Shield5MW, -1, Argon), rmMoved, 800, -600, 200, Privateer, 0},
    {"a negative sale can fall to the first rank",
     Input(AdvancedPrivateer, 50, Shield5MW, -1, Argon), rmMoved, 600, -600, 0, Salesman, 0},
};

TEST(ComputeRating, RankSearchAndCarry)
{
    for (const auto &tc : RankSearchCases) {
        ExpectResult(tc);
    }
}

// Exact halves, in extended and in double arithmetic alike.
const Case PercentTieCases[] = {
    {"50.5 % rounds down to even", Input(AdvancedSalesman, 0, Shield5MW, 1, Argon), rmMoved, 2, 600,
     602, AdvancedPrivateer, 50},
    {"51.5 % rounds up to even", Input(PettyVendor, 20, Shield5MW, 1, Argon), rmMoved, 6, 600, 606,
     AdvancedPrivateer, 52},
};

TEST(ComputeRating, PercentRoundsTiesToEven)
{
    for (const auto &tc : PercentTieCases) {
        ExpectResult(tc);
    }
}

const Case NegativeCountCases[] = {
    {"minus one 5MW Shield", Input(Salesman, 0, Shield5MW, -1, Argon), rmMoved, 0, -600, -600,
     Salesman, -30000},
    // x is far below the 32-bit range here; the true rounded value is kept, not its low bits.
    {"minus 9999 GHEPT", Input(Salesman, 0, GHEPT, -9999, Teladi), rmMoved, 0,
     -9999.0 * 533428 * 15 / 1516, -9999.0 * 533428 * 15 / 1516, Salesman, -2638726866},
};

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

// The exact doubles the 80-bit arithmetic stores, checked step by step in exact rational
// arithmetic with every intermediate rounded to a 64-bit significand, ties to even. Plain double
// arithmetic stores or rounds differently in each case (noted per case).
const Case StoredExtendedCases[] = {
    // 379 GIRE earn exactly 25260 (1516 = 4 * 379), and the percent is then exactly 60.5,
    // which ties to even. Double arithmetic stores 0x1.8ab0000000001p+14 and shows 61.
    {"379 GIRE to Teladi", Input(Salesman, 0, GIRE, 379, Teladi), rmMoved, 0, 0x1.8abp+14,
     0x1.8abp+14, ProfessionalEntrepreneur, 60},
    // 66.649...; dividing by the double nearest 1516/15 instead of the extended divisor
    // stores 0x1.0a98a783b70cep+6, and so does plain double arithmetic.
    {"one GIRE to Teladi", Input(Salesman, 0, GIRE, 1, Teladi), rmMoved, 0, 0x1.0a98a783b70cdp+6,
     0x1.0a98a783b70cdp+6, AdvancedDealer, 67},
    // 199.947...; double arithmetic stores 0x1.8fe4fb4592935p+7.
    {"3 GIRE to Teladi", Input(Salesman, 0, GIRE, 3, Teladi), rmMoved, 0, 0x1.8fe4fb4592934p+7,
     0x1.8fe4fb4592934p+7, Privateer, 0},
    // 2.72; double arithmetic stores 0x1.5c28f5c28f5c2p+1.
    {"Advanced Salesman 24 %", Input(AdvancedSalesman, 24, Shield1MW, 1, Argon), rmUnchanged,
     0x1.5c28f5c28f5c3p+1, 0, 0x1.5c28f5c28f5c3p+1, 0, 0},
    // Same stored doubles either way, but 218 / 400 * 100 comes to exactly 54.5 here and
    // ties to even; in double it lands just above 54.5 and shows 55.
    {"Trader 80 % plus one 5MW Shield", Input(Trader, 80, Shield5MW, 1, Argon), rmMoved, 18, 600,
     618, AdvancedPrivateer, 54},
    // The percent is the stored new rating times 50, just beyond -299969886.5, so it rounds
    // away from the even neighbour. Double arithmetic rounds x onto the half itself, and so
    // does the unstored extended sum; both give -299969886.
    {"minus 9999 5MW Shield from Advanced Salesman 9 %",
     Input(AdvancedSalesman, 9, Shield5MW, -9999, Argon), rmMoved, 0x1.228f5c28f5c29p+1,
     -0x1.6e2cap+22, -0x1.6e2c96eb851ecp+22, Salesman, -299969887},
    {"minus 9999 GHEPT", Input(Salesman, 0, GHEPT, -9999, Teladi), rmMoved, 0,
     -0x1.92a344a93402bp+25, -0x1.92a344a93402bp+25, Salesman, -2638726866},
};

TEST(ComputeRatingExtended, StoresTheExtendedResults)
{
    for (const auto &tc : StoredExtendedCases) {
        ExpectResult(tc, Bits::Exact);
    }
}

// Where an extended step is hard to get right, each checked in exact rational arithmetic as above:
// a step whose exact result lies halfway between two 64-bit values, a new rating exactly on a
// rank's start after a fractional per-unit figure, a percent exactly halfway, negative counts and
// the extremes a pasted value can reach. On x86 each also runs through the hardware.
const Case HardCases[] = {
    {"count times per-unit figure ties at the 64th bit", Input(Salesman, 0, Shield125MW, 5, Argon),
     rmMoved, 0, 0x1.443b3b70cd572p+16, 0x1.443b3b70cd572p+16, ProfessionalMogul, 65},
    {"old rating sum ties at the 64th bit", Input(AdvancedSalesman, 12, Shield25MW, 1, Argon),
     rmMoved, 0x1.2e147ae147ae1p+1, 0x1.59d891e6551bbp+12, 0x1.59fe5475b144ap+12,
     ProfessionalIndustrialist, 85},
    {"new rating sum ties at the 64th bit", Input(Salesman, 1, GIRE, 1, Teladi), rmMoved,
     0x1.47ae147ae147bp-6, 0x1.0a98a783b70cdp+6, 0x1.0aad2264febaep+6, AdvancedDealer, 67},
    {"percent figure ties at the 64th bit", Input(Salesman, 0, GPAC, 5, Teladi), rmMoved, 0,
     0x1.a0ae2f48463f8p+11, 0x1.a0ae2f48463f8p+11, ProfessionalIndustrialist, 11},
    {"379 GIRE land exactly on Mogul", Input(ProfessionalIndustrialist, 58, GIRE, 379, Teladi),
     rmMoved, 0x1.284p+12, 0x1.8abp+14, 0x1.d4cp+14, Mogul, 0},
    {"a negative GIRE sale lands exactly on Advanced Trader",
     Input(ProfessionalMogul, 29, GIRE, -1137, Teladi), rmMoved, 0x1.2818p+16, -0x1.2804p+16, 20,
     AdvancedTrader, 0},
    {"a negative BPAC sale lands exactly on Advanced Trader",
     Input(UltimateMagnate, 83, BPAC, -5306, Teladi), rmMoved, 0x1.59758p+20, -0x1.59744p+20, 20,
     AdvancedTrader, 0},
    {"exactly 1.5 % rounds up to even", Input(Salesman, 0, Shield5MW, 505, Argon), rmMoved, 0,
     303000, 303000, AdvancedMagnate, 2},
    {"exactly 4.5 % rounds down to even", Input(Salesman, 0, Shield5MW, 515, Argon), rmMoved, 0,
     309000, 309000, AdvancedMagnate, 4},
    {"a negative exact half rounds up to even",
     Input(AdvancedSalesman, 25, Shield25MW, -9854, Argon), rmMoved, 2.75, -0x1.a002f2p+25,
     -0x1.a002f0ap+25, Salesman, -2726372862},
    {"a negative exact half rounds down to even",
     Input(AdvancedSalesman, 75, Shield25MW, -9854, Argon), rmMoved, 4.25, -0x1.a002f2p+25,
     -0x1.a002efep+25, Salesman, -2726372788},
    {"minus 9999 GHEPT from the top rank", Input(PanGalacticTycoon, 99, GHEPT, -9999, Teladi),
     rmMoved, 9950000, -0x1.92a344a93402bp+25, -0x1.46b9aca93402bp+25, Salesman, -2141226866},
    {"minus 9999 GIRE from Salesman 99 %", Input(Salesman, 99, GIRE, -9999, Teladi), rmMoved,
     0x1.fae147ae147aep+0, -0x1.456703b70cd57p+19, -0x1.4566c45ae3dfbp+19, Salesman, -33321107},
    {"count -2147483648", Input(Salesman, 0, GHEPT, Int32Min, Teladi), rmMoved, 0,
     -0x1.49dfb4592934p+43, -0x1.49dfb4592934p+43, Salesman, -566718951542881},
    {"count 2147483647 is capped", Input(Salesman, 0, GHEPT, Int32Max, Teladi), rmCapped, 0,
     0x1.49dfb4569574ap+43, 0x1.49dfb4569574ap+43},
    {"progress -2147483648 in the top rank", Input(PanGalacticTycoon, Int32Min, GHEPT, 1, Teladi),
     rmMoved, -0x1.869ffeced3p+46, 0x1.49dfb4592934p+12, -0x1.869ffece80881p+46, Salesman,
     -5368708869736101},
    {"progress 2147483647 is capped", Input(Salesman, Int32Max, GIRE, 1, Teladi), rmCapped,
     0x1.47ae147851eb8p+25, 0x1.0a98a783b70cdp+6, 0x1.47ae35cb66dbfp+25},
    // -0.01 against -1.1e13: the widest gap between two figures this calculation adds.
    {"a hundredth of a point plus count -2147483648",
     Input(AdvancedSalesman, -67, GHEPT, Int32Min, Teladi), rmMoved, -0x1.47ae147ae147bp-7,
     -0x1.49dfb4592934p+43, -0x1.49dfb45929345p+43, Salesman, -566718951542882},
    {"both at -2147483648", Input(PanGalacticTycoon, Int32Min, GHEPT, Int32Min, Teladi), rmMoved,
     -0x1.869ffeced3p+46, -0x1.49dfb4592934p+43, -0x1.afdbf559f8268p+46, Salesman,
     -5935427821542881},
    {"progress -2147483648 with count 2147483647 is capped",
     Input(Salesman, Int32Min, Shield5MW, Int32Max, Argon), rmCapped, -0x1.47ae147ae147bp+25,
     0x1.2bfffffda8p+40, 0x1.2bfd70a17f0a4p+40},
    {"progress 2147483647 with count -2147483648 stays capped",
     Input(ShippingTycoon, Int32Max, Shield125MW, Int32Min, Split), rmCapped, 0x1.d4c000f07a8p+45,
     -0x1.036295f3d778fp+45, 0x1.a2bad5f9460e2p+44},
    {"count -2147483648 of an unrewarded ware earns nothing",
     Input(Salesman, 0, Shield1MW, Int32Min, Argon), rmUnchanged, 0, 0, 0},
    {"progress -2147483648 with an unrewarded ware", Input(Salesman, Int32Min, Shield1MW, 1, Argon),
     rmUnchanged, -0x1.47ae147ae147bp+25, 0, -0x1.47ae147ae147bp+25},
};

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

struct CaseTable {
    std::span<const Case> cases;
    Bits bits;
};

TEST(ComputeRatingExtended, ExactWhateverTheX87ControlWord)
{
    const CaseTable tables[] = {
        {OutcomeCases, Bits::WithinUlps},
        {CapCases, Bits::WithinUlps},
        {RankSearchCases, Bits::WithinUlps},
        {PercentTieCases, Bits::WithinUlps},
        {NegativeCountCases, Bits::WithinUlps},
        {StoredExtendedCases, Bits::Exact},
        {HardCases, Bits::Exact},
    };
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
        for (const CaseTable &table : tables) {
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
