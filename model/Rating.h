#pragma once

// The trade-rating calculation: a pure function of the five inputs and the tables.

#include "RatingTables.h"
#include "ResultTexts.h"

#include <cstdint>

namespace rating
{

// The range a spin field offers; the calculation itself takes any integer. The window and the
// web page make their fields from these.
struct FieldRange {
    std::int32_t minimum;
    std::int32_t maximum;
};

// The progress in the rank, in percent.
inline constexpr FieldRange progressField = {0, 99};
// The units of one sale: the count field's maximum is the most a sale takes. Its five characters
// (maxTextLength) hold a count typed past it, which stands until the field is left.
inline constexpr FieldRange unitsField = {1, 15000};

// The characters a field's text may hold: the digits of its maximum, so that every number in
// range can be typed and none much beyond it.
constexpr int maxTextLength(const FieldRange &field)
{
    int digits = 1;
    for (std::int32_t rest = field.maximum; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

struct RatingInput {
    std::int32_t rank = 0;
    std::int32_t progress = 0;
    std::int32_t ware = 0;
    std::int32_t units = 1;
    std::int32_t race = 0;
};

enum class ResultMode { Capped, Unchanged, Moved };

struct RatingResult {
    double oldRating = 0;
    double delta = 0;
    double newRating = 0;
    ResultMode mode = ResultMode::Unchanged;
    std::int32_t newRank = 0;     // meaningful for Moved only
    std::int64_t newProgress = 0; // meaningful for Moved only
};

// The indices must be in range; the window's lists cannot produce any other.
RatingResult computeRating(const RatingInput &input);

} // namespace rating
