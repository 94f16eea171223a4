/*
 * Checks the planner's answers to how many units bring a target rank into view, and how such a
 * count divides into sales. Hand-worked tables pin chosen counts, and sweeps over ranks, wares and
 * races then hold the planner against computeRating itself: the named count must show the target
 * and the count before it must not. For plans of several sales, the test replays them one by one,
 * feeding the rank and percent shown after each sale into the next. Both the exact plan and the
 * plan made from shown values go through this replay, so that their difference is tested too.
 */
#include "Planner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using namespace rating;

// Indices into the rank table, with higher numbers for higher ranks; the checks below compare
// ranks by these numbers.
constexpr int Salesman = 0, AdvancedSalesman = 1, Trader = 3, Merchant = 7, AdvancedMerchant = 8,
              Privateer = 10, AdvancedPrivateer = 11, ProfessionalPrivateer = 12,
              Industrialist = 13, AdvancedIndustrialist = 14, ProfessionalMerchant = 9, Mogul = 19,
              AdvancedMogul = 20, Magnate = 22, ShippingMagnate = 23, ShippingTycoon = 28,
              PanGalacticTycoon = 29;
constexpr int Shield1MW = 0, Shield5MW = 1, Shield125MW = 3, GIRE = 6, APAC = 7, GHEPT = 12;
constexpr int Argon = 0, Boron = 1, Split = 3, Teladi = 4;

// The rank the new-rank field shows for count units, with the top display as topDisplay; -1 when
// nothing is earned and the field echoes the input's rank.
int shownRank(RatingInput input, std::int32_t count)
{
    // The input is a by-value copy, so the caller's own count stays as it was.
    input.units = count;
    const RatingResult result = computeRating(input);
    switch (result.mode) {
    case ResultMode::Capped:
        return topDisplay;
    case ResultMode::Moved:
        return result.newRank;
    case ResultMode::Unchanged:
        break;
    }
    // Compares below any rank index, so a count that earns nothing never passes for one that
    // reaches a target.
    return -1;
}

// n reaches the target and n - 1 (where it is a count at all) does not.
void expectBoundary(const RatingInput &input, std::int32_t target, std::int32_t units)
{
    // At least, not equal, because one unit can pass over ranks: from Salesman a second 5MW Shield
    // goes from Advanced Privateer to Industrialist, which also answers for Professional Privateer
    // between them.
    EXPECT_GE(shownRank(input, units), target) << units << " units must reach it";
    if (units > 1) {
        EXPECT_LT(shownRank(input, units - 1), target) << units - 1 << " units must fall short";
    }
}

// The expected units are the fewest that show the target when sold in one go from the input's rank
// and progress, even where that is more than one sale can hold.
struct Case {
    const char *name;
    RatingInput input; // wareCount plays no part
    std::int32_t target;
    std::int32_t units;
};

// The counts were worked out by hand from the tables with exact fractions.
TEST(unitsToReach, CountsAtTheBoundary)
{
    // A rank shows from 99.5 % of the rank below, as the percent then rounds to 100 and carries.
    // Advanced Industrialist starts at 2000 and the rank below at 1200, so it shows from 1200 +
    // 0.995 * 800 = 1996: three 5MW Shields give 1800 and fall short, four give 2400.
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
         topDisplay,
         5},
        {"the top display from Trader at 45 % takes 601 125MW Shields to Split",
         {Trader, 45, Shield125MW, 1, Split},
         topDisplay,
         601},
        {"Pan-Galactic Tycoon from Shipping Tycoon: more than one sale of GIRE",
         {ShippingTycoon, 0, GIRE, 1, Teladi},
         PanGalacticTycoon,
         44787},
        {"the whole ladder in GIRE: ten sales' worth",
         {Salesman, 0, GIRE, 1, Teladi},
         topDisplay,
         149665},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        const UnitsPlan plan = unitsToReach(tc.input, tc.target);
        // Fatal, so that a wrong outcome ends the test before the units of a plan that names no
        // count are read.
        ASSERT_EQ(plan.outcome, PlanOutcome::Reachable);
        EXPECT_EQ(plan.units, tc.units);
        // Puts the hand-worked count itself through the model, so a slip in the table shows up
        // even if the planner made the same one.
        expectBoundary(tc.input, tc.target, tc.units);
    }
}

