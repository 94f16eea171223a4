#include "NextRankHint.h"

#include "Planner.h"

#include <cstddef>

std::string NextRankHint(const rating::TRatingInput &input, const rating::TRatingResult &result)
{
    using namespace rating;

    if (result.Mode == TResultMode::rmCapped)
        return "Достигнута вершина рейтинга";
    const auto race = static_cast<std::size_t>(input.RaceIndex);
    const auto ware = static_cast<std::size_t>(input.WareIndex);
    if (RaceBuys[race][ware] == 0)
        return "Эта продажа не даёт рейтинга";

    // The target lies above the shown rank, so the answer is always past the count as it stands
    // (a count typed below 1 included): the difference is what to add to the sale.
    const std::int32_t target = NextTarget(input, result);
    const TUnitsPlan plan = CountAboveToReach(input, target);
    const std::string name = "«" + std::string(TargetName(target)) + "»";
    if (plan.Outcome != TPlanOutcome::poReachable)
        return "До " + name + " этим товаром не дойти";

    const std::int64_t more = std::int64_t{plan.Units} - input.WareCount;
    std::string hint = "До " + name + ": ещё " + std::to_string(more) + " шт.";
    if (plan.Units > CountField.Maximum) {
        // More than the count field takes: the same units in sales it does take.
        const TSaleSplit split = SplitIntoSales(plan.Units);
        hint += " (всего " + std::to_string(plan.Units) + " = " + std::to_string(split.FullSales) +
                " × " + std::to_string(CountField.Maximum);
        if (split.Rest > 0)
            hint += " + " + std::to_string(split.Rest);
        hint += ")";
    }
    return hint;
}
