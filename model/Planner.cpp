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
bool reaches(RatingInput input, std::int64_t count, std::int32_t targetRank)
{
    input.units = static_cast<std::int32_t>(count);
    const RatingResult result = computeRating(input);
    switch (result.mode) {
    case ResultMode::Capped:
        return true;
    case ResultMode::Moved:
        return result.newRank >= targetRank;
    case ResultMode::Unchanged:
        // The field echoes the input's rank, which lies below every target of a positive count.
        return input.rank >= targetRank;
    }
    return false;
}

// Where the target starts to show: the last half percent of the rank below already rounds up
// into it, and the top display starts at the cap.
double threshold(std::int32_t targetRank)
{
    if (targetRank == topDisplay)
        return ratingCap;
    const auto below = static_cast<std::size_t>(targetRank - 1);
    return rankBase[below + 1] - rankWidth[below] / 200;
}

// A count near the answer from the rating before the sale and the points one unit earns, both
// as the model itself works them out; the search settles the exact count.
std::int64_t estimate(RatingInput input, std::int32_t targetRank)
{
    input.units = 1;
    const RatingResult oneUnit = computeRating(input);
    const double units = std::ceil((threshold(targetRank) - oneUnit.oldRating) / oneUnit.delta);
    if (!(units >= 1))
        return 1;
    return units >= static_cast<double>(MaxCount) ? MaxCount : static_cast<std::int64_t>(units);
}

// The smallest count that shows the target, between a count that does not (miss) and one that
// does (hit): the shown rank never falls as the count grows, so halving finds it.
std::int32_t firstReaching(const RatingInput &input, std::int64_t miss, std::int64_t hit,
                           std::int32_t targetRank)
{
    while (hit - miss > 1) {
        const std::int64_t middle = miss + (hit - miss) / 2;
        if (reaches(input, middle, targetRank))
            hit = middle;
        else
            miss = middle;
    }
    return static_cast<std::int32_t>(hit);
}

} // namespace

UnitsPlan unitsToReach(const RatingInput &input, std::int32_t targetRank)
{
    if (targetRank <= input.rank)
        return {PlanOutcome::AlreadyThere, 0};
    if (!raceRewards(input.race, input.ware))
        return {PlanOutcome::Never, 0};

    // The shown rank never falls as the count grows, so the answer is the first count of a
    // monotone predicate. Bracket it around the estimate, widening the step each time it misses,
    // then halve: with a good estimate that is two or three calculations.
    std::int64_t miss = 0; // a count that does not reach; 0 stands for "none tried below 1"
    std::int64_t hit = estimate(input, targetRank);
    if (reaches(input, hit, targetRank)) {
        for (std::int64_t step = 1;; step *= 2) {
            const std::int64_t below = hit - step;
            if (below < 1)
                break;
            if (!reaches(input, below, targetRank)) {
                miss = below;
                break;
            }
            hit = below;
        }
    } else {
        miss = hit;
        for (std::int64_t step = 1;; step *= 2) {
            if (miss == MaxCount)
                return {PlanOutcome::Never, 0};
            const std::int64_t above = miss + step < MaxCount ? miss + step : MaxCount;
            if (reaches(input, above, targetRank)) {
                hit = above;
                break;
            }
            miss = above;
        }
    }
    return {PlanOutcome::Reachable, firstReaching(input, miss, hit, targetRank)};
}

UnitsPlan unitsAboveToReach(const RatingInput &input, std::int32_t targetRank)
{
    if (input.units >= 0 || targetRank > input.rank)
        return unitsToReach(input, targetRank);
    if (reaches(input, input.units, targetRank))
        return {PlanOutcome::AlreadyThere, 0};

    // A count of 0 shows the input's rank, at or above the target. Below it the shown rank
    // never falls as the count grows, so halve between the typed count and 0.
    std::int64_t miss = input.units;
    std::int64_t hit = 0;
    return {PlanOutcome::Reachable, firstReaching(input, miss, hit, targetRank)};
}

std::int32_t nextTarget(const RatingInput &input, const RatingResult &result)
{
    std::int32_t shown = input.rank;
    if (result.mode == ResultMode::Capped)
        shown = topDisplay;
    else if (result.mode == ResultMode::Moved)
        shown = result.newRank;
    return shown < topDisplay ? shown + 1 : topDisplay;
}

SaleSplit splitIntoSales(std::int32_t units)
{
    return {units / unitsField.maximum, units % unitsField.maximum};
}

namespace
{

// What the window shows after selling count units from the input. A planned sale earns points,
// so the outcome is moved or capped.
PlannedSale shownSale(RatingInput input, std::int32_t count)
{
    input.units = count;
    const RatingResult result = computeRating(input);
    if (result.mode == ResultMode::Capped)
        return {count, topDisplay, 0};
    return {count, result.newRank, result.newProgress};
}

} // namespace

std::vector<PlannedSale> splitSales(const RatingInput &input, std::int32_t units)
{
    std::vector<PlannedSale> sales;
    sales.reserve(static_cast<std::size_t>(units / unitsField.maximum + 1));
    for (std::int64_t sold = 0; sold < units;) {
        const std::int64_t count = std::min<std::int64_t>(unitsField.maximum, units - sold);
        sold += count;
        PlannedSale sale = shownSale(input, static_cast<std::int32_t>(sold));
        sale.units = static_cast<std::int32_t>(count);
        sales.push_back(sale);
    }
    return sales;
}

ShownPlan planFromShown(const RatingInput &input, std::int32_t targetRank)
{
    ShownPlan plan;
    RatingInput from = input;
    std::int64_t total = 0;
    for (;;) {
        const UnitsPlan last = unitsToReach(from, targetRank);
        if (last.outcome == PlanOutcome::AlreadyThere) {
            plan.outcome = plan.sales.empty() ? PlanOutcome::AlreadyThere : PlanOutcome::Reachable;
            break;
        }
        if (last.outcome == PlanOutcome::Never)
            return {PlanOutcome::Never, 0, {}};
        if (last.units <= unitsField.maximum) {
            plan.sales.push_back(shownSale(from, last.units));
            total += last.units;
            plan.outcome = PlanOutcome::Reachable;
            break;
        }
        const PlannedSale full = shownSale(from, unitsField.maximum);
        // The shown percent never falls as points are added; once a full sale rounds back to
        // the same state, no number of them gets further.
        if (full.rank == from.rank && full.progress == from.progress)
            return {PlanOutcome::Never, 0, {}};
        plan.sales.push_back(full);
        total += unitsField.maximum;
        if (total > std::numeric_limits<std::int32_t>::max())
            return {PlanOutcome::Never, 0, {}};
        from.rank = full.rank;
        from.progress = static_cast<std::int32_t>(full.progress);
    }
    plan.units = static_cast<std::int32_t>(total);
    return plan;
}

} // namespace rating
