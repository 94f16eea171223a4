#pragma once

// The five display texts of a result, and the program's two number formats.

#include <cstddef>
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

// The most characters FormatPoints gives: the digits of the largest double and a sign.
inline constexpr std::size_t MostPointsCharacters = 320;

// The same texts written at `at`, with room for MostPointsCharacters; their end.
char *WritePoints(char *at, double value);
char *WriteProc(char *at, std::int64_t value);

// rankIndex and procText are the inputs the result was computed from; the unchanged outcome
// echoes them as they stand, procText unaltered.
TResultTexts MakeResultTexts(const TRatingResult &result, std::int32_t rankIndex,
                             std::string_view procText);

// The same five texts without a string of their own, for a caller that makes millions (the
// command line's batch): views of the tables, of procText and of digits held in the record,
// which is therefore neither copied nor moved. MakeResultTexts copies them into strings.
class TResultTextViews
{
public:
    TResultTextViews(const TRatingResult &result, std::int32_t rankIndex,
                     std::string_view procText);
    TResultTextViews(const TResultTextViews &) = delete;
    TResultTextViews &operator=(const TResultTextViews &) = delete;

    std::string_view OldRatingText;
    std::string_view DeltaText;
    std::string_view NewRankText;
    std::string_view NewProcText;
    std::string_view NewRatingText;
    bool NewProcIsEcho = false;

private:
    char OldRatingDigits[MostPointsCharacters];
    char DeltaDigits[MostPointsCharacters];
    char NewRatingDigits[MostPointsCharacters];
    char NewProcDigits[24];
};

} // namespace rating
