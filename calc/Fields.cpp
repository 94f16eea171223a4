#include "Fields.h"

#include <algorithm>

namespace calc
{

ResultAnswer resultAnswer(const Request &request)
{
    const rating::TRatingResult result = rating::ComputeRating(request.input);
    return {request, result,
            rating::MakeResultTexts(result, request.input.RankIndex, request.progressText)};
}

PlanAnswer planAnswer(const Request &request)
{
    const rating::TRatingInput &input = request.input;
    // --next: above the rank this sale reaches, as the window's hint counts; without a count,
    // above the rank the player holds.
    const std::int32_t target = request.target ? *request.target
                                : request.hasCount
                                    ? rating::NextTarget(input, rating::ComputeRating(input))
                                    : std::min(input.RankIndex + 1, rating::TopDisplay);
    const rating::TUnitsPlan plan = rating::UnitsToReach(input, target);
    const bool reachable = plan.Outcome == rating::TPlanOutcome::poReachable;
    return {request,
            target,
            plan,
            rating::SplitIntoSales(plan.Units),
            reachable ? rating::SplitSales(input, plan.Units) : std::vector<rating::TPlannedSale>{},
            rating::PlanFromShown(input, target)};
}

CellAnswer cellAnswer(const Request &request)
{
    return {request, pointsPerUnit(request.input.WareIndex, request.input.RaceIndex)};
}

double pointsPerUnit(std::int32_t ware, std::int32_t race)
{
    return rating::ComputeRating({0, 0, ware, 1, race}).Delta;
}

} // namespace calc
