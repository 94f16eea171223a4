#pragma once

// How the text of a spin field is read as a number. Free of any widget, so the rules can be
// tested and fuzzed on their own.

#include <cstdint>
#include <optional>
#include <string_view>

namespace spin
{

// The integer the text denotes: leading spaces skipped, then a signed decimal within 32 bits,
// or up to 8 hexadecimal digits after "$", "x", "X", "0x" or "0X" (no sign, taken as a signed
// 32-bit value). Anything else denotes no integer.
std::optional<std::int32_t> parseSpinText(std::string_view text);

// The field's value: the integer the text denotes, or the field's minimum when it denotes none.
// Not clamped: a value typed past the maximum is used as it stands.
std::int32_t spinValue(std::string_view text, std::int32_t minimum);

// Whether the text is written as an integer is, by the rule above, with any number of digits:
// a text that only 32 bits cannot hold (a number out of range, not a text that is no number).
bool hasIntegerForm(std::string_view text);

} // namespace spin
