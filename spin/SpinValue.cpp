#include "SpinValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace spin
{

namespace
{

// A leading "0x" is a hex prefix, not a decimal zero with a stray letter after it.
constexpr std::array<std::string_view, 5> hexPrefixes{"0x", "0X", "$", "x", "X"};

// A text after its leading spaces: hexadecimal digits after a prefix, or a signed decimal.
struct Written {
    bool hex = false;
    std::string_view digits; // hex: what follows the prefix; else the whole rest, sign and all
};

Written split(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    for (const std::string_view prefix : hexPrefixes) {
        if (text.starts_with(prefix))
            return {true, text.substr(prefix.size())};
    }
    return {false, text};
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The sign, if any, taken off the digits; true for a minus.
bool takeSign(std::string_view &digits)
{
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    return negative;
}

bool allOf(std::string_view digits, bool (*kind)(char))
{
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), kind);
}

// The number all of the digits write in the base, or none; from_chars takes no sign for an
// unsigned type and tells a number past 32 bits itself.
std::optional<std::uint32_t> readAll(std::string_view digits, int base)
{
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> parseSpinText(std::string_view text)
{
    auto [hex, digits] = split(text);
    if (hex) {
        // Eight digits are 32 bits exactly; the top bit is the sign, as a pasted "$FFFFFFFF"
        // means -1.
        const auto bits = digits.size() <= 8 ? readAll(digits, 16) : std::nullopt;
        if (!bits)
            return std::nullopt;
        return static_cast<std::int32_t>(*bits);
    }
    const bool negative = takeSign(digits);
    // The magnitude may reach 2^31, which only the negative side can hold.
    const auto magnitude = readAll(digits, 10);
    if (!magnitude ||
        *magnitude > std::uint32_t{std::numeric_limits<std::int32_t>::max()} + negative)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -std::int64_t{*magnitude} : *magnitude);
}

std::int32_t spinValue(std::string_view text, std::int32_t minimum)
{
    return parseSpinText(text).value_or(minimum);
}

bool hasIntegerForm(std::string_view text)
{
    auto [hex, digits] = split(text);
    if (hex)
        return allOf(digits, isHexDigit);
    takeSign(digits);
    return allOf(digits, isDigit);
}

} // namespace spin