// The two outcomes that name no count, so the outcome alone is compared.
TEST(unitsToReach, AlreadyThereAndNever)
{
    struct Other {
        const char *name;
        RatingInput input;
        std::int32_t target;
        PlanOutcome outcome;
    };
    // A target at or below the input's rank is AlreadyThere whether or not the ware earns
    // anything; Never is expected just where the target lies above and the race pays nothing for
    // the ware.
    constexpr Other cases[] = {
        {"the input's own rank", {Mogul, 50, GIRE, 1, Teladi}, Mogul, PlanOutcome::AlreadyThere},
        {"a rank below", {Mogul, 50, GIRE, 1, Teladi}, Salesman, PlanOutcome::AlreadyThere},
        {"below, even when the ware earns nothing",
         {Mogul, 0, Shield1MW, 1, Argon},
         Trader,
         PlanOutcome::AlreadyThere},
        {"Boron does not reward 5MW Shields",
         {Salesman, 0, Shield5MW, 1, Boron},
         Trader,
         PlanOutcome::Never},
        {"nobody rewards 1MW Shields, not even with the top in view",
         {PanGalacticTycoon, 99, Shield1MW, 1, Teladi},
         topDisplay,
         PlanOutcome::Never},
    };
    for (const Other &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(unitsToReach(tc.input, tc.target).outcome, tc.outcome);
    }
}

// From a count typed below 1: the counts were worked out by hand. One GIRE earns 66.649... points,
// so from Privateer (200) -5 GIRE show -133.25, -3 show 0.053 (Salesman at 3 %), -2 show 66.70
// (Advanced Dealer) and -1 show 133.35 (Advanced Merchant); a count of 0 earns nothing and shows
// Privateer itself.
TEST(unitsAboveToReach, FromACountBelowOne)
{
    // The units are compared for Reachable rows alone; the other rows hold 0 as a filler.
    struct Below {
        const char *name;
        RatingInput input;
        std::int32_t target;
        PlanOutcome outcome;
        std::int32_t units;
    };
    // With 5MW Shields from Privateer's 200 points, -5 leaves -2800 and -1 still leaves -400, both
    // Salesman; the next count, 0, shows Privateer, so 0 is the answer for Advanced Salesman.
    // Where the target lies above the input's rank, no loss and no empty sale can show it, and the
    // answer turns positive.
    constexpr Below cases[] = {
        {"a smaller loss already shows the target",
         {Privateer, 0, GIRE, -5, Teladi},
         AdvancedSalesman,
         PlanOutcome::Reachable,
         -2},
        {"the last unit lost is the one that stands between",
         {Privateer, 0, GIRE, -5, Teladi},
         AdvancedMerchant,
         PlanOutcome::Reachable,
         -1},
        {"only a sale of nothing shows the target: the input's own rank",
         {Privateer, 0, GIRE, -5, Teladi},
         Privateer,
         PlanOutcome::Reachable,
         0},
        {"every 5MW Shield lost is 600 points: from -1 on, Salesman until nothing is sold",
         {Privateer, 0, Shield5MW, -5, Argon},
         AdvancedSalesman,
         PlanOutcome::Reachable,
         0},
        {"above the input's rank the count is a sale: one 5MW Shield from Salesman",
         {Salesman, 0, Shield5MW, -1, Argon},
         AdvancedSalesman,
         PlanOutcome::Reachable,
         1},
        {"the typed count shows the target already",
         {Privateer, 0, GIRE, -1, Teladi},
         Merchant,
         PlanOutcome::AlreadyThere,
         0},
        {"a ware that earns nothing shows the input's rank at any count",
         {Trader, 50, Shield1MW, -3, Argon},
         Trader,
         PlanOutcome::AlreadyThere,
         0},
        {"and never a rank above it",
         {Trader, 50, Shield1MW, -3, Argon},
         Trader + 1,
         PlanOutcome::Never,
         0},
    };
    for (const Below &tc : cases) {
        SCOPED_TRACE(tc.name);
        const UnitsPlan plan = unitsAboveToReach(tc.input, tc.target);
        EXPECT_EQ(plan.outcome, tc.outcome);
        if (tc.outcome == PlanOutcome::Reachable) {
            EXPECT_EQ(plan.units, tc.units);
        }
    }
}

