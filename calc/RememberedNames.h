#pragma once

// The abbreviations a batch has already matched to one name, by their key (the text's words
// lower-cased and joined by single spaces), found with one short hash and a table whose slot is
// the hash's top bits. The standard library's hash table, with its byte-wise hash and a
// division by its prime bucket count, was 5 % of a batch's processor time on its own.

#include "Text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

class TRememberedNames
{
public:
    // Keys are at most this long; a longer one is neither kept nor found.
    static constexpr std::size_t MostKeySize = 64;
    // Enough for every name a batch meets, however many lines it has; a batch of ever new texts
    // only stops adding to it.
    static constexpr std::size_t Most = 4096;

    // The index remembered for the key, or -1.
    std::int32_t Find(std::string_view key) const
    {
        if (Slots.empty())
            return -1;
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (SlotCount - 1)) {
            const TSlot &at = Slots[slot];
            if (at.Size == 0)
                return -1;
            if (at.Size == key.size() && std::string_view(Keys).substr(at.Start, at.Size) == key)
                return at.Index;
        }
    }

    // Remembers the key's index, while there is room; an empty key, or one too long, is not kept.
    void Remember(std::string_view key, std::int32_t index)
    {
        if (key.empty() || key.size() > MostKeySize || Count == Most || Find(key) >= 0)
            return;
        if (Slots.empty())
            Slots.resize(SlotCount);
        std::size_t slot = SlotOf(key);
        while (Slots[slot].Size != 0)
            slot = (slot + 1) & (SlotCount - 1);
        Slots[slot] = {static_cast<std::uint32_t>(Keys.size()),
                       static_cast<std::uint8_t>(key.size()), static_cast<std::int8_t>(index)};
        Keys += key;
        ++Count;
    }

    std::size_t Size() const { return Count; }

private:
    struct TSlot {
        std::uint32_t Start = 0; // of the key in Keys
        std::uint8_t Size = 0;   // 0: an empty slot
        std::int8_t Index = -1;
    };
    // Twice the most keys, so that a probe seldom goes past its slot; a power of two, so that
    // the slot is the hash's top bits and the next slot wraps without a division.
    static constexpr int SlotBits = 13;
    static constexpr std::size_t SlotCount = std::size_t{1} << SlotBits;
    static_assert(SlotCount >= 2 * Most);

    static std::size_t SlotOf(std::string_view key)
    {
        constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15;
        std::uint64_t hash = key.size();
        std::size_t at = 0;
        for (; at + 8 <= key.size(); at += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, key.data() + at, 8);
            hash = (hash ^ eight) * Multiplier;
            hash ^= hash >> 29;
        }
        hash = (hash ^ ShortLoad(key.data() + at, key.size() - at)) * Multiplier;
        return static_cast<std::size_t>(hash >> (64 - SlotBits));
    }

    std::vector<TSlot> Slots; // made at the first key: a single run may need none
    std::string Keys;         // the keys one after another
    std::size_t Count = 0;
};

} // namespace calc
