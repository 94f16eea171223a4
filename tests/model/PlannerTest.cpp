#include "Planner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using namespace rating;

constexpr int Salesman = 0, AdvancedSalesman = 1, Trader = 3, Merchant = 7, AdvancedMerchant = 8,
              Privateer = 10, AdvancedPrivateer = 11, ProfessionalPrivateer = 12,
              Industrialist = 13, AdvancedIndustrialist = 14, ProfessionalMerchant = 9, Mogul = 19,
              AdvancedMogul = 20, Magnate = 22, ShippingMagnate = 23, ShippingTycoon = 28,
              PanGalacticTycoon = 29;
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

// From a count typed below 1: the counts were worked out by hand. One GIRE earns 66.649... points,
// so from Privateer (200) -5 GIRE show -133.25, -3 show 0.053 (Salesman at 3 %), -2 show 66.70
// (Advanced Dealer) and -1 show 133.35 (Advanced Merchant); a count of 0 earns nothing and shows
// Privateer itself.
TEST(CountAboveToReach, FromACountBelowOne)
{
    struct Below {
        const char *name;
        TRatingInput input;
        std::int32_t target;
        TPlanOutcome outcome;
        std::int32_t units;
    };
    constexpr Below cases[] = {
        {"a smaller loss already shows the target",
         {Privateer, 0, GIRE, -5, Teladi},
         AdvancedSalesman,
         TPlanOutcome::poReachable,
         -2},
        {"the last unit lost is the one that stands between",
         {Privateer, 0, GIRE, -5, Teladi},
         AdvancedMerchant,
         TPlanOutcome::poReachable,
         -1},
        {"only a sale of nothing shows the target: the input's own rank",
         {Privateer, 0, GIRE, -5, Teladi},
         Privateer,
         TPlanOutcome::poReachable,
         0},
        {"every 5MW Shield lost is 600 points: from -1 on, Salesman until nothing is sold",
         {Privateer, 0, Shield5MW, -5, Argon},
         AdvancedSalesman,
         TPlanOutcome::poReachable,
         0},
        {"above the input's rank the count is a sale: one 5MW Shield from Salesman",
         {Salesman, 0, Shield5MW, -1, Argon},
         AdvancedSalesman,
         TPlanOutcome::poReachable,
         1},
        {"the typed count shows the target already",
         {Privateer, 0, GIRE, -1, Teladi},
         Merchant,
         TPlanOutcome::poAlreadyThere,
         0},
        {"a ware that earns nothing shows the input's rank at any count",
         {Trader, 50, Shield1MW, -3, Argon},
         Trader,
         TPlanOutcome::poAlreadyThere,
         0},
        {"and never a rank above it",
         {Trader, 50, Shield1MW, -3, Argon},
         Trader + 1,
         TPlanOutcome::poNever,
         0},
    };
    for (const Below &tc : cases) {
        SCOPED_TRACE(tc.name);
        const TUnitsPlan plan = CountAboveToReach(tc.input, tc.target);
        EXPECT_EQ(plan.Outcome, tc.outcome);
        if (tc.outcome == TPlanOutcome::poReachable) {
            EXPECT_EQ(plan.Units, tc.units);
        }
    }
}

