#include "NextRankAdvice.h"

#include <cstddef>

namespace rating
{

NextRankAdvice AdviseNextRank(const TRatingInput &input, const TRatingResult &result)
{
    NextRankAdvice advice;
    if (result.Mode == TResultMode::rmCapped) {
        advice.Answer = NextRankAnswer::TopReached;
        return advice;
    }
    if (!raceRewards(input.RaceIndex, input.WareIndex)) {
        advice.Answer = NextRankAnswer::SaleEarnsNothing;
        return advice;
    }

    // The target lies above the shown rank, so the answer is always past the count as it stands
    // (a count typed below 1 included): the difference is what to add to the sale.
    advice.TargetRank = NextTarget(input, result);
    const TUnitsPlan plan = CountAboveToReach(input, advice.TargetRank);
    if (plan.Outcome != TPlanOutcome::poReachable) {
        advice.Answer = NextRankAnswer::Unreachable;
        return advice;
    }
    advice.Answer = NextRankAnswer::MoreUnits;
    advice.MoreUnits = std::int64_t{plan.Units} - input.WareCount;
    advice.TotalUnits = plan.Units;
    // More than the count field takes: the same units in sales it does take.
    if (plan.Units > CountField.Maximum)
        advice.Sales = SplitIntoSales(plan.Units);
    return advice;
}

} // namespace rating
