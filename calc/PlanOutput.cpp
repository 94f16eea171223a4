#include "Output.h"

#include "Planner.h"

#include <cstddef>

namespace calc
{

namespace
{

std::int32_t Target(const TRequest &request)
{
    if (request.Target)
        return *request.Target;
    // --next: above the rank this sale reaches, as the window's hint counts; without a count,
    // above the rank the player holds.
    if (request.HasCount)
        return rating::NextTarget(request.Input, rating::ComputeRating(request.Input));
    return std::min(request.Input.RankIndex + 1, rating::TopDisplay);
}

} // namespace

std::string PlanOutput(const TRequest &request)
{
    const std::int32_t target = Target(request);
    const rating::TUnitsPlan plan = rating::UnitsToReach(request.Input, target);
    const bool reachable = plan.Outcome == rating::TPlanOutcome::poReachable;
    const rating::TSaleSplit split = rating::SplitIntoSales(plan.Units);
    // Beyond the count given; nothing more when this sale already gets there.
    const std::int32_t more =
        plan.Units > request.Input.WareCount ? plan.Units - request.Input.WareCount : 0;

    std::string_view outcome = "reachable";
    if (plan.Outcome == rating::TPlanOutcome::poAlreadyThere)
        outcome = "already there";
    else if (plan.Outcome == rating::TPlanOutcome::poNever)
        outcome = "never";

    if (request.Format == TFormat::fmJson) {
        TJson json;
        json["inputs"] = InputsJson(request);
        json["target"] = NamedJson(target, rating::TargetName(target));
        json["outcome"] = outcome == "already there" ? "already_there" : outcome;
        json["units"] = reachable ? TJson(plan.Units) : TJson();
        json["full_sales"] = reachable ? TJson(split.FullSales) : TJson();
        json["rest"] = reachable ? TJson(split.Rest) : TJson();
        json["more"] = reachable && request.HasCount ? TJson(more) : TJson();
        return JsonText(json);
    }

    std::string text = "target: " + std::string(rating::TargetName(target)) +
                       "\noutcome: " + std::string(outcome) + "\n";
    if (reachable) {
        text += "units: " + std::to_string(plan.Units) +
                "\nfull sales: " + std::to_string(split.FullSales) +
                "\nrest: " + std::to_string(split.Rest) + "\n";
        if (request.HasCount)
            text += "more: " + std::to_string(more) + "\n";
    }
    return text;
}

} // namespace calc
