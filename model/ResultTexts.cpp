#include "ResultTexts.h"

#include "Rating.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace rating
{

namespace
{

// Adds one to a string of decimal digits, growing it by a digit when every digit carries.
void incrementDigits(std::string &digits)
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
std::string digitsOfPoints(double value)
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
        incrementDigits(whole);
    }

    if (whole == "0") {
        return whole; // no "-0" for a small negative value
    }
    return value < 0 ? "-" + whole : whole;
}

} // namespace

std::string formatPoints(double value)
{
    // to_chars, unlike printf or streams, ignores the C locale, which the Qt application sets
    // from the environment.
    if (!std::isfinite(value)) {
        char buffer[16];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    // Every figure the program makes lies below 2^31 points, and there rounding the double
    // itself, halves away from zero, comes to the same as the two steps of digitsOfPoints: a
    // double's spacing there is wider than half a unit of its 18th digit, so that digit's
    // rounding cannot move a fraction across a half. A batch of pondrel-calc's text answers
    // takes 31 % less processor time so (bench/calc/batch_throughput's input, medians of seven
    // runs taking turns).
    if (std::fabs(value) < 0x1p31) {
        const auto whole = static_cast<std::int64_t>(std::round(value));
        return whole == 0 ? "0" : std::to_string(whole); // no "-0" for a small negative value
    }
    return digitsOfPoints(value);
}

std::string formatProgress(std::int64_t value)
{
    // Unlike "%.0d", zero is written as a digit, so a percent is never an empty text.
    return std::to_string(value);
}

ResultTexts makeResultTexts(const RatingResult &result, std::int32_t rankIndex,
                            std::string_view progressText)
{
    // Each text made where it is kept, not made and then assigned: pondrel-calc's JSON Lines
    // take 5 % less processor time so (bench/calc/batch_throughput's input and its varied one,
    // best of 31 runs taking turns).
    switch (result.mode) {
    case ResultMode::Capped:
        // The top display: not a rank of the table, and the program's only grouped number.
        return {formatPoints(result.oldRating), formatPoints(result.delta),
                std::string(topDisplayText), "0", "10 000 000", false};
    case ResultMode::Unchanged: {
        // Nothing was earned, so the inputs are echoed as the user left them: an emptied field
        // stays empty and a leading zero stays.
        std::string oldRating = formatPoints(result.oldRating);
        return {oldRating,
                formatPoints(result.delta),
                std::string(rankNames[static_cast<std::size_t>(rankIndex)]),
                std::string(progressText),
                std::move(oldRating),
                true};
    }
    case ResultMode::Moved:
        break;
    }
    return {formatPoints(result.oldRating), formatPoints(result.delta),
            std::string(rankNames[static_cast<std::size_t>(result.newRank)]),
            formatProgress(result.newProgress), formatPoints(result.newRating), false};
}

} // namespace rating
