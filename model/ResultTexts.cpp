#include "ResultTexts.h"

#include "Rating.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace rating
{

namespace
{

// Adds one to a string of decimal digits, growing it by a digit when every digit carries.
void IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Eighteen significant digits first, ties to even; then whole points from the first dropped
// digit alone, so halves go away from zero.
std::string DigitsOfPoints(double value)
{
    char buffer[64];
    constexpr int significantDigits = 18;
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, significantDigits - 1)
                         .ptr;
    // The text reads d.ddddddddddddddddde[+-]x.
    std::string digits;
    digits.reserve(significantDigits);
    digits += buffer[0];
    digits.append(buffer + 2, significantDigits - 1);
    int exponent = 0;
    const char *exponentText = buffer + 2 + (significantDigits - 1) + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, end, exponent);

    std::string whole;
    char firstDropped = '0';
    if (exponent >= significantDigits - 1) {
        // A large double: every kept digit is a whole one, and its zeros are written out.
        whole = digits;
        whole.append(static_cast<std::size_t>(exponent - (significantDigits - 1)), '0');
    } else if (exponent >= 0) {
        whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
        firstDropped = digits[static_cast<std::size_t>(exponent) + 1];
    } else {
        whole = "0";
        if (exponent == -1) {
            firstDropped = digits[0];
        }
    }
    if (firstDropped >= '5') {
        IncrementDigits(whole);
    }

    if (whole == "0") {
        return whole; // no "-0" for a small negative value
    }
    return value < 0 ? "-" + whole : whole;
}

char *Written(char *at, std::string_view text)
{
    return std::copy(text.begin(), text.end(), at);
}

} // namespace

char *WritePoints(char *at, double value)
{
    // to_chars, unlike printf or streams, ignores the C locale, which the Qt application sets
    // from the environment.
    char *const end = at + MostPointsCharacters;
    if (!std::isfinite(value)) {
        return std::to_chars(at, end, value).ptr;
    }
    if (value == 0) {
        return Written(at, "0");
    }
    // Every figure the program makes lies below 2^31 points, and there rounding the double
    // itself, halves away from zero, comes to the same as the two steps of DigitsOfPoints: a
    // double's spacing there is wider than half a unit of its 18th digit, so that digit's
    // rounding cannot move a fraction across a half. A sixth of the instructions of the digits'
    // way (88 against 560 a call, callgrind on pondrel-calc's batch).
    if (std::fabs(value) < 0x1p31) {
        const auto whole = static_cast<std::int64_t>(std::round(value));
        if (whole == 0) {
            return Written(at, "0"); // no "-0" for a small negative value
        }
        return std::to_chars(at, end, whole).ptr;
    }
    return Written(at, DigitsOfPoints(value));
}

std::string FormatPoints(double value)
{
    char buffer[MostPointsCharacters];
    return std::string(buffer, WritePoints(buffer, value));
}

char *WriteProc(char *at, std::int64_t value)
{
    // Unlike "%.0d", zero is written as a digit, so a percent is never an empty text.
    return std::to_chars(at, at + 24, value).ptr;
}

std::string FormatProc(std::int64_t value)
{
    char buffer[24];
    return std::string(buffer, WriteProc(buffer, value));
}

TResultTextViews::TResultTextViews(const TRatingResult &result, std::int32_t rankIndex,
                                   std::string_view procText)
{
    const auto view = [](const char *begin, const char *end) {
        return std::string_view(begin, static_cast<std::size_t>(end - begin));
    };
    OldRatingText = view(OldRatingDigits, WritePoints(OldRatingDigits, result.OldRating));
    DeltaText = view(DeltaDigits, WritePoints(DeltaDigits, result.Delta));

    switch (result.Mode) {
    case TResultMode::rmCapped:
        // The top display: not a rank of the table, and the program's only grouped number.
        NewRankText = TopDisplayText;
        NewProcText = "0";
        NewRatingText = "10 000 000";
        return;
    case TResultMode::rmUnchanged:
        // Nothing was earned, so the inputs are echoed as the user left them: an emptied field
        // stays empty and a leading zero stays.
        NewRankText = RankNames[static_cast<std::size_t>(rankIndex)];
        NewProcText = procText;
        NewProcIsEcho = true;
        NewRatingText = OldRatingText;
        return;
    case TResultMode::rmMoved:
        break;
    }
    NewRankText = RankNames[static_cast<std::size_t>(result.NewRankIndex)];
    NewProcText = view(NewProcDigits, WriteProc(NewProcDigits, result.NewProc));
    NewRatingText = view(NewRatingDigits, WritePoints(NewRatingDigits, result.NewRating));
}

TResultTexts MakeResultTexts(const TRatingResult &result, std::int32_t rankIndex,
                             std::string_view procText)
{
    const TResultTextViews texts(result, rankIndex, procText);
    return {std::string(texts.OldRatingText), std::string(texts.DeltaText),
            std::string(texts.NewRankText),   std::string(texts.NewProcText),
            std::string(texts.NewRatingText), texts.NewProcIsEcho};
}

} // namespace rating
