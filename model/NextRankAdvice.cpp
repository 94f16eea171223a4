#include "NextRankAdvice.h"

#include <cstddef>

namespace rating
{

NextRankAdvice adviseNextRank(const RatingInput &input, const RatingResult &result)
{
    NextRankAdvice advice;
    if (result.mode == ResultMode::Capped) {
        advice.answer = NextRankAnswer::TopReached;
        return advice;
    }
    if (!raceRewards(input.race, input.ware)) {
        advice.answer = NextRankAnswer::SaleEarnsNothing;
        return advice;
    }

    // The target lies above the shown rank, so the answer is always past the count as it stands
    // (a count typed below 1 included): the difference is what to add to the sale.
    advice.targetRank = nextTarget(input, result);
    const UnitsPlan plan = unitsAboveToReach(input, advice.targetRank);
    if (plan.outcome != PlanOutcome::Reachable) {
        advice.answer = NextRankAnswer::Unreachable;
        return advice;
    }
    advice.answer = NextRankAnswer::MoreUnits;
    advice.moreUnits = std::int64_t{plan.units} - input.units;
    advice.totalUnits = plan.units;
    // More than the count field takes: the same units in sales it does take.
    if (plan.units > unitsField.maximum)
        advice.sales = splitIntoSales(plan.units);
    return advice;
}

} // namespace rating
