#pragma once

// Reading a rank, ware or race from the command line: an index, the name in any case, or an
// abbreviation of it.

#include "ExactNames.h"
#include "Planner.h"
#include "RememberedNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

struct TNameList {
    std::string_view Kind;   // "rank", "ware", "race": for messages
    std::string_view Plural; // "ranks", ...: the --list argument that lists them all
    std::span<const std::string_view> Names;
    // The names found whole, letter case ignored, with one probe.
    TExactNames Exact;
    // Each name's words, split at spaces and hyphens and lower-cased, made once, so that a
    // batch's names are matched without splitting or allocating.
    std::vector<std::vector<std::string>> Words;
    // A batch names the same few things again and again, so the abbreviations already matched
    // to one name are remembered as they come: making all of them would cost a single run more
    // than its answer.
    mutable TRememberedNames Abbreviations;
    // Each name's characters lower-cased, for the nearest names to a mistake: made at the
    // first. The edit distances of a batch's mistaken line took 25,000 instructions, of which
    // making these was a fifth (callgrind on pondrel-calc's batch).
    mutable std::vector<std::u32string> Characters;
    // The messages of texts that fit no single name, by the text as typed (the message shows
    // it): a batch's mistake comes again down its column, and finding the nearest names
    // again took 17,000 instructions a line (callgrind on pondrel-calc's batch).
    mutable std::map<std::string, std::string, std::less<>> Mistakes;
};

TNameList MakeNameList(std::string_view kind, std::string_view plural, const TExactNames &names);

// The ranks and then the top display, which a plan may aim at.
inline constexpr auto TargetNames = [] {
    std::array<std::string_view, rating::TopDisplay + 1> names{};
    for (std::int32_t target = 0; target <= rating::TopDisplay; ++target)
        names[static_cast<std::size_t>(target)] = rating::TargetName(target);
    return names;
}();

// The lists the command line reads, made once.
const TNameList &RankList();
const TNameList &WareList();
const TNameList &RaceList();
const TNameList &TargetList(); // the ranks and the top display
const TNameList &ListList();   // what --list lists: ranks, wares, races

struct TNameMatch {
    std::int32_t Index = -1; // -1: no single match; Error says why
    std::string Error;       // what went wrong, one line without its end, with candidates
};

// Tried in this order:
// - digits only: the index, which must be in range;
// - the whole name, letter case ignored;
// - an abbreviation: the text's words, split at spaces and hyphens, begin the name's first
//   words in order ("adv priv", "pan-gal", "Sales"); it must fit exactly one name.
// A text that fits no name is answered with the few nearest names; one that fits several, with
// them.
TNameMatch MatchName(const TNameList &list, std::string_view text);

// Whether the text's words begin the name's words, in order, from the first.
bool Abbreviates(std::string_view text, std::string_view name);

// An argument as a message shows it: in double quotes, control characters, quotes, backslashes
// and bytes that are not UTF-8 escaped, and cut after 40 characters.
std::string Shown(std::string_view text);

} // namespace calc
