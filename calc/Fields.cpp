#include "Fields.h"

#include <algorithm>

namespace calc
{

ResultAnswer resultAnswer(const Request &request)
{
    const rating::RatingResult result = rating::computeRating(request.input);
    return {request, result,
            rating::makeResultTexts(result, request.input.rank, request.progressText)};
}

PlanAnswer planAnswer(const Request &request)
{
    const rating::RatingInput &input = request.input;
    // --next: above the rank this sale reaches, as the window's hint counts; without a count,
    // above the rank the player holds.
    const std::int32_t target = request.target ? *request.target
                                : request.hasCount
                                    ? rating::nextTarget(input, rating::computeRating(input))
                                    : std::min(input.rank + 1, rating::topDisplay);
    const rating::UnitsPlan plan = rating::unitsToReach(input, target);
    const bool reachable = plan.outcome == rating::PlanOutcome::Reachable;
    return {request,
            target,
            plan,
            rating::splitIntoSales(plan.units),
            reachable ? rating::splitSales(input, plan.units) : std::vector<rating::PlannedSale>{},
            rating::planFromShown(input, target)};
}

CellAnswer cellAnswer(const Request &request)
{
    return {request, pointsPerUnit(request.input.ware, request.input.race)};
}

double pointsPerUnit(std::int32_t ware, std::int32_t race)
{
    return rating::computeRating({0, 0, ware, 1, race}).delta;
}

} // namespace calc
