#include "SpinValue.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace spin
{

namespace
{

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// Eight digits are 32 bits exactly; the top bit is the sign, as a pasted "$FFFFFFFF" means -1.
std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (const char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        bits = bits << 4 | static_cast<std::uint32_t>(*digit);
    }
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude may reach 2^31, which only the negative side can hold.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ParseSpinText(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    // A leading "0x" is a hex prefix, not a decimal zero with a stray letter after it.
    if (text.starts_with("0x") || text.starts_with("0X"))
        return ParseHex(text.substr(2));
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return ParseHex(text.substr(1));
    return ParseDecimal(text);
}

std::int32_t SpinValue(std::string_view text, std::int32_t minimum)
{
    return ParseSpinText(text).value_or(minimum);
}

} // namespace spin
