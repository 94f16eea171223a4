#pragma once

// The calculation's cases pinned by hand: each input with the figures the 80-bit extended
// arithmetic stores, the outcome, and the rank and percent shown. The model's tests run them,
// and so do the checks of every other build of the model (the web page's module among them),
// which read them as exported by export_cases.

#include "NextRankAdvice.h"
#include "Rating.h"
#include "ResultTexts.h"

#include <cstdint>
#include <limits>
#include <span>

namespace rating_cases
{

using rating::RatingInput;
using rating::ResultMode;

// Row indices by name, so the cases read like the window's selections.
inline constexpr int Salesman = 0, AdvancedSalesman = 1, PettyVendor = 2, Trader = 3,
                     AdvancedTrader = 4, AdvancedDealer = 6, ProfessionalMerchant = 9,
                     Privateer = 10, AdvancedPrivateer = 11, ProfessionalPrivateer = 12,
                     Industrialist = 13, ProfessionalIndustrialist = 15,
                     ProfessionalEntrepreneur = 18, Mogul = 19, ProfessionalMogul = 21,
                     AdvancedMagnate = 24, UltimateMagnate = 26, ShippingTycoon = 28,
                     PanGalacticTycoon = 29;
inline constexpr int Shield1MW = 0, Shield5MW = 1, Shield25MW = 2, Shield125MW = 3, GIRE = 6,
                     BPAC = 8, GPAC = 9, GHEPT = 12;
inline constexpr int Argon = 0, Boron = 1, Split = 3, Teladi = 4;
inline constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

constexpr RatingInput makeInput(int rank, int progress, int ware, int count, int race)
{
    return RatingInput{rank, progress, ware, count, race};
}

struct Case {
    const char *name;
    RatingInput input;
    ResultMode mode;
    double oldRating;
    double delta;
    double newRating;
    int newRank = 0;              // Moved only
    std::int64_t newProgress = 0; // Moved only
};

inline constexpr auto Capped = ResultMode::Capped;
inline constexpr auto Unchanged = ResultMode::Unchanged;
inline constexpr auto Moved = ResultMode::Moved;

inline const Case OutcomeCases[] = {
    {"start-up inputs earn nothing", makeInput(Salesman, 0, Shield1MW, 1, Argon), Unchanged, 0, 0,
     0},
    {"one 5MW Shield to Argon", makeInput(Salesman, 0, Shield5MW, 1, Argon), Moved, 0, 600, 600,
     AdvancedPrivateer, 50},
    {"unrewarded ware at the top count", makeInput(Salesman, 0, GHEPT, 15000, Split), Unchanged, 0,
     0, 0},
    {"Boron ignores 125MW Shield", makeInput(Trader, 45, Shield125MW, 15000, Boron), Unchanged,
     14.5, 0, 14.5},
    {"count 0", makeInput(Privateer, 10, Shield5MW, 0, Argon), Unchanged, 220, 0, 220},
    {"Salesman 25 % is half a point", makeInput(Salesman, 25, Shield1MW, 1, Argon), Unchanged, 0.5,
     0, 0.5},
    {"Advanced Salesman 50 %", makeInput(AdvancedSalesman, 50, Shield1MW, 1, Argon), Unchanged, 3.5,
     0, 3.5},
    {"Trader 45 %", makeInput(Trader, 45, Shield1MW, 1, Argon), Unchanged, 14.5, 0, 14.5},
    {"negative typed progress", makeInput(Salesman, -25, Shield1MW, 1, Argon), Unchanged, -0.5, 0,
     -0.5},
    {"progress past 99 is used as given", makeInput(Privateer, 150, Shield5MW, 1, Argon), Moved,
     500, 600, 1100, ProfessionalPrivateer, 75},
};

inline const Case CapCases[] = {
    {"top rank 99 % plus five GHEPT", makeInput(PanGalacticTycoon, 99, GHEPT, 5, Argon), Capped,
     9950000, 5.0 * 533428 * 15 / 1516, 9950000 + 5.0 * 533428 * 15 / 1516},
    {"new rating exactly at the cap", makeInput(PanGalacticTycoon, 98, Shield5MW, 125, Argon),
     Capped, 9900000, 75000, 9975000},
    {"one unit fewer stays below the cap", makeInput(PanGalacticTycoon, 98, Shield5MW, 124, Argon),
     Moved, 9900000, 74400, 9974400, PanGalacticTycoon, 99},
    {"old rating alone at the cap, nothing earned",
     makeInput(PanGalacticTycoon, 100, Shield1MW, 1, Argon), Capped, 10000000, 0, 10000000},
    {"old rating alone past the cap, unrewarded ware",
     makeInput(PanGalacticTycoon, 200, GIRE, 7, Argon), Capped, 15000000, 0, 15000000},
    {"a negative sale brings a capped rating back under",
     makeInput(PanGalacticTycoon, 100, Shield5MW, -42, Argon), Moved, 10000000, -25200, 9974800,
     PanGalacticTycoon, 99},
};

inline const Case RankSearchCases[] = {
    {"exact start of a rank carries from 100 %", makeInput(Privateer, 0, Shield5MW, 1, Argon),
     Moved, 200, 600, 800, ProfessionalPrivateer, 0},
    {"last half percent of a rank carries", makeInput(Salesman, 0, GIRE, 3, Teladi), Moved, 0,
     3.0 * 6736 * 15 / 1516, 3.0 * 6736 * 15 / 1516, Privateer, 0},
    {"exactly 99.5 % rounds to 100 and carries",
     makeInput(ProfessionalMerchant, 96, Shield5MW, 1, Argon), Moved, 198, 600, 798,
     ProfessionalPrivateer, 0},
    {"the search starts from the bottom, not the old rank",
     makeInput(ProfessionalPrivateer, 0, Shield5MW, -1, Argon), Moved, 800, -600, 200, Privateer,
     0},
    {"a negative sale can fall to the first rank",
     makeInput(AdvancedPrivateer, 50, Shield5MW, -1, Argon), Moved, 600, -600, 0, Salesman, 0},
};

// Exact halves, in extended and in double arithmetic alike.
inline const Case PercentTieCases[] = {
    {"50.5 % rounds down to even", makeInput(AdvancedSalesman, 0, Shield5MW, 1, Argon), Moved, 2,
     600, 602, AdvancedPrivateer, 50},
    {"51.5 % rounds up to even", makeInput(PettyVendor, 20, Shield5MW, 1, Argon), Moved, 6, 600,
     606, AdvancedPrivateer, 52},
};

inline const Case NegativeCountCases[] = {
    {"minus one 5MW Shield", makeInput(Salesman, 0, Shield5MW, -1, Argon), Moved, 0, -600, -600,
     Salesman, -30000},
    // x is far below the 32-bit range here; the true rounded value is kept, not its low bits.
    {"minus 9999 GHEPT", makeInput(Salesman, 0, GHEPT, -9999, Teladi), Moved, 0,
     -9999.0 * 533428 * 15 / 1516, -9999.0 * 533428 * 15 / 1516, Salesman, -2638726866},
};

// The exact doubles the 80-bit arithmetic stores, checked step by step in exact rational
// arithmetic with every intermediate rounded to a 64-bit significand, ties to even. Plain double
// arithmetic stores or rounds differently in each case (noted per case).
inline const Case StoredExtendedCases[] = {
    // 379 GIRE earn exactly 25260 (1516 = 4 * 379), and the percent is then exactly 60.5,
    // which ties to even. Double arithmetic stores 0x1.8ab0000000001p+14 and shows 61.
    {"379 GIRE to Teladi", makeInput(Salesman, 0, GIRE, 379, Teladi), Moved, 0, 0x1.8abp+14,
     0x1.8abp+14, ProfessionalEntrepreneur, 60},
    // 66.649...; dividing by the double nearest 1516/15 instead of the extended divisor
    // stores 0x1.0a98a783b70cep+6, and so does plain double arithmetic.
    {"one GIRE to Teladi", makeInput(Salesman, 0, GIRE, 1, Teladi), Moved, 0, 0x1.0a98a783b70cdp+6,
     0x1.0a98a783b70cdp+6, AdvancedDealer, 67},
    // 199.947...; double arithmetic stores 0x1.8fe4fb4592935p+7.
    {"3 GIRE to Teladi", makeInput(Salesman, 0, GIRE, 3, Teladi), Moved, 0, 0x1.8fe4fb4592934p+7,
     0x1.8fe4fb4592934p+7, Privateer, 0},
    // 2.72; double arithmetic stores 0x1.5c28f5c28f5c2p+1.
    {"Advanced Salesman 24 %", makeInput(AdvancedSalesman, 24, Shield1MW, 1, Argon), Unchanged,
     0x1.5c28f5c28f5c3p+1, 0, 0x1.5c28f5c28f5c3p+1, 0, 0},
    // Same stored doubles either way, but 218 / 400 * 100 comes to exactly 54.5 here and
    // ties to even; in double it lands just above 54.5 and shows 55.
    {"Trader 80 % plus one 5MW Shield", makeInput(Trader, 80, Shield5MW, 1, Argon), Moved, 18, 600,
     618, AdvancedPrivateer, 54},
    // The percent is the stored new rating times 50, just beyond -299969886.5, so it rounds
    // away from the even neighbour. Double arithmetic rounds x onto the half itself, and so
    // does the unstored extended sum; both give -299969886.
    {"minus 9999 5MW Shield from Advanced Salesman 9 %",
     makeInput(AdvancedSalesman, 9, Shield5MW, -9999, Argon), Moved, 0x1.228f5c28f5c29p+1,
     -0x1.6e2cap+22, -0x1.6e2c96eb851ecp+22, Salesman, -299969887},
    {"minus 9999 GHEPT", makeInput(Salesman, 0, GHEPT, -9999, Teladi), Moved, 0,
     -0x1.92a344a93402bp+25, -0x1.92a344a93402bp+25, Salesman, -2638726866},
};

// Where an extended step is hard to get right, each checked in exact rational arithmetic as above:
// a step whose exact result lies halfway between two 64-bit values, a new rating exactly on a
// rank's start after a fractional per-unit figure, a percent exactly halfway, negative counts and
// the extremes a pasted value can reach. On x86 each also runs through the hardware.
inline const Case HardCases[] = {
    {"count times per-unit figure ties at the 64th bit",
     makeInput(Salesman, 0, Shield125MW, 5, Argon), Moved, 0, 0x1.443b3b70cd572p+16,
     0x1.443b3b70cd572p+16, ProfessionalMogul, 65},
    {"old rating sum ties at the 64th bit", makeInput(AdvancedSalesman, 12, Shield25MW, 1, Argon),
     Moved, 0x1.2e147ae147ae1p+1, 0x1.59d891e6551bbp+12, 0x1.59fe5475b144ap+12,
     ProfessionalIndustrialist, 85},
    {"new rating sum ties at the 64th bit", makeInput(Salesman, 1, GIRE, 1, Teladi), Moved,
     0x1.47ae147ae147bp-6, 0x1.0a98a783b70cdp+6, 0x1.0aad2264febaep+6, AdvancedDealer, 67},
    {"percent figure ties at the 64th bit", makeInput(Salesman, 0, GPAC, 5, Teladi), Moved, 0,
     0x1.a0ae2f48463f8p+11, 0x1.a0ae2f48463f8p+11, ProfessionalIndustrialist, 11},
    {"379 GIRE land exactly on Mogul", makeInput(ProfessionalIndustrialist, 58, GIRE, 379, Teladi),
     Moved, 0x1.284p+12, 0x1.8abp+14, 0x1.d4cp+14, Mogul, 0},
    {"a negative GIRE sale lands exactly on Advanced Trader",
     makeInput(ProfessionalMogul, 29, GIRE, -1137, Teladi), Moved, 0x1.2818p+16, -0x1.2804p+16, 20,
     AdvancedTrader, 0},
    {"a negative BPAC sale lands exactly on Advanced Trader",
     makeInput(UltimateMagnate, 83, BPAC, -5306, Teladi), Moved, 0x1.59758p+20, -0x1.59744p+20, 20,
     AdvancedTrader, 0},
    {"exactly 1.5 % rounds up to even", makeInput(Salesman, 0, Shield5MW, 505, Argon), Moved, 0,
     303000, 303000, AdvancedMagnate, 2},
    {"exactly 4.5 % rounds down to even", makeInput(Salesman, 0, Shield5MW, 515, Argon), Moved, 0,
     309000, 309000, AdvancedMagnate, 4},
    {"a negative exact half rounds up to even",
     makeInput(AdvancedSalesman, 25, Shield25MW, -9854, Argon), Moved, 2.75, -0x1.a002f2p+25,
     -0x1.a002f0ap+25, Salesman, -2726372862},
    {"a negative exact half rounds down to even",
     makeInput(AdvancedSalesman, 75, Shield25MW, -9854, Argon), Moved, 4.25, -0x1.a002f2p+25,
     -0x1.a002efep+25, Salesman, -2726372788},
    {"minus 9999 GHEPT from the top rank", makeInput(PanGalacticTycoon, 99, GHEPT, -9999, Teladi),
     Moved, 9950000, -0x1.92a344a93402bp+25, -0x1.46b9aca93402bp+25, Salesman, -2141226866},
    {"minus 9999 GIRE from Salesman 99 %", makeInput(Salesman, 99, GIRE, -9999, Teladi), Moved,
     0x1.fae147ae147aep+0, -0x1.456703b70cd57p+19, -0x1.4566c45ae3dfbp+19, Salesman, -33321107},
    {"count -2147483648", makeInput(Salesman, 0, GHEPT, Int32Min, Teladi), Moved, 0,
     -0x1.49dfb4592934p+43, -0x1.49dfb4592934p+43, Salesman, -566718951542881},
    {"count 2147483647 is capped", makeInput(Salesman, 0, GHEPT, Int32Max, Teladi), Capped, 0,
     0x1.49dfb4569574ap+43, 0x1.49dfb4569574ap+43},
    {"progress -2147483648 in the top rank",
     makeInput(PanGalacticTycoon, Int32Min, GHEPT, 1, Teladi), Moved, -0x1.869ffeced3p+46,
     0x1.49dfb4592934p+12, -0x1.869ffece80881p+46, Salesman, -5368708869736101},
    {"progress 2147483647 is capped", makeInput(Salesman, Int32Max, GIRE, 1, Teladi), Capped,
     0x1.47ae147851eb8p+25, 0x1.0a98a783b70cdp+6, 0x1.47ae35cb66dbfp+25},
    // -0.01 against -1.1e13: the widest gap between two figures this calculation adds.
    {"a hundredth of a point plus count -2147483648",
     makeInput(AdvancedSalesman, -67, GHEPT, Int32Min, Teladi), Moved, -0x1.47ae147ae147bp-7,
     -0x1.49dfb4592934p+43, -0x1.49dfb45929345p+43, Salesman, -566718951542882},
    {"both at -2147483648", makeInput(PanGalacticTycoon, Int32Min, GHEPT, Int32Min, Teladi), Moved,
     -0x1.869ffeced3p+46, -0x1.49dfb4592934p+43, -0x1.afdbf559f8268p+46, Salesman,
     -5935427821542881},
    {"progress -2147483648 with count 2147483647 is capped",
     makeInput(Salesman, Int32Min, Shield5MW, Int32Max, Argon), Capped, -0x1.47ae147ae147bp+25,
     0x1.2bfffffda8p+40, 0x1.2bfd70a17f0a4p+40},
    {"progress 2147483647 with count -2147483648 stays capped",
     makeInput(ShippingTycoon, Int32Max, Shield125MW, Int32Min, Split), Capped, 0x1.d4c000f07a8p+45,
     -0x1.036295f3d778fp+45, 0x1.a2bad5f9460e2p+44},
    {"count -2147483648 of an unrewarded ware earns nothing",
     makeInput(Salesman, 0, Shield1MW, Int32Min, Argon), Unchanged, 0, 0, 0},
    {"progress -2147483648 with an unrewarded ware",
     makeInput(Salesman, Int32Min, Shield1MW, 1, Argon), Unchanged, -0x1.47ae147ae147bp+25, 0,
     -0x1.47ae147ae147bp+25},
};

struct TextsCase {
    const char *name;
    RatingInput input;
    const char *progressText;
    rating::ResultTexts texts;
};

// The five texts of a calculation, the progress field's text as typed beside it.
inline const TextsCase TextsCases[] = {
    {"start-up", {0, 0, 0, 1, 0}, "0", {"0", "0", "Salesman", "0", "0"}},
    {"one 5MW Shield", {0, 0, 1, 1, 0}, "0", {"0", "600", "Advanced Privateer", "50", "600"}},
    {"carry at a rank's start",
     {10, 0, 1, 1, 0},
     "0",
     {"200", "600", "Professional Privateer", "0", "800"}},
    {"carry from the last half percent",
     {0, 0, 6, 3, 4},
     "0",
     {"0", "200", "Privateer", "0", "200"}},
    {"capped", {29, 99, 12, 5, 0}, "99", {"9950000", "26390", "SUPRAVEL", "0", "10 000 000"}},
    {"capped by the old rating alone",
     {29, 100, 0, 1, 0},
     "100",
     {"10000000", "0", "SUPRAVEL", "0", "10 000 000"}},
    {"half a point shows 1", {0, 25, 0, 1, 0}, "25", {"1", "0", "Salesman", "25", "1"}},
    {"3.5 shows 4", {1, 50, 0, 1, 0}, "50", {"4", "0", "Advanced Salesman", "50", "4"}},
    {"14.5 shows 15", {3, 45, 0, 1, 0}, "45", {"15", "0", "Trader", "45", "15"}},
    {"emptied progress echoes empty", {0, 0, 4, 7, 2}, "", {"0", "0", "Salesman", "", "0"}},
    {"leading zero is echoed", {0, 5, 0, 1, 0}, "05", {"0", "0", "Salesman", "05", "0"}},
    {"negative half point", {0, -25, 0, 1, 0}, "-25", {"-1", "0", "Salesman", "-25", "-1"}},
    {"negative below half shows 0", {0, -24, 0, 1, 0}, "-24", {"0", "0", "Salesman", "-24", "0"}},
    {"unrewarded negative count", {0, 0, 0, -5, 0}, "0", {"0", "0", "Salesman", "0", "0"}},
    {"minus one 5MW Shield", {0, 0, 1, -1, 0}, "0", {"0", "-600", "Salesman", "-30000", "-600"}},
    {"minus 9999 GHEPT",
     {0, 0, 12, -9999, 4},
     "0",
     {"0", "-52774537", "Salesman", "-2638726866", "-52774537"}},
};

// What the new-rank field's hint answers, each worked by hand from the rank and ware tables: one
// unit of 5MW Shield earns 600 points, of GIRE 6736 / (1516 / 15) = 66.649... and of GHEPT
// 5278.047...; a rank shows from half a percent of the rank below its start, since the percent
// rounds up to 100 and carries.
struct AdviceCase {
    const char *name;
    RatingInput input;
    rating::NextRankAnswer answer;
    std::int32_t targetRank = 0; // Unreachable and MoreUnits
    std::int64_t moreUnits = 0;  // MoreUnits
    std::int32_t totalUnits = 0; // MoreUnits
    std::int32_t fullSales = -1; // -1: the total fits one sale
    std::int32_t rest = 0;
};

inline constexpr auto TopReached = rating::NextRankAnswer::TopReached;
inline constexpr auto SaleEarnsNothing = rating::NextRankAnswer::SaleEarnsNothing;
inline constexpr auto Unreachable = rating::NextRankAnswer::Unreachable;
inline constexpr auto MoreUnits = rating::NextRankAnswer::MoreUnits;

inline const AdviceCase AdviceCases[] = {
    // 600 shows Advanced Privateer; Professional Privateer shows from 798, so 1200 for 2 units.
    {"one 5MW Shield to Argon", makeInput(Salesman, 0, Shield5MW, 1, Argon), MoreUnits,
     ProfessionalPrivateer, 1, 2},
    // From 200: 8 units reach 733.19, 9 reach 799.84, past the 798 that shows the next rank.
    {"five GIRE to Teladi from Privateer", makeInput(Privateer, 0, GIRE, 5, Teladi), MoreUnits,
     ProfessionalPrivateer, 4, 9},
    // 200 + 600 lands on 800, shown as Professional Privateer at 0 %: the next is Industrialist
    // (from 1198), which 2 units (1400) pass.
    {"a sale that lands on a carry", makeInput(Privateer, 0, Shield5MW, 1, Argon), MoreUnits,
     Industrialist, 1, 2},
    {"Boron does not reward 5MW Shields", makeInput(Trader, 50, Shield5MW, 10, Boron),
     SaleEarnsNothing},
    // The cap is 9975000: from 5000000, 942 units reach 9971858.6 and 943 reach 9977136.6.
    {"the top rank: next is the top display", makeInput(PanGalacticTycoon, 0, GHEPT, 1, Argon),
     MoreUnits, rating::topDisplay, 942, 943},
    {"capped", makeInput(PanGalacticTycoon, 99, GHEPT, 5, Argon), TopReached},
    // Pan-Galactic Tycoon shows from 4985000: 2985000 points past 2000000 take 44787 units
    // (44786 give 99.498 % of Shipping Tycoon, 44787 give 99.5004 %).
    {"past one sale: full sales and the rest", makeInput(ShippingTycoon, 0, GIRE, 1, Teladi),
     MoreUnits, PanGalacticTycoon, 44786, 44787, 2, 14787},
    {"count above the maximum", makeInput(ShippingTycoon, 0, GIRE, 20000, Teladi), MoreUnits,
     PanGalacticTycoon, 24787, 44787, 2, 14787},
    // -5 5MW Shields take 3000 points from Privateer's 200 and show Salesman; -1 (-400) still
    // does, and a count of 0 earns nothing and shows Privateer, past Advanced Salesman.
    {"negative count", makeInput(Privateer, 0, Shield5MW, -5, Argon), MoreUnits, AdvancedSalesman,
     5, 0},
    // From Privateer, -5 GIRE show -133.25 and -3 show 0.053, Salesman at 3 %; -2 show 66.70,
    // Advanced Dealer, past Advanced Salesman.
    {"negative count: a smaller loss reaches the next rank",
     makeInput(Privateer, 0, GIRE, -5, Teladi), MoreUnits, AdvancedSalesman, 3, -2},
    // A progress of -2^31 in the top rank is some -1.07e14 points: no 32-bit count of GIRE
    // (66.65 points each) climbs back to Advanced Salesman.
    {"no count is enough", makeInput(PanGalacticTycoon, Int32Min, GIRE, 1, Teladi), Unreachable,
     AdvancedSalesman},
};

// Within a few ulps where a table's expected figures are written as double expressions, which
// can differ from the extended results in their last bits; to the bit where they are given as
// the stored doubles.
enum class Bits { WithinUlps, Exact };

struct CaseTable {
    const char *name;
    std::span<const Case> cases;
    Bits bits;
};

inline const CaseTable CaseTables[] = {
    {"outcomes", OutcomeCases, Bits::WithinUlps},
    {"cap", CapCases, Bits::WithinUlps},
    {"rank search", RankSearchCases, Bits::WithinUlps},
    {"percent ties", PercentTieCases, Bits::WithinUlps},
    {"negative counts", NegativeCountCases, Bits::WithinUlps},
    {"stored extended", StoredExtendedCases, Bits::Exact},
    {"hard", HardCases, Bits::Exact},
};

} // namespace rating_cases