// Every rank, every rewarded ware and race, counts typed from -9999 (the field's five characters)
// up, every target from the rank shown to the input's: the answer is the first count above the
// typed one that shows the target, 0 showing the input's rank.
TEST(CountAboveToReach, BoundaryForEveryNegativeCount)
{
    const auto shown = [](TRatingInput input, std::int32_t count) {
        const int rank = ShownRank(input, count);
        return rank < 0 ? input.RankIndex : rank;
    };
    for (int rank = 0; rank < RankCount; ++rank) {
        for (int race = 0; race < RaceCount; ++race) {
            for (int ware = 0; ware < WareCount; ++ware) {
                if (RaceBuys[std::size_t(race)][std::size_t(ware)] == 0)
                    continue;
                for (const std::int32_t typed : {-9999, -250, -7, -1}) {
                    const TRatingInput input{rank, 50, ware, typed, race};
                    for (int target = shown(input, typed) + 1; target <= rank; ++target) {
                        SCOPED_TRACE(std::to_string(rank) + " " + std::to_string(ware) + " " +
                                     std::to_string(race) + " from " + std::to_string(typed) +
                                     " to " + std::to_string(target));
                        const TUnitsPlan plan = CountAboveToReach(input, target);
                        ASSERT_EQ(plan.Outcome, TPlanOutcome::poReachable);
                        ASSERT_GT(plan.Units, typed);
                        ASSERT_LE(plan.Units, 0);
                        EXPECT_GE(shown(input, plan.Units), target);
                        if (plan.Units - 1 > typed) {
                            EXPECT_LT(shown(input, plan.Units - 1), target);
                        }
                    }
                }
            }
        }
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

// What the window shows after a sale from a shown rank and progress.
TPlannedSale SellFrom(std::int32_t rank, std::int64_t proc, const TRatingInput &like,
                      std::int32_t units)
{
    TRatingInput input = like;
    input.RankIndex = rank;
    input.RankProc = static_cast<std::int32_t>(proc);
    input.WareCount = units;
    const TRatingResult result = ComputeRating(input);
    if (result.Mode == TResultMode::rmCapped)
        return {units, TopDisplay, 0};
    return {units, result.NewRankIndex, result.NewProc};
}

// Far targets, so that plans take several full sales, from every few ranks and percents.
TEST(PlanFromShown, EachSaleFromTheShownValuesAndTheLastReaches)
{
    int splitsFallingShort = 0, plans = 0;
    for (int rank = Salesman; rank < PanGalacticTycoon; rank += 4) {
        for (int proc = 0; proc <= 99; proc += 33) {
            for (const int ware : {GIRE, APAC, GHEPT, Shield5MW}) {
                for (const int target : {ShippingTycoon, PanGalacticTycoon, int{TopDisplay}}) {
                    const TRatingInput input{rank, proc, ware, 1, Teladi};
                    SCOPED_TRACE(std::to_string(rank) + " " + std::to_string(proc) + " ware " +
                                 std::to_string(ware) + " to " + std::to_string(target));
                    const TUnitsPlan exact = UnitsToReach(input, target);
                    const TShownPlan window = PlanFromShown(input, target);
                    ASSERT_EQ(window.Outcome, exact.Outcome);
                    if (exact.Outcome != TPlanOutcome::poReachable)
                        continue;
                    ++plans;

                    // Followed as a player does: each sale from the shown values.
                    std::int32_t shownRank = rank;
                    std::int64_t shownProc = proc, sold = 0;
                    for (std::size_t i = 0; i < window.Sales.size(); ++i) {
                        const TPlannedSale &planned = window.Sales[i];
                        const bool last = i + 1 == window.Sales.size();
                        EXPECT_TRUE(last || planned.Units == CountField.Maximum);
                        EXPECT_LE(planned.Units, CountField.Maximum);
                        const TPlannedSale shown =
                            SellFrom(shownRank, shownProc, input, planned.Units);
                        EXPECT_EQ(shown.RankIndex, planned.RankIndex);
                        EXPECT_EQ(shown.Proc, planned.Proc);
                        EXPECT_EQ(shown.RankIndex >= target, last);
                        // The last sale is the fewest units that reach from where it starts.
                        if (last && planned.Units > 1) {
                            EXPECT_LT(
                                SellFrom(shownRank, shownProc, input, planned.Units - 1).RankIndex,
                                target);
                        }
                        shownRank = shown.RankIndex;
                        shownProc = shown.Proc;
                        sold += planned.Units;
                    }
                    EXPECT_EQ(sold, window.Units);

                    // The split of the exact count: its sales add up, its last reaches, and
                    // its shown values are those of the game's exact points.
                    const std::vector<TPlannedSale> split = SplitSales(input, exact.Units);
                    std::int64_t splitSold = 0;
                    for (const TPlannedSale &sale : split)
                        splitSold += sale.Units;
                    EXPECT_EQ(splitSold, exact.Units);
                    EXPECT_GE(split.back().RankIndex, target);

                    // The same split followed from the shown values may fall short.
                    shownRank = rank;
                    shownProc = proc;
                    for (const TPlannedSale &sale : split) {
                        if (shownRank >= target)
                            break;
                        const TPlannedSale shown =
                            SellFrom(shownRank, shownProc, input, sale.Units);
                        shownRank = shown.RankIndex;
                        shownProc = shown.Proc;
                    }
                    splitsFallingShort += shownRank < target;
                }
            }
        }
    }
    // Why the second plan is offered: the whole percents lose points that the game keeps.
    EXPECT_GT(plans, 50);
    EXPECT_GT(splitsFallingShort, 0);
}

TEST(PlanFromShown, AlreadyThereAndNever)
{
    EXPECT_EQ(PlanFromShown({Mogul, 50, GIRE, 1, Teladi}, Trader).Outcome,
              TPlanOutcome::poAlreadyThere);
    EXPECT_EQ(PlanFromShown({Trader, 0, Shield1MW, 1, Teladi}, Mogul).Outcome,
              TPlanOutcome::poNever);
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
        {"a negative count shows a lower rank: the rank above that one",
         {Privateer, 0, Shield5MW, -1, Argon},
         AdvancedSalesman},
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
