#include "Names.h"

#include "Request.h"
#include "Text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace calc
{

namespace
{

bool isSeparator(char c)
{
    return c == ' ' || c == '-';
}

// The next word at or after start, split at spaces and hyphens; start moves past it. Empty at
// the end.
std::string_view nextWord(std::string_view text, std::size_t &start)
{
    while (start < text.size() && isSeparator(text[start]))
        ++start;
    const std::size_t begin = start;
    while (start < text.size() && !isSeparator(text[start]))
        ++start;
    return text.substr(begin, start - begin);
}

// One character of UTF-8 from text at i, which moves past it. A byte that starts no valid
// character is taken alone, as a value above any character's: also the lead of an overlong
// form, of an encoded surrogate or of a value past U+10FFFF, which are not UTF-8 either.
char32_t nextCharacter(std::string_view text, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The length, and the range of the second byte, which rules out the forms above.
    int length = 0;
    unsigned char low = 0x80, high = 0xbf;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }
    const auto invalid = [&] {
        ++i;
        return static_cast<char32_t>(0x110000 + lead);
    };
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size() || byte(i + 1) < low ||
        byte(i + 1) > high)
        return invalid();
    char32_t c = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next >> 6) != 0x2)
            return invalid();
        c = (c << 6) | (next & 0x3f);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

// No name has more than 26 characters: what is typed past this many brings no name nearer, and
// comparing a mistyped megabyte with every name took half a second.
constexpr std::size_t mostCompared = 64;

// The first characters of the text, ASCII letters lowered, for the nearest names to a mistake.
std::u32string charactersOf(std::string_view text)
{
    std::u32string characters;
    for (std::size_t i = 0; i < text.size() && characters.size() < mostCompared;) {
        const char32_t c = nextCharacter(text, i);
        characters += c < 0x80 ? static_cast<char32_t>(asciiLower(static_cast<char>(c))) : c;
    }
    return characters;
}

// Edit distance in characters, not bytes, for pointing at the names the user probably meant.
std::size_t distance(const std::u32string &a, const std::u32string &b)
{
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min(std::min(above, row[j - 1]) + 1, change);
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Enough to point the way; --list gives them all.
constexpr std::size_t mostCandidates = 3;

// "A, B and C", of the first few.
std::string enumerated(const NameList &list, const std::vector<std::size_t> &indices,
                       std::string_view last)
{
    const std::size_t count = std::min(indices.size(), mostCandidates);
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0)
            text += k + 1 == count ? last : ", ";
        text += list.names[indices[k]];
    }
    return text;
}

std::string listedBy(const NameList &list)
{
    return "'" + std::string(programName) + " --list " + std::string(list.plural) + "' lists them";
}

// The names the text abbreviates, in the list's order.
std::vector<std::size_t> fitting(const NameList &list, std::string_view text)
{
    std::vector<std::size_t> fits;
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        if (abbreviates(text, list.names[i]))
            fits.push_back(i);
    }
    return fits;
}

NameMatch outOfRange(const NameList &list, std::string_view digits)
{
    // Digits need no quotes or escapes, but a long run of them is cut.
    std::string error = std::string(list.kind) + " index " +
                        (digits.size() <= 12 ? std::string(digits) : shown(digits)) +
                        " is out of range 0 to " + std::to_string(list.names.size() - 1);
    // "125" for the ware "125MW Shield".
    if (const std::vector<std::size_t> begun = fitting(list, digits); !begun.empty())
        error += "; did you mean " + enumerated(list, begun, " or ") + "?";
    return {-1, std::move(error)};
}

NameMatch ambiguous(const NameList &list, std::string_view text,
                    const std::vector<std::size_t> &fits)
{
    std::string error = "ambiguous " + std::string(list.kind) + " " + shown(text) + ": it fits " +
                        enumerated(list, fits, " and ");
    if (fits.size() > mostCandidates)
        error += " (and " + std::to_string(fits.size() - mostCandidates) + " more; " +
                 listedBy(list) + ")";
    return {-1, std::move(error)};
}

