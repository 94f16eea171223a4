#pragma once

// The few text rules the command line applies to what it reads: ASCII only, since names, options
// and numbers are ASCII, and a byte of another character must pass through unchanged.

#include <algorithm>
#include <string>
#include <string_view>

namespace calc
{

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// At least one digit and nothing else: an index, or the magnitude of a decimal number.
constexpr bool IsDigitsOnly(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Digits after an optional sign: a number in decimal, whatever its size.
constexpr bool IsSignedDecimal(std::string_view text)
{
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    return IsDigitsOnly(text);
}

// The same letters in any ASCII case. Equal bytes first: most letters of a typed name are
// already in the name's own case.
constexpr bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return x == y || AsciiLower(x) == AsciiLower(y);
           });
}

} // namespace calc