// Every rank, every rewarded ware and race, counts typed from -9999 (the field's five characters)
// up, every target from the rank shown to the input's: the answer is the first count above the
// typed one that shows the target, 0 showing the input's rank.
TEST(unitsAboveToReach, BoundaryForEveryNegativeCount)
{
    // Turns shownRank's -1 into the input's rank, which is what the field echoes for a count of 0.
    // Without this a sale of nothing would seem to miss the input's own rank.
    const auto shown = [](RatingInput input, std::int32_t count) {
        const int rank = shownRank(input, count);
        return rank < 0 ? input.rank : rank;
    };
    for (int rank = 0; rank < rankCount; ++rank) {
        for (int race = 0; race < raceCount; ++race) {
            for (int ware = 0; ware < wareCount; ++ware) {
                // A zero entry means the race pays nothing for the ware; the shown rank then stays
                // put at any count and there is no boundary to find.
                if (raceBuys[std::size_t(race)][std::size_t(ware)] == 0)
                    continue;
                for (const std::int32_t typed : {-9999, -250, -7, -1}) {
                    const RatingInput input{rank, 50, ware, typed, race};
                    // Starts just above what the typed count shows, so AlreadyThere cannot be
                    // right here. The loop is empty when the loss is too small to leave the rank.
                    for (int target = shown(input, typed) + 1; target <= rank; ++target) {
                        SCOPED_TRACE(std::to_string(rank) + " " + std::to_string(ware) + " " +
                                     std::to_string(race) + " from " + std::to_string(typed) +
                                     " to " + std::to_string(target));
                        const UnitsPlan plan = unitsAboveToReach(input, target);
                        // No target here is above the input's rank, which a count of 0 shows, so
                        // an answer must exist above the typed count and no higher than 0.
                        ASSERT_EQ(plan.outcome, PlanOutcome::Reachable);
                        ASSERT_GT(plan.units, typed);
                        ASSERT_LE(plan.units, 0);
                        EXPECT_GE(shown(input, plan.units), target);
                        // When the answer is typed + 1, the count before it is the typed one, and
                        // the loop's start has already shown that to fall short.
                        if (plan.units - 1 > typed) {
                            EXPECT_LT(shown(input, plan.units - 1), target);
                        }
                    }
                }
            }
        }
    }
}

// Every rank, a spread of progress, every rewarded ware and race, every target above: the answer
// is always the first count that shows the target.
TEST(unitsToReach, BoundaryForEveryRewardedSale)
{
    for (int rank = 0; rank < rankCount; ++rank) {
        // Both ends and the middle of a rank, where rounding and carrying into the next rank are
        // most likely to shift the count by one.
        for (const int progress : {0, 1, 49, 50, 98, 99}) {
            for (int race = 0; race < raceCount; ++race) {
                for (int ware = 0; ware < wareCount; ++ware) {
                    if (raceBuys[race][ware] == 0)
                        continue;
                    const RatingInput input{rank, progress, ware, 1, race};
                    // Includes the top display, which is reached through the cap and not through a
                    // rank's start.
                    for (int target = rank + 1; target <= topDisplay; ++target) {
                        SCOPED_TRACE(std::string(rankNames[rank]) + " " + std::to_string(progress) +
                                     " %, " + std::string(wareNames[ware]) + " to " +
                                     std::string(raceNames[race]) + ", target " +
                                     std::to_string(target));
                        const UnitsPlan plan = unitsToReach(input, target);
                        // Must hold before the units are used; a rewarded ware earns something
                        // with each unit, so a large enough count reaches any target.
                        ASSERT_EQ(plan.outcome, PlanOutcome::Reachable);
                        expectBoundary(input, target, plan.units);
                    }
                }
            }
        }
    }
}

