#pragma once

// How many units of a ware, sold to a race in one sale, take the player from a rank and progress
// to a target rank: the smallest count whose result the window would show at that rank or above.

#include "Rating.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rating
{

// The target one past the last rank: the top display, which a result shows once it is capped.
inline constexpr std::int32_t topDisplay = rankCount;

enum class PlanOutcome {
    AlreadyThere, // the target lies at or below the input's rank
    Reachable,    // Units is the answer
    Never,        // the race does not reward the ware, or no 32-bit count is enough
};

struct UnitsPlan {
    PlanOutcome outcome = PlanOutcome::Never;
    std::int32_t units = 0; // meaningful for Reachable only; at least 1 but from a count below 1
};

// The smallest count n >= 1 for which computeRating, with wareCount = n and the other inputs as
// given, shows targetRank or a higher rank, or the top display for targetRank == topDisplay.
// The indices must be in range, and targetRank in 0 to topDisplay.
UnitsPlan unitsToReach(const RatingInput &input, std::int32_t targetRank);

// The target of "how many more?": the rank above the one the result shows, which a negative
// count can put below the input's own rank; the top display once the result shows the top rank
// or is capped.
std::int32_t nextTarget(const RatingInput &input, const RatingResult &result);

// The smallest count above the input's own count at which the window shows targetRank or a
// higher rank. From a count of 0 or more this is unitsToReach. A count below 1 stands in the
// count field only while it is typed; from it, a count below 1 can already be the answer, since
// a smaller loss shows a higher rank and a count of 0 earns nothing, so that the window shows
// the input's own rank. AlreadyThere when the input's own count shows the target.
UnitsPlan unitsAboveToReach(const RatingInput &input, std::int32_t targetRank);

// A count split into sales the count field can take: full sales of the count field's
// maximum, then the rest.
struct SaleSplit {
    std::int32_t fullSales = 0;
    std::int32_t rest = 0;
};
SaleSplit splitIntoSales(std::int32_t units);

// One sale of a plan and what the window shows after it: a rank (topDisplay once capped) and
// its progress.
struct PlannedSale {
    std::int32_t units = 0;
    std::int32_t rank = 0;
    std::int64_t progress = 0;
};

// The sales of splitIntoSales(units) from the input, each shown as the game counts it: with the
// exact points of every unit sold so far, which the shown whole percent rounds.
std::vector<PlannedSale> splitSales(const RatingInput &input, std::int32_t units);

// The plan of a player who enters the shown rank and progress before each next sale: full sales
// from each shown state until one sale, of the fewest units, reaches the target. Never also
// when a full sale no longer moves the shown state, whose percent then rounds back.
struct ShownPlan {
    PlanOutcome outcome = PlanOutcome::Never;
    std::int32_t units = 0; // the sum of the sales, for Reachable
    std::vector<PlannedSale> sales;
};
ShownPlan planFromShown(const RatingInput &input, std::int32_t targetRank);

// What the new-rank field shows on reaching the target: a rank name, or the top display.
constexpr std::string_view targetName(std::int32_t targetRank)
{
    if (targetRank < topDisplay)
        return rankNames[static_cast<std::size_t>(targetRank)];
    return topDisplayText;
}

} // namespace rating
