#pragma once

// The trade-rating calculation: a pure function of the five inputs and the tables.

#include "RatingTables.h"
#include "ResultTexts.h"

#include <cstdint>

namespace rating
{

// The ranges the progress and count fields offer; the calculation itself takes any integer.
inline constexpr std::int32_t ProgressLimit = 99;
// The most units the count field takes for one sale.
inline constexpr std::int32_t SaleLimit = 15000;

struct TRatingInput {
    std::int32_t RankIndex = 0;
    std::int32_t RankProc = 0;
    std::int32_t WareIndex = 0;
    std::int32_t WareCount = 1;
    std::int32_t RaceIndex = 0;
};

enum class TResultMode { rmCapped, rmUnchanged, rmMoved };

struct TRatingResult {
    double OldRating = 0;
    double Delta = 0;
    double NewRating = 0;
    TResultMode Mode = TResultMode::rmUnchanged;
    std::int32_t NewRankIndex = 0; // meaningful for rmMoved only
    std::int64_t NewProc = 0;      // meaningful for rmMoved only
};

// The indices must be in range; the window's lists cannot produce any other.
TRatingResult ComputeRating(const TRatingInput &input);

} // namespace rating
