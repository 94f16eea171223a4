#pragma once

// How the text of a spin field is read as a number. Free of any widget, so the rules can be
// tested and fuzzed on their own.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace spin
{

// The integer the text denotes: leading spaces skipped, then a signed decimal within 32 bits,
// or up to 8 hexadecimal digits after "$", "x", "X", "0x" or "0X" (no sign, taken as a signed
// 32-bit value). Anything else denotes no integer.
inline std::optional<std::int32_t> parseSpinText(std::string_view text);

namespace detail
{
// The reading itself gives a plain number, NoInteger for none, and the optional is made inline
// where it is used: an optional returned from a function is built in memory in two parts and
// read back whole, which stalls the processor's forwarding of the stores to the load. That
// stall took half of the rule's time in pondrel-calc's batch (perf).
inline constexpr std::int64_t NoInteger = std::numeric_limits<std::int64_t>::min();
std::int64_t ReadSpinText(std::string_view text);
} // namespace detail

inline std::optional<std::int32_t> parseSpinText(std::string_view text)
{
    const std::int64_t value = detail::ReadSpinText(text);
    if (value == detail::NoInteger)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The field's value: the integer the text denotes, or the field's minimum when it denotes none.
// Not clamped: a value typed past the maximum is used as it stands.
std::int32_t spinValue(std::string_view text, std::int32_t minimum);

} // namespace spin
