#pragma once

// The few text rules the command line applies to what it reads: ASCII only, since names, options
// and numbers are ASCII, and a byte of another character must pass through unchanged.

#include <algorithm>
#include <string>
#include <string_view>

namespace calc
{

constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), asciiLower);
    return lowered;
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// At least one digit and nothing else: an index, or the magnitude of a decimal number.
constexpr bool isDigitsOnly(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The same letters in any ASCII case.
constexpr bool sameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace calc
