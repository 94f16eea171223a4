#pragma once

// Reading a rank, ware or race from the command line: an index, the name in any case, or an
// abbreviation of it.

#include "Planner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace calc
{

struct NameList {
    std::string_view kind;   // "rank", "ware", "race": for messages
    std::string_view plural; // "ranks", ...: the --list argument that lists them all
    std::span<const std::string_view> names;
};

// What --list lists, in this order: its argument is a kind's plural.
inline constexpr std::array<NameList, 3> listKinds{{
    {"rank", "ranks", rating::rankNames},
    {"ware", "wares", rating::wareNames},
    {"race", "races", rating::raceNames},
}};
inline constexpr const NameList &rankList = listKinds[0];
inline constexpr const NameList &wareList = listKinds[1];
inline constexpr const NameList &raceList = listKinds[2];

inline constexpr auto listNames = [] {
    std::array<std::string_view, listKinds.size()> names{};
    for (std::size_t i = 0; i < listKinds.size(); ++i)
        names[i] = listKinds[i].plural;
    return names;
}();
inline constexpr NameList listList{"list", "", listNames};

// The ranks and then the top display, which a plan may aim at.
inline constexpr auto targetNames = [] {
    std::array<std::string_view, rating::topDisplay + 1> names{};
    for (std::int32_t target = 0; target <= rating::topDisplay; ++target)
        names[static_cast<std::size_t>(target)] = rating::targetName(target);
    return names;
}();
inline constexpr NameList targetList{"target rank", "ranks", targetNames};

struct NameMatch {
    std::int32_t index = -1; // -1: no single match; error says why
    std::string error;       // what went wrong, one line without its end, with candidates
};

// Tried in this order:
// - digits only: the index, which must be in range;
// - the whole name, letter case ignored;
// - an abbreviation: the text's words, split at spaces and hyphens, begin the name's first
//   words in order ("adv priv", "pan-gal", "Sales"); it must fit exactly one name.
// A text that fits no name is answered with the few nearest names; one that fits several, with
// them; an index out of range, with the names its digits begin.
NameMatch matchName(const NameList &list, std::string_view text);

// Whether the text's words begin the name's words, in order, from the first.
bool abbreviates(std::string_view text, std::string_view name);

// What a batch has matched, so that a name met again down its column is not matched again: the
// index of each text that names one, by the text in lower case, and the message of each that
// does not, by the text as typed, which the message shows. Text answers take 35 % less processor
// time so, JSON Lines of the varied input 33 % less (bench/calc/batch_throughput, medians of
// seven runs taking turns with a build that matches every text).
class NameMemory
{
public:
    NameMatch match(const NameList &list, std::string_view text);

    // A text longer than this is matched but not kept: no name is nearly as long.
    static constexpr std::size_t mostKeptSize = 32;
    // Enough for every text a batch's columns hold; a batch of ever new ones stops keeping them.
    static constexpr std::size_t mostKept = 1024;

private:
    // The indices are kept in open addressing, a text in its hash's slot or the next free one
    // after it, with the text in the slot, where std::unordered_map's nodes cost a division and
    // two more reads of memory a look-up: text answers 7 % less processor time, JSON Lines 4 %,
    // the varied input's JSON Lines 8 % (as above, medians of eleven runs taking turns).
    struct Slot {
        std::uint8_t size = 0; // none: a free slot (an empty text is never kept)
        char text[mostKeptSize];
        std::int32_t index = -1;
        std::string_view view() const { return {text, size}; }
    };
    static constexpr std::size_t slotCount = 2 * mostKept;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Kept {
        const NameList *list = nullptr;
        std::vector<Slot> indices = std::vector<Slot>(slotCount);
        std::size_t indexCount = 0;
        std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> mistakes;
    };
    Kept &keptFor(const NameList &list);

    std::vector<Kept> lists_; // one for each list a batch reads, a handful
};

// An operand as a message shows it: in double quotes, control characters, quotes, backslashes,
// byte-order marks and bytes that are not UTF-8 escaped, and cut after 40 characters.
std::string shown(std::string_view text);

// A file's name as a message shows it: whole and as typed, in double quotes, with only control
// characters, byte-order marks and bytes that are not UTF-8 escaped (as \xNN), so that a Windows
// path keeps its single backslashes.
std::string shownPath(std::string_view path);

} // namespace calc
