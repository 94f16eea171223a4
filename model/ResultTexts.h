#pragma once

// The five display texts of a result, and the program's two number formats.

#include <cstdint>
#include <string>
#include <string_view>

namespace rating
{

struct RatingResult;

// What the new-rank field shows once a result is capped: not a rank of the table. The planner
// and the command line name the same display by it.
inline constexpr std::string_view topDisplayText = "SUPRAVEL";

struct ResultTexts {
    std::string oldRatingText;
    std::string deltaText;
    std::string newRankText;
    std::string newProgressText;
    std::string newRatingText;
    // newProgressText is the progress text echoed as it was given. A caller that holds that text
    // in another encoding shows its own copy instead, which no conversion can have altered.
    bool newProgressIsEcho = false;
};

// Whole points, halves rounded away from zero; never "-0", never an exponent.
std::string formatPoints(double value);

// A percent: at least one digit, so zero is "0".
std::string formatProgress(std::int64_t value);

// rankIndex and progressText are the inputs the result was computed from; the unchanged outcome
// echoes them as they stand, progressText unaltered.
ResultTexts makeResultTexts(const RatingResult &result, std::int32_t rankIndex,
                            std::string_view progressText);

} // namespace rating
