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
inline constexpr std::int32_t TopDisplay = RankCount;

enum class TPlanOutcome {
    poAlreadyThere, // the target lies at or below the input's rank
    poReachable,    // Units is the answer
    poNever,        // the race does not reward the ware, or no 32-bit count is enough
};

struct TUnitsPlan {
    TPlanOutcome Outcome = TPlanOutcome::poNever;
    std::int32_t Units = 0; // meaningful for poReachable only; at least 1 but from a count below 1
};

// The smallest count n >= 1 for which ComputeRating, with WareCount = n and the other inputs as
// given, shows targetRank or a higher rank, or the top display for targetRank == TopDisplay.
// The indices must be in range, and targetRank in 0 to TopDisplay.
TUnitsPlan UnitsToReach(const TRatingInput &input, std::int32_t targetRank);

// The target of "how many more?": the rank above the one the result shows, which a negative
// count can put below the input's own rank; the top display once the result shows the top rank
// or is capped.
std::int32_t NextTarget(const TRatingInput &input, const TRatingResult &result);

// The smallest count above the input's own count at which the window shows targetRank or a
// higher rank. From a count of 0 or more this is UnitsToReach. A count below 1 stands in the
// count field only while it is typed; from it, a count below 1 can already be the answer, since
// a smaller loss shows a higher rank and a count of 0 earns nothing, so that the window shows
// the input's own rank. poAlreadyThere when the input's own count shows the target.
TUnitsPlan CountAboveToReach(const TRatingInput &input, std::int32_t targetRank);

// A count split into sales the count field can take: full sales of the count field's
// maximum, then the rest.
struct TSaleSplit {
    std::int32_t FullSales = 0;
    std::int32_t Rest = 0;
};
TSaleSplit SplitIntoSales(std::int32_t units);

// One sale of a plan and what the window shows after it: a rank (TopDisplay once capped) and
// its progress.
struct TPlannedSale {
    std::int32_t Units = 0;
    std::int32_t RankIndex = 0;
    std::int64_t Proc = 0;
};

// The sales of SplitIntoSales(units) from the input, each shown as the game counts it: with the
// exact points of every unit sold so far, which the shown whole percent rounds.
std::vector<TPlannedSale> SplitSales(const TRatingInput &input, std::int32_t units);

// The plan of a player who enters the shown rank and progress before each next sale: full sales
// from each shown state until one sale, of the fewest units, reaches the target. poNever also
// when a full sale no longer moves the shown state, whose percent then rounds back.
struct TShownPlan {
    TPlanOutcome Outcome = TPlanOutcome::poNever;
    std::int32_t Units = 0; // the sum of the sales, for poReachable
    std::vector<TPlannedSale> Sales;
};
TShownPlan PlanFromShown(const TRatingInput &input, std::int32_t targetRank);

// What the new-rank field shows on reaching the target: a rank name, or the top display.
constexpr std::string_view TargetName(std::int32_t targetRank)
{
    if (targetRank < TopDisplay)
        return RankNames[static_cast<std::size_t>(targetRank)];
    return TopDisplayText;
}

} // namespace rating
