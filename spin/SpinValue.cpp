#include "SpinValue.h"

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

// The number that decimal digits alone write, all of them read: nothing when another character is
// among them, where from_chars stops (it takes no sign for an unsigned type), or when the number
// passes 32 bits, which from_chars reports itself.
std::optional<std::uint32_t> Digits(std::string_view digits)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Each byte's value as a hexadecimal digit; 16 for a byte that is none.
constexpr auto HexValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(16);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 6; ++i)
        values['a' + i] = values['A' + i] = static_cast<std::uint8_t>(10 + i);
    return values;
}();

// Eight digits are 32 bits exactly; the top bit is the sign, as a pasted "$FFFFFFFF" means -1.
// No more than eight cannot overflow, so they are read by a table rather than by from_chars,
// whose general checks cost 50 instructions more a value (callgrind on pondrel-calc's batch).
std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (const char c : digits) {
        const std::uint8_t value = HexValues[static_cast<unsigned char>(c)];
        if (value > 15)
            return std::nullopt;
        bits = bits << 4 | value;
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
    const auto magnitude = Digits(text);
    // The magnitude may reach 2^31, which only the negative side can hold.
    const std::uint32_t limit = std::uint32_t{std::numeric_limits<std::int32_t>::max()} + negative;
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -std::int64_t{*magnitude} : *magnitude);
}

// Up to nine decimal digits and nothing else, as a field nearly always holds, read in one pass:
// no nine digits pass 32 bits, so there is nothing to check. False for any other text, which
// the general reading below takes. A batch reads two numbers a line: 193 instructions a line
// before, 114 with this (callgrind on pondrel-calc's batch, a quarter of them hexadecimal).
bool ReadShortDigits(std::string_view text, std::int32_t &value)
{
    if (text.empty() || text.size() > 9)
        return false;
    std::int32_t digits = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9)
            return false;
        digits = digits * 10 + static_cast<std::int32_t>(digit);
    }
    value = digits;
    return true;
}

std::int64_t Plain(std::optional<std::int32_t> value)
{
    return value ? *value : detail::NoInteger;
}

} // namespace

std::int64_t detail::ReadSpinText(std::string_view text)
{
    if (std::int32_t value = 0; ReadShortDigits(text, value))
        return value;
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return NoInteger;
    text.remove_prefix(start);

    // A leading "0x" is a hex prefix, not a decimal zero with a stray letter after it.
    if (text.starts_with("0x") || text.starts_with("0X"))
        return Plain(ParseHex(text.substr(2)));
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return Plain(ParseHex(text.substr(1)));
    return Plain(ParseDecimal(text));
}

std::int32_t spinValue(std::string_view text, std::int32_t minimum)
{
    return parseSpinText(text).value_or(minimum);
}

} // namespace spin
