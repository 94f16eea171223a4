#include "Planner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

using namespace rating;

constexpr int Salesman = 0, Trader = 3, Privateer = 10, AdvancedPrivateer = 11,
              ProfessionalPrivateer = 12, Industrialist = 13, AdvancedIndustrialist = 14,
              ProfessionalMerchant = 9, Mogul = 19, AdvancedMogul = 20, Magnate = 22,
              ShippingMagnate = 23, ShippingTycoon = 28, PanGalacticTycoon = 29;
constexpr int Shield1MW = 0, Shield5MW = 1, Shield125MW = 3, GIRE = 6, APAC = 7, GHEPT = 12;
constexpr int Argon = 0, Boron = 1, Split = 3, Teladi = 4;

// The rank the new-rank field shows for count units, with the top display as TopDisplay; -1 when
// nothing is earned and the field echoes the input's rank.
int ShownRank(TRatingInput input, std::int32_t count)
{
    input.WareCount = count;
    const TRatingResult result = ComputeRating(input);
    switch (result.Mode) {
    case TResultMode::rmCapped:
        return TopDisplay;
    case TResultMode::rmMoved:
        return result.NewRankIndex;
    case TResultMode::rmUnchanged:
        break;
    }
    return -1;
}

// n reaches the target and n - 1 (where it is a count at all) does not.
void ExpectBoundary(const TRatingInput &input, std::int32_t target, std::int32_t units)
{
    EXPECT_GE(ShownRank(input, units), target) << units << " units must reach it";
    if (units > 1) {
        EXPECT_LT(ShownRank(input, units - 1), target) << units - 1 << " units must fall short";
    }
}

struct Case {
    const char *name;
    TRatingInput input; // WareCount plays no part
    std::int32_t target;
    std::int32_t units;
};

// The counts were worked out by hand from the tables with exact fractions.
TEST(UnitsToReach, CountsAtTheBoundary)
{
    constexpr Case cases[] = {
        {"one 5MW Shield is 600 points, the middle of Advanced Privateer",
         {Salesman, 0, Shield5MW, 1, Argon},
         AdvancedPrivateer,
         1},
        {"two are 1200, the very start of Industrialist: carried from 100 %",
         {Salesman, 0, Shield5MW, 1, Argon},
         ProfessionalPrivateer,
         2},
        {"the same carry answers the rank it lands on",
         {Salesman, 0, Shield5MW, 1, Argon},
         Industrialist,
         2},
        {"Advanced Industrialist needs 1996 points, four units",
         {Salesman, 0, Shield5MW, 1, Argon},
         AdvancedIndustrialist,
         4},
        {"Privateer at 0 % plus one 5MW Shield lands on 800 exactly",
         {Privateer, 0, Shield5MW, 1, Argon},
         ProfessionalPrivateer,
         1},
        {"three GIRE are 199.95 points: the last half percent of Professional Merchant",
         {Salesman, 0, GIRE, 1, Teladi},
         Privateer,
         3},
        {"two GIRE stay in Advanced Merchant, so the merchant rank below is also three",
         {Salesman, 0, GIRE, 1, Teladi},
         ProfessionalMerchant,
         3},
        {"three APAC end at 99.50 % of Advanced Privateer and round up",
         {Privateer, 99, APAC, 1, Teladi},
         ProfessionalPrivateer,
         3},
        {"896 GIRE give 99.53 % of Magnate, 895 only 99.42 %",
         {Magnate, 0, GIRE, 1, Teladi},
         ShippingMagnate,
         896},
        {"299 GIRE give 99.64 % of Mogul, 298 only 99.31 %",
         {Mogul, 0, GIRE, 1, Teladi},
         AdvancedMogul,
         299},
        {"five GHEPT cap the top rank at 99 %",
         {PanGalacticTycoon, 99, GHEPT, 1, Argon},
         TopDisplay,
         5},
        {"the top display from Trader at 45 % takes 601 125MW Shields to Split",
         {Trader, 45, Shield125MW, 1, Split},
         TopDisplay,
         601},
        {"Pan-Galactic Tycoon from Shipping Tycoon: more than one sale of GIRE",
         {ShippingTycoon, 0, GIRE, 1, Teladi},
         PanGalacticTycoon,
         44787},
        {"the whole ladder in GIRE: ten sales' worth",
         {Salesman, 0, GIRE, 1, Teladi},
         TopDisplay,
         149665},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        const TUnitsPlan plan = UnitsToReach(tc.input, tc.target);
        ASSERT_EQ(plan.Outcome, TPlanOutcome::poReachable);
        EXPECT_EQ(plan.Units, tc.units);
        ExpectBoundary(tc.input, tc.target, tc.units);
    }
}