NameMatch unknown(const NameList &list, std::string_view text)
{
    const std::u32string typed = charactersOf(text);
    std::vector<std::pair<std::size_t, std::size_t>> ranked; // distance, index
    for (std::size_t i = 0; i < list.names.size(); ++i)
        ranked.emplace_back(distance(typed, charactersOf(list.names[i])), i);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::size_t> nearest;
    for (const auto &[distance, index] : ranked)
        nearest.push_back(index);
    std::string error = "unknown " + std::string(list.kind) + " " + shown(text) +
                        "; did you mean " + enumerated(list, nearest, " or ") + "?";
    if (!list.plural.empty())
        error += " (" + listedBy(list) + ")";
    return {-1, std::move(error)};
}

// The text in double quotes, control characters, byte-order marks and bytes that start no
// character as \xNN; with escapes, also quotes and backslashes escaped and tabs and line ends
// as \t, \n and \r; cut after so many characters.
std::string quoted(std::string_view text, bool escapes, std::size_t mostCharacters)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters++ == mostCharacters)
            return shown + "\"...";
        const std::size_t start = i;
        const char32_t c = nextCharacter(text, i);
        if (escapes && (c == '"' || c == '\\')) {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (escapes && c == '\t') {
            shown += "\\t";
        } else if (escapes && c == '\n') {
            shown += "\\n";
        } else if (escapes && c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0xfeff ||
                   c > 0x10ffff) {
            for (std::size_t k = start; k < i; ++k) {
                const auto byte = static_cast<unsigned char>(text[k]);
                shown += "\\x";
                shown += hex[byte >> 4];
                shown += hex[byte & 0xf];
            }
        } else {
            shown.append(text.substr(start, i - start));
        }
    }
    return shown + "\"";
}

} // namespace

bool abbreviates(std::string_view text, std::string_view name)
{
    std::size_t atText = 0, atName = 0;
    std::string_view typed = nextWord(text, atText);
    if (typed.empty())
        return false;
    for (; !typed.empty(); typed = nextWord(text, atText)) {
        const std::string_view word = nextWord(name, atName);
        if (typed.size() > word.size() || !sameLetters(typed, word.substr(0, typed.size())))
            return false;
    }
    return true;
}

NameMatch matchName(const NameList &list, std::string_view text)
{
    if (isDigitsOnly(text)) {
        std::size_t index = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), index);
        if (read.ec == std::errc() && index < list.names.size())
            return {static_cast<std::int32_t>(index), {}};
        return outOfRange(list, text);
    }
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        if (sameLetters(text, list.names[i]))
            return {static_cast<std::int32_t>(i), {}};
    }
    const std::vector<std::size_t> fits = fitting(list, text);
    if (fits.size() == 1)
        return {static_cast<std::int32_t>(fits.front()), {}};
    if (fits.size() > 1)
        return ambiguous(list, text, fits);
    return unknown(list, text);
}

NameMemory::Kept &NameMemory::keptFor(const NameList &list)
{
    for (Kept &kept : lists_) {
        if (kept.list == &list)
            return kept;
    }
    Kept &kept = lists_.emplace_back();
    kept.list = &list;
    return kept;
}

NameMatch NameMemory::match(const NameList &list, std::string_view text)
{
    if (text.empty() || text.size() > mostKeptSize)
        return matchName(list, text);
    Kept &kept = keptFor(list);
    // Letter case changes no match.
    char lowered[mostKeptSize];
    const std::string_view key(
        lowered, static_cast<std::size_t>(
                     std::transform(text.begin(), text.end(), lowered, asciiLower) - lowered));
    std::size_t at = TextHash{}(key) % slotCount;
    for (; kept.indices[at].size != 0; at = (at + 1) % slotCount) {
        if (kept.indices[at].view() == key)
            return {kept.indices[at].index, {}};
    }
    if (const auto found = kept.mistakes.find(text); found != kept.mistakes.end())
        return {-1, found->second};
    NameMatch match = matchName(list, text);
    if (match.index >= 0 && kept.indexCount < mostKept) {
        Slot &slot = kept.indices[at];
        slot.size = static_cast<std::uint8_t>(key.size());
        std::copy(key.begin(), key.end(), slot.text);
        slot.index = match.index;
        ++kept.indexCount;
    } else if (match.index < 0 && kept.mistakes.size() < mostKept) {
        kept.mistakes.emplace(text, match.error);
    }
    return match;
}

std::string shown(std::string_view text)
{
    return quoted(text, true, 40);
}

std::string shownPath(std::string_view path)
{
    return quoted(path, false, std::string_view::npos);
}

} // namespace calc
