#pragma once

// The trade-rating calculation: a pure function of the five inputs and the tables.

#include "RatingTables.h"
#include "ResultTexts.h"

#include <cstdint>

namespace rating
{

// The range a spin field offers; the calculation itself takes any integer. The window and the
// web page make their fields from these.
struct TFieldRange {
    std::int32_t Minimum;
    std::int32_t Maximum;
};

// The progress in the rank, in percent.
inline constexpr TFieldRange ProgressField = {0, 99};
// The units of one sale: the count field's maximum is the most a sale takes. Its five characters
// (maxTextLength) hold a count typed past it, which stands until the field is left.
inline constexpr TFieldRange CountField = {1, 15000};

// The characters a field's text may hold: the digits of its maximum, so that every number in
// range can be typed and none much beyond it.
constexpr int maxTextLength(const TFieldRange &field)
{
    int digits = 1;
    for (std::int32_t rest = field.Maximum; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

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
