#pragma once

// Reading a rank, ware or race from the command line: an index, the name in any case, or an
// abbreviation of it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

struct TNameList {
    std::string_view Kind;   // "rank", "ware", "race": for messages
    std::string_view Plural; // "ranks", ...
    std::vector<std::string_view> Names;
};

struct TNameMatch {
    std::int32_t Index = -1; // -1: no single match; Error says why
    std::string Error;       // what went wrong, with the candidates, ready for stderr
};

// Tried in this order:
// - digits only: the index, which must be in range;
// - the whole name, letter case ignored;
// - an abbreviation: the text's words, split at spaces and hyphens, begin the name's first
//   words in order ("adv priv", "pan-gal", "Sales"); it must fit exactly one name.
// A text that fits no name is answered with the nearest name; one that fits several, with them.
TNameMatch MatchName(const TNameList &list, std::string_view text);

// Whether the text's words begin the name's words, in order, from the first.
bool Abbreviates(std::string_view text, std::string_view name);

} // namespace calc
