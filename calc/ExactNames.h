#pragma once

// A list's names found whole, in any letter case, with one probe of a table made when the
// program is compiled: a hash of the text's length and three of its letters, its multiplier
// chosen so that no two names of the list share a slot, then one comparison. A batch matches
// three names a line; the standard library's hash table, with the text lowered into a buffer
// first, took 134 instructions a line more than this (4,107 against 3,973 a text answer,
// callgrind on pondrel-calc's batch).

#include "Text.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace calc
{

// The length and the letters at the start, the middle and two thirds in, in lower case (the
// last letter does not tell "Advanced Trader" from "Advanced Dealer"), scattered by the seed's
// multiplier; the top bits of the product are the slot.
constexpr std::size_t ExactNameSlot(std::string_view text, std::uint32_t seed, int bits)
{
    const std::size_t size = text.size();
    const auto letter = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiLower(text[i])));
    };
    const std::uint32_t key = static_cast<std::uint32_t>(size) ^ letter(0) << 8 ^
                              letter(size / 2) << 16 ^ letter(size * 2 / 3) << 24;
    return (key * (0x9e3779b1u + 2 * seed)) >> (32 - bits);
}

// What finding a name needs, as views of a table made with TExactTable.
struct TExactNames {
    std::span<const std::string_view> Names;
    std::span<const std::int8_t> Slots; // per slot, the index of the name there, or -1
    std::uint32_t Seed = 0;
    int Bits = 0;

    // The index of the name that the text is, letter case ignored; -1 when it is none.
    std::int32_t Find(std::string_view text) const
    {
        if (text.empty())
            return -1;
        const std::int8_t index = Slots[ExactNameSlot(text, Seed, Bits)];
        return index >= 0 && SameLetters(text, Names[static_cast<std::size_t>(index)]) ? index : -1;
    }
};

// The slots of Count names: eight for each, so that a seed without clashes comes within a few
// tries.
template <std::size_t Count> struct TExactTable {
    static_assert(Count > 0 && Count < 128);
    static constexpr int Bits = std::bit_width(Count * 8 - 1);
    std::array<std::int8_t, std::size_t{1} << Bits> Slots{};
    std::uint32_t Seed = 0;

    constexpr explicit TExactTable(const std::array<std::string_view, Count> &names)
    {
        for (; Seed < 4096; ++Seed) {
            Slots.fill(-1);
            bool clash = false;
            for (std::size_t i = 0; i < Count && !clash; ++i) {
                std::int8_t &slot = Slots[ExactNameSlot(names[i], Seed, Bits)];
                clash = slot >= 0 || names[i].empty();
                slot = static_cast<std::int8_t>(i);
            }
            if (!clash)
                return;
        }
        // Not a constant expression: the program does not compile.
        throw std::logic_error("names that no seed tells apart");
    }

    TExactNames View(const std::array<std::string_view, Count> &names) const
    {
        return {names, Slots, Seed, Bits};
    }
};

} // namespace calc
