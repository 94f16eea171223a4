#include "Planner.h"

#include "ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace rating
{

namespace
{

constexpr std::int64_t MaxCount = std::numeric_limits<std::int32_t>::max();

// Whether selling count units shows the target: the model itself decides, so the carry at 100 %
// and the percent's ties to even hold at the boundary exactly as the window shows them.
bool Reaches(TRatingInput input, std::int64_t count, std::int32_t targetRank)
{
    input.WareCount = static_cast<std::int32_t>(count);
    const TRatingResult result = ComputeRating(input);
    switch (result.Mode) {
    case TResultMode::rmCapped:
        return true;
    case TResultMode::rmMoved:
        return result.NewRankIndex >= targetRank;
    case TResultMode::rmUnchanged:
        // The field echoes the input's rank, which lies below every target of a positive count.
        return input.RankIndex >= targetRank;
    }
    return false;
}

// Where the target starts to show: the last half percent of the rank below already rounds up
// into it, and the top display starts at the cap.
double Threshold(std::int32_t targetRank)
{
    if (targetRank == TopDisplay)
        return RatingCap;
    const auto below = static_cast<std::size_t>(targetRank - 1);
    return RankBase[below + 1] - RankWidth[below] / 200;
}

// A count near the answer from the rating before the sale and the points one unit earns, both
// as the model itself works them out; the search settles the exact count.
std::int64_t Estimate(TRatingInput input, std::int32_t targetRank)
{
    input.WareCount = 1;
    const TRatingResult oneUnit = ComputeRating(input);
    const double units = std::ceil((Threshold(targetRank) - oneUnit.OldRating) / oneUnit.Delta);
    if (!(units >= 1))
        return 1;
    return units >= static_cast<double>(MaxCount) ? MaxCount : static_cast<std::int64_t>(units);
}

// The smallest count that shows the target, between a count that does not (miss) and one that
// does (hit): the shown rank never falls as the count grows, so halving finds it.
std::int32_t FirstReaching(const TRatingInput &input, std::int64_t miss, std::int64_t hit,
                           std::int32_t targetRank)
{
    while (hit - miss > 1) {
        const std::int64_t middle = miss + (hit - miss) / 2;
        if (Reaches(input, middle, targetRank))
            hit = middle;
        else
            miss = middle;
    }
    return static_cast<std::int32_t>(hit);
}

} // namespace

TUnitsPlan UnitsToReach(const TRatingInput &input, std::int32_t targetRank)
{
    if (targetRank <= input.RankIndex)
        return {TPlanOutcome::poAlreadyThere, 0};
    if (!raceRewards(input.RaceIndex, input.WareIndex))
        return {TPlanOutcome::poNever, 0};

    // The shown rank never falls as the count grows, so the answer is the first count of a
    // monotone predicate. Bracket it around the estimate, widening the step each time it misses,
    // then halve: with a good estimate that is two or three calculations.
    std::int64_t miss = 0; // a count that does not reach; 0 stands for "none tried below 1"
    std::int64_t hit = Estimate(input, targetRank);
    if (Reaches(input, hit, targetRank)) {
        for (std::int64_t step = 1;; step *= 2) {
            const std::int64_t below = hit - step;
            if (below < 1)
                break;
            if (!Reaches(input, below, targetRank)) {
                miss = below;
                break;
            }
            hit = below;
        }
    } else {
        miss = hit;
        for (std::int64_t step = 1;; step *= 2) {
            if (miss == MaxCount)
                return {TPlanOutcome::poNever, 0};
            const std::int64_t above = miss + step < MaxCount ? miss + step : MaxCount;
            if (Reaches(input, above, targetRank)) {
                hit = above;
                break;
            }
            miss = above;
        }
    }
    return {TPlanOutcome::poReachable, FirstReaching(input, miss, hit, targetRank)};
}

TUnitsPlan CountAboveToReach(const TRatingInput &input, std::int32_t targetRank)
{
    if (input.WareCount >= 0 || targetRank > input.RankIndex)
        return UnitsToReach(input, targetRank);
    if (Reaches(input, input.WareCount, targetRank))
        return {TPlanOutcome::poAlreadyThere, 0};

    // A count of 0 shows the input's rank, at or above the target. Below it the shown rank
    // never falls as the count grows, so halve between the typed count and 0.
    std::int64_t miss = input.WareCount;
    std::int64_t hit = 0;
    return {TPlanOutcome::poReachable, FirstReaching(input, miss, hit, targetRank)};
}

std::int32_t NextTarget(const TRatingInput &input, const TRatingResult &result)
{
    std::int32_t shown = input.RankIndex;
    if (result.Mode == TResultMode::rmCapped)
        shown = TopDisplay;
    else if (result.Mode == TResultMode::rmMoved)
        shown = result.NewRankIndex;
    return shown < TopDisplay ? shown + 1 : TopDisplay;
}

TSaleSplit SplitIntoSales(std::int32_t units)
{
    return {units / CountField.Maximum, units % CountField.Maximum};
}

namespace
{

// What the window shows after selling count units from the input. A planned sale earns points,
// so the outcome is moved or capped.
TPlannedSale Shown(TRatingInput input, std::int32_t count)
{
    input.WareCount = count;
    const TRatingResult result = ComputeRating(input);
    if (result.Mode == TResultMode::rmCapped)
        return {count, TopDisplay, 0};
    return {count, result.NewRankIndex, result.NewProc};
}

} // namespace

std::vector<TPlannedSale> SplitSales(const TRatingInput &input, std::int32_t units)
{
    std::vector<TPlannedSale> sales;
    sales.reserve(static_cast<std::size_t>(units / CountField.Maximum + 1));
    for (std::int64_t sold = 0; sold < units;) {
        const std::int64_t count = std::min<std::int64_t>(CountField.Maximum, units - sold);
        sold += count;
        TPlannedSale sale = Shown(input, static_cast<std::int32_t>(sold));
        sale.Units = static_cast<std::int32_t>(count);
        sales.push_back(sale);
    }
    return sales;
}

TShownPlan PlanFromShown(const TRatingInput &input, std::int32_t targetRank)
{
    TShownPlan plan;
    TRatingInput from = input;
    std::int64_t total = 0;
    for (;;) {
        const TUnitsPlan last = UnitsToReach(from, targetRank);
        if (last.Outcome == TPlanOutcome::poAlreadyThere) {
            plan.Outcome =
                plan.Sales.empty() ? TPlanOutcome::poAlreadyThere : TPlanOutcome::poReachable;
            break;
        }
        if (last.Outcome == TPlanOutcome::poNever)
            return {TPlanOutcome::poNever, 0, {}};
        if (last.Units <= CountField.Maximum) {
            plan.Sales.push_back(Shown(from, last.Units));
            total += last.Units;
            plan.Outcome = TPlanOutcome::poReachable;
            break;
        }
        const TPlannedSale full = Shown(from, CountField.Maximum);
        // The shown percent never falls as points are added; once a full sale rounds back to
        // the same state, no number of them gets further.
        if (full.RankIndex == from.RankIndex && full.Proc == from.RankProc)
            return {TPlanOutcome::poNever, 0, {}};
        plan.Sales.push_back(full);
        total += CountField.Maximum;
        if (total > std::numeric_limits<std::int32_t>::max())
            return {TPlanOutcome::poNever, 0, {}};
        from.RankIndex = full.RankIndex;
        from.RankProc = static_cast<std::int32_t>(full.Proc);
    }
    plan.Units = static_cast<std::int32_t>(total);
    return plan;
}

} // namespace rating
