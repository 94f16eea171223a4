#pragma once

// What the new-rank field's hint says, decided once for every face of the program (the window's
// tooltip, the web page's line): how many more units of the ware, sold to the race, bring the
// rank above the one the result shows. Each face words the answer in its own language.

#include "Planner.h"

#include <cstdint>
#include <optional>

namespace rating
{

enum class NextRankAnswer {
    TopReached,       // the result is capped: there is nothing above it
    SaleEarnsNothing, // the race does not reward the ware
    Unreachable,      // no count of this ware reaches the next rank
    MoreUnits,        // MoreUnits more units reach TargetRank
};

struct NextRankAdvice {
    NextRankAnswer answer = NextRankAnswer::SaleEarnsNothing;
    // The rank the answer names (topDisplay for the top display); for Unreachable and MoreUnits.
    std::int32_t targetRank = 0;
    // What to add to the count as it stands, which may lie below 1 while it is typed.
    std::int64_t moreUnits = 0;
    // The whole count that reaches the target, and its split into sales the count field takes
    // where one sale cannot hold it.
    std::int32_t totalUnits = 0;
    std::optional<SaleSplit> sales;
};

// From the inputs as the fields hold them and the result they show.
NextRankAdvice adviseNextRank(const RatingInput &input, const RatingResult &result);

} // namespace rating