TEST(splitIntoSales, FullSalesAndTheRest)
{
    // Inside this test the name hides the race index Split declared above.
    struct Split {
        std::int32_t units, fullSales, rest;
    };
    // The sale limit is inclusive: 15000 units are one full sale with nothing left, not a rest of
    // 15000. The last row is 9 * 15000 + 14665.
    constexpr Split cases[] = {
        {1, 0, 1}, {14999, 0, 14999}, {15000, 1, 0}, {15001, 1, 1}, {149665, 9, 14665},
    };
    for (const Split &tc : cases) {
        SCOPED_TRACE(tc.units);
        const SaleSplit split = splitIntoSales(tc.units);
        EXPECT_EQ(split.fullSales, tc.fullSales);
        EXPECT_EQ(split.rest, tc.rest);
    }
}

// What the window shows after a sale from a shown rank and progress.
PlannedSale sellFrom(std::int32_t rank, std::int64_t progress, const RatingInput &like,
                     std::int32_t units)
{
    // Ware and race come from the model input; its rank, progress and count are replaced. The sale
    // must earn something, because the new rank is read for any result that is not capped.
    RatingInput input = like;
    input.rank = rank;
    // Narrowing is harmless for the gaining sales replayed here, whose percent stays small; a
    // large loss can show a percent below the 32-bit range, such as -2638726866.
    input.progress = static_cast<std::int32_t>(progress);
    input.units = units;
    const RatingResult result = computeRating(input);
    // The window shows progress 0 beside the top display, so a capped sale is given that percent.
    if (result.mode == ResultMode::Capped)
        return {units, topDisplay, 0};
    return {units, result.newRank, result.newProgress};
}

