#pragma once

// The few text rules the command line applies to what it reads: ASCII only, since names, options
// and numbers are ASCII, and a byte of another character must pass through unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Up to eight bytes of text from at as one number: the first four and the last four, or the
// first, middle and last of fewer. Two texts of the same size load the same number when their
// bytes are equal; without a loop or a call, as a name's tail is short.
inline std::uint64_t ShortLoad(const char *at, std::size_t size)
{
    if (size >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, at, 4);
        std::memcpy(&last, at + size - 4, 4);
        return first | std::uint64_t{last} << 32;
    }
    if (size == 0)
        return 0;
    const auto byte = [&](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(at[i])};
    };
    return byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

// Eight bytes with their ASCII capitals lowered at once; other bytes, also those above ASCII,
// unchanged.
constexpr std::uint64_t LoweredEight(std::uint64_t bytes)
{
    constexpr std::uint64_t Each = 0x0101010101010101;
    const std::uint64_t low = bytes & 0x7f * Each;
    // The top bit of each byte: from 'A' on, and past 'Z'; no sum carries into the next byte.
    const std::uint64_t fromA = low + (0x80 - 'A') * Each;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * Each;
    const std::uint64_t capital = fromA & ~pastZ & ~bytes & 0x80 * Each;
    return bytes | capital >> 2;
}

// The same letters in any ASCII case. Eight bytes at a time: a batch compares three names a
// line, and a byte-by-byte test branched on every letter.
inline bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    std::size_t at = 0;
    for (; at + 8 <= a.size(); at += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + at, 8);
        std::memcpy(&y, b.data() + at, 8);
        if (x != y && LoweredEight(x) != LoweredEight(y))
            return false;
    }
    const std::size_t left = a.size() - at;
    return LoweredEight(ShortLoad(a.data() + at, left)) ==
           LoweredEight(ShortLoad(b.data() + at, left));
}

} // namespace calc