TEST(UnitsToReach, AlreadyThereAndNever)
{
    struct Other {
        const char *name;
        TRatingInput input;
        std::int32_t target;
        TPlanOutcome outcome;
    };
    constexpr Other cases[] = {
        {"the input's own rank", {Mogul, 50, GIRE, 1, Teladi}, Mogul, TPlanOutcome::poAlreadyThere},
        {"a rank below", {Mogul, 50, GIRE, 1, Teladi}, Salesman, TPlanOutcome::poAlreadyThere},
        {"below, even when the ware earns nothing",
         {Mogul, 0, Shield1MW, 1, Argon},
         Trader,
         TPlanOutcome::poAlreadyThere},
        {"Boron does not reward 5MW Shields",
         {Salesman, 0, Shield5MW, 1, Boron},
         Trader,
         TPlanOutcome::poNever},
        {"nobody rewards 1MW Shields, not even with the top in view",
         {PanGalacticTycoon, 99, Shield1MW, 1, Teladi},
         TopDisplay,
         TPlanOutcome::poNever},
    };
    for (const Other &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(UnitsToReach(tc.input, tc.target).Outcome, tc.outcome);
    }
}

// Every rank, a spread of progress, every rewarded ware and race, every target above: the answer
// is always the first count that shows the target.
TEST(UnitsToReach, BoundaryForEveryRewardedSale)
{
    for (int rank = 0; rank < RankCount; ++rank) {
        for (const int proc : {0, 1, 49, 50, 98, 99}) {
            for (int race = 0; race < RaceCount; ++race) {
                for (int ware = 0; ware < WareCount; ++ware) {
                    if (RaceBuys[race][ware] == 0)
                        continue;
                    const TRatingInput input{rank, proc, ware, 1, race};
                    for (int target = rank + 1; target <= TopDisplay; ++target) {
                        SCOPED_TRACE(std::string(RankNames[rank]) + " " + std::to_string(proc) +
                                     " %, " + std::string(WareNames[ware]) + " to " +
                                     std::string(RaceNames[race]) + ", target " +
                                     std::to_string(target));
                        const TUnitsPlan plan = UnitsToReach(input, target);
                        ASSERT_EQ(plan.Outcome, TPlanOutcome::poReachable);
                        ExpectBoundary(input, target, plan.Units);
                    }
                }
            }
        }
    }
}

TEST(SplitIntoSales, FullSalesAndTheRest)
{
    struct Split {
        std::int32_t units, fullSales, rest;
    };
    constexpr Split cases[] = {
        {1, 0, 1}, {14999, 0, 14999}, {15000, 1, 0}, {15001, 1, 1}, {149665, 9, 14665},
    };
    for (const Split &tc : cases) {
        SCOPED_TRACE(tc.units);
        const TSaleSplit split = SplitIntoSales(tc.units);
        EXPECT_EQ(split.FullSales, tc.fullSales);
        EXPECT_EQ(split.Rest, tc.rest);
    }
}

TEST(TargetName, RanksAndTheTopDisplay)
{
    EXPECT_EQ(TargetName(Salesman), "Salesman");
    EXPECT_EQ(TargetName(PanGalacticTycoon), "Pan-Galactic Tycoon");
    EXPECT_EQ(TargetName(TopDisplay), "SUPRAVEL");
}

} // namespace

namespace
{

TEST(NextTarget, TheRankAboveTheShownOne)
{
    struct Case {
        const char *name;
        TRatingInput input;
        std::int32_t target;
    };
    constexpr Case cases[] = {
        {"above the rank the sale moves to",
         {Salesman, 0, Shield5MW, 1, Argon},
         ProfessionalPrivateer},
        {"above the input's rank when nothing is earned",
         {Trader, 50, Shield1MW, 1, Argon},
         Trader + 1},
        {"a negative count shows a lower rank: still above the input's",
         {Privateer, 0, Shield5MW, -1, Argon},
         AdvancedPrivateer},
        {"the top rank's next is the top display",
         {ShippingTycoon, 0, GIRE, 44787, Teladi},
         TopDisplay},
        {"the top display stays the target once capped",
         {PanGalacticTycoon, 99, GHEPT, 5, Argon},
         TopDisplay},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(NextTarget(tc.input, ComputeRating(tc.input)), tc.target);
    }
}

} // namespace
