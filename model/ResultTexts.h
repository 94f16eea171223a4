#pragma once

// The five display texts of a result, and the program's two number formats.

#include <cstdint>
#include <string>
#include <string_view>

namespace rating
{

struct TRatingResult;

// What the new-rank field shows once a result is capped: not a rank of the table. The planner
// and the command line name the same display by it.
inline constexpr std::string_view TopDisplayText = "SUPRAVEL";

struct TResultTexts {
    std::string OldRatingText;
    std::string DeltaText;
    std::string NewRankText;
    std::string NewProcText;
    std::string NewRatingText;
    // NewProcText is the progress text echoed as it was given. A caller that holds that text
    // in another encoding shows its own copy instead, which no conversion can have altered.
    bool NewProcIsEcho = false;
};

// Whole points, halves rounded away from zero; never "-0", never an exponent.
std::string FormatPoints(double value);

// A percent: at least one digit, so zero is "0".
std::string FormatProc(std::int64_t value);

// rankIndex and procText are the inputs the result was computed from; the unchanged outcome
// echoes them as they stand, procText unaltered.
TResultTexts MakeResultTexts(const TRatingResult &result, std::int32_t rankIndex,
                             std::string_view procText);

} // namespace rating