// Far targets, so that plans take several full sales, from every few ranks and percents.
TEST(planFromShown, EachSaleFromTheShownValuesAndTheLastReaches)
{
    // Counted over all combinations and checked at the end, so the sweep cannot pass by skipping
    // nearly everything.
    int splitsFallingShort = 0, plans = 0;
    for (int rank = Salesman; rank < PanGalacticTycoon; rank += 4) {
        for (int progress = 0; progress <= 99; progress += 33) {
            for (const int ware : {GIRE, APAC, GHEPT, Shield5MW}) {
                for (const int target : {ShippingTycoon, PanGalacticTycoon, int{topDisplay}}) {
                    const RatingInput input{rank, progress, ware, 1, Teladi};
                    SCOPED_TRACE(std::to_string(rank) + " " + std::to_string(progress) + " ware " +
                                 std::to_string(ware) + " to " + std::to_string(target));
                    // The exact count assumes points carry over in full between sales, while the
                    // plan from shown values restarts each sale at a whole percent. The two may
                    // differ in units but must agree on whether the target can be reached.
                    const UnitsPlan exact = unitsToReach(input, target);
                    const ShownPlan window = planFromShown(input, target);
                    ASSERT_EQ(window.outcome, exact.outcome);
                    if (exact.outcome != PlanOutcome::Reachable)
                        continue;
                    ++plans;

                    // Followed as a player does: each sale from the shown values.
                    std::int32_t shownRank = rank;
                    std::int64_t shownProgress = progress, sold = 0;
                    for (std::size_t i = 0; i < window.sales.size(); ++i) {
                        const PlannedSale &planned = window.sales[i];
                        const bool last = i + 1 == window.sales.size();
                        // Any sale before the last must fill the units field, otherwise the plan
                        // would take more sales than it needs.
                        EXPECT_TRUE(last || planned.units == unitsField.maximum);
                        EXPECT_LE(planned.units, unitsField.maximum);
                        const PlannedSale shown =
                            sellFrom(shownRank, shownProgress, input, planned.units);
                        EXPECT_EQ(shown.rank, planned.rank);
                        EXPECT_EQ(shown.progress, planned.progress);
                        // Holds both ways: the last sale must reach the target, and an earlier one
                        // must not, or the sales after it would be superfluous.
                        EXPECT_EQ(shown.rank >= target, last);
                        // The last sale is the fewest units that reach from where it starts.
                        if (last && planned.units > 1) {
                            // Skipped for a single unit, since one fewer would be a sale of
                            // nothing, which sellFrom cannot describe.
                            EXPECT_LT(
                                sellFrom(shownRank, shownProgress, input, planned.units - 1).rank,
                                target);
                        }
                        // The next sale starts from the rounded percent. For example, 25260 points
                        // are 60.5 % of Professional Entrepreneur and show as 60, which read back
                        // as an input is 25200, 60 points fewer.
                        shownRank = shown.rank;
                        shownProgress = shown.progress;
                        sold += planned.units;
                    }
                    EXPECT_EQ(sold, window.units);

                    // The split of the exact count: its sales add up, its last reaches, and
                    // its shown values are those of the game's exact points.
                    const std::vector<PlannedSale> split = splitSales(input, exact.units);
                    std::int64_t splitSold = 0;
                    for (const PlannedSale &sale : split)
                        splitSold += sale.units;
                    EXPECT_EQ(splitSold, exact.units);
                    // Taking the last sale needs a split that is not empty; a reachable target
                    // above the input's rank takes at least one unit.
                    EXPECT_GE(split.back().rank, target);

                    // The same split followed from the shown values may fall short.
                    shownRank = rank;
                    shownProgress = progress;
                    for (const PlannedSale &sale : split) {
                        // Stops once the target shows, which also keeps the top display from being
                        // passed back to computeRating as if it were a rank.
                        if (shownRank >= target)
                            break;
                        const PlannedSale shown =
                            sellFrom(shownRank, shownProgress, input, sale.units);
                        shownRank = shown.rank;
                        shownProgress = shown.progress;
                    }
                    // Adds 1 when the replayed split ends below the target, otherwise 0.
                    splitsFallingShort += shownRank < target;
                }
            }
        }
    }
    // Why the second plan is offered: the whole percents lose points that the game keeps.
    EXPECT_GT(plans, 50);
    // One such case is enough to prove that the exact split cannot stand in for the plan from
    // shown values.
    EXPECT_GT(splitsFallingShort, 0);
}

// The outcomes without sales to replay, which the sweep above skips.
TEST(planFromShown, AlreadyThereAndNever)
{
    EXPECT_EQ(planFromShown({Mogul, 50, GIRE, 1, Teladi}, Trader).outcome,
              PlanOutcome::AlreadyThere);
    EXPECT_EQ(planFromShown({Trader, 0, Shield1MW, 1, Teladi}, Mogul).outcome, PlanOutcome::Never);
}

// The top display is a target without being a rank, so its name is checked beside the first and
// last ranks.
TEST(targetName, RanksAndTheTopDisplay)
{
    EXPECT_EQ(targetName(Salesman), "Salesman");
    EXPECT_EQ(targetName(PanGalacticTycoon), "Pan-Galactic Tycoon");
    EXPECT_EQ(targetName(topDisplay), "SUPRAVEL");
}

} // namespace

namespace
{

// The next target follows from what the result shows, not from the rank typed in, unless nothing
// is earned and the two are the same.
TEST(nextTarget, TheRankAboveTheShownOne)
{
    struct Case {
        const char *name;
        RatingInput input;
        std::int32_t target;
    };
    // One 5MW Shield lost from Privateer leaves 200 - 600 = -400 points, shown as Salesman, so
    // Advanced Salesman is next. In the fourth row 44787 GIRE bring Shipping Tycoon to 99.5004 %,
    // which carries to Pan-Galactic Tycoon and leaves just the top display above.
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
         topDisplay},
        {"the top display stays the target once capped",
         {PanGalacticTycoon, 99, GHEPT, 5, Argon},
         topDisplay},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        // The result must come from the same input, as the target is derived from the two
        // together.
        EXPECT_EQ(nextTarget(tc.input, computeRating(tc.input)), tc.target);
    }
}

} // namespace
