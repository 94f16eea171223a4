#include "Names.h"

#include "Planner.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <numeric>

namespace calc
{

namespace
{

bool IsSeparator(char c)
{
    return c == ' ' || c == '-';
}

// The next word at or after start, split at spaces and hyphens; start moves past it. Empty at
// the end. Lazily, so matching a batch's names allocates nothing.
std::string_view NextWord(std::string_view text, std::size_t &start)
{
    while (start < text.size() && IsSeparator(text[start]))
        ++start;
    const std::size_t begin = start;
    while (start < text.size() && !IsSeparator(text[start]))
        ++start;
    return text.substr(begin, start - begin);
}

// One character of UTF-8 from text at i, which moves past it. A byte that starts no valid
// character is taken alone, as a value above any character's: also the lead of an overlong
// form, of an encoded surrogate or of a value past U+10FFFF, which are not UTF-8 either.
char32_t NextCharacter(std::string_view text, std::size_t &i)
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

std::u32string Characters(std::string_view text)
{
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        characters += c < 0x80 ? static_cast<char32_t>(AsciiLower(static_cast<char>(c))) : c;
    }
    return characters;
}

// Letter-case-blind edit distance in characters, not bytes, for pointing at the names the user
// probably meant.
// row is the caller's, kept from name to name.
std::size_t Distance(const std::u32string &a, const std::u32string &b,
                     std::vector<std::size_t> &row)
{
    row.resize(b.size() + 1);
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

// "A, B and C"
std::string Enumerated(const TNameList &list, const std::vector<std::int32_t> &indices,
                       std::string_view last)
{
    std::string text;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (k > 0)
            text += k + 1 == indices.size() ? last : ", ";
        text += list.Names[static_cast<std::size_t>(indices[k])];
    }
    return text;
}

std::string AllOf(const TNameList &list)
{
    return " ('pondrel-calc --list " + std::string(list.Plural) + "' lists them)";
}

// Enough for the mistakes of a batch's few columns; a batch of ever new ones only stops
// adding to them.
constexpr std::size_t MostMistakes = 256;

// Enough to point the way; --list gives them all.
constexpr std::size_t MostCandidates = 3;

// No name has more words; a text with more abbreviates none.
constexpr std::size_t MostWords = 8;

// The typed text's words, as many as fit; their count, which may exceed MostWords.
std::size_t TypedWords(std::string_view text, std::string_view (&words)[MostWords])
{
    std::size_t count = 0, at = 0;
    for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
        if (count < MostWords)
            words[count] = word;
        ++count;
    }
    return count;
}

// Whether the typed words begin the name's lower-cased words, in order, from the first.
bool WordsBegin(const std::string_view *typed, std::size_t count,
                const std::vector<std::string> &nameWords)
{
    if (count == 0 || count > nameWords.size())
        return false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view word = nameWords[k];
        if (typed[k].size() > word.size() ||
            !SameLetters(typed[k], word.substr(0, typed[k].size())))
            return false;
    }
    return true;
}

std::vector<std::string> LoweredWords(std::string_view name)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    for (std::string_view word = NextWord(name, at); !word.empty(); word = NextWord(name, at))
        words.push_back(AsciiLowered(word));
    return words;
}

// The text's words lower-cased and joined by single spaces, the key of the abbreviations; empty
// when the text has no words or is too long to be one. One pass over the bytes.
std::string_view AbbreviationKey(std::string_view text,
                                 char (&buffer)[TRememberedNames::MostKeySize])
{
    std::size_t size = 0;
    bool apart = false; // a separator since the last byte kept
    for (const char c : text) {
        if (IsSeparator(c)) {
            apart = size > 0;
            continue;
        }
        if (size + apart >= sizeof buffer)
            return {};
        if (apart)
            buffer[size++] = ' ';
        apart = false;
        buffer[size++] = AsciiLower(c);
    }
    return {buffer, size};
}

} // namespace

TNameList MakeNameList(std::string_view kind, std::string_view plural, const TExactNames &names)
{
    TNameList list{kind, plural, names.Names, names, {}, {}, {}, {}};
    for (const std::string_view name : list.Names)
        list.Words.push_back(LoweredWords(name));
    return list;
}

namespace
{

constexpr std::array<std::string_view, 3> ListNames{"ranks", "wares", "races"};

constexpr TExactTable RankTable(rating::RankNames);
constexpr TExactTable WareTable(rating::WareNames);
constexpr TExactTable RaceTable(rating::RaceNames);
constexpr TExactTable TargetTable(TargetNames);
constexpr TExactTable ListTable(ListNames);

} // namespace

const TNameList &RankList()
{
    static const TNameList list = MakeNameList("rank", "ranks", RankTable.View(rating::RankNames));
    return list;
}

const TNameList &WareList()
{
    static const TNameList list = MakeNameList("ware", "wares", WareTable.View(rating::WareNames));
    return list;
}

const TNameList &RaceList()
{
    static const TNameList list = MakeNameList("race", "races", RaceTable.View(rating::RaceNames));
    return list;
}

const TNameList &TargetList()
{
    static const TNameList list =
        MakeNameList("target rank", "ranks", TargetTable.View(TargetNames));
    return list;
}

const TNameList &ListList()
{
    static const TNameList list = MakeNameList("list", "", ListTable.View(ListNames));
    return list;
}

bool Abbreviates(std::string_view text, std::string_view name)
{
    std::string_view typed[MostWords];
    const std::size_t count = TypedWords(text, typed);
    return count <= MostWords && WordsBegin(typed, count, LoweredWords(name));
}

std::string Shown(std::string_view text)
{
    constexpr std::size_t MostCharacters = 40;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters++ == MostCharacters) {
            shown += "\"...";
            return shown;
        }
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c > 0x10ffff) {
            // Control characters, and bytes that start no character, as their bytes.
            for (std::size_t k = start; k < i; ++k) {
                const auto byte = static_cast<unsigned char>(text[k]);
                shown += "\\x";
                shown += Hex[byte >> 4];
                shown += Hex[byte & 0xf];
            }
        } else {
            shown.append(text.substr(start, i - start));
        }
    }
    shown += '"';
    return shown;
}

namespace
{

TNameMatch IndexOutOfRange(const TNameList &list, std::string_view text)
{
    // Digits need no quotes or escapes, but a long run of them is cut.
    const std::string shown = text.size() <= 12 ? std::string(text) : Shown(text);
    return {-1, std::string(list.Kind) + " index " + shown + " is out of range 0 to " +
                    std::to_string(list.Names.size() - 1)};
}

// The text's words against every name's, and the nearest names when none fits: a text met for
// the first time, or a mistake.
TNameMatch MatchWords(const TNameList &list, std::string_view text, std::string_view key)
{
    const auto count = static_cast<std::int32_t>(list.Names.size());
    std::string_view words[MostWords];
    const std::size_t typedCount = TypedWords(text, words);
    std::int32_t only = -1;
    std::vector<std::int32_t> fits;
    for (std::int32_t i = 0; i < count && typedCount <= MostWords; ++i) {
        if (WordsBegin(words, typedCount, list.Words[static_cast<std::size_t>(i)])) {
            if (only < 0)
                only = i;
            else
                fits.push_back(i);
        }
    }
    if (only >= 0 && fits.empty()) {
        list.Abbreviations.Remember(key, only);
        return {only, {}};
    }
    if (only >= 0) {
        fits.insert(fits.begin(), only);
        const std::size_t all = fits.size();
        fits.resize(std::min(all, MostCandidates));
        std::string more = all > fits.size() ? " (and " + std::to_string(all - fits.size()) +
                                                   " more; 'pondrel-calc --list " +
                                                   std::string(list.Plural) + "' lists them)"
                                             : "";
        return {-1, "ambiguous " + std::string(list.Kind) + " " + Shown(text) + ": it fits " +
                        Enumerated(list, fits, " and ") + more};
    }

    // A batch line in a hundred may be a mistake: the names' characters are made once.
    if (list.Characters.empty()) {
        for (const std::string_view name : list.Names)
            list.Characters.push_back(Characters(name));
    }
    const std::u32string typed = Characters(text);
    std::vector<std::pair<std::size_t, std::int32_t>> ranked;
    std::vector<std::size_t> row;
    for (std::int32_t i = 0; i < count; ++i)
        ranked.emplace_back(Distance(typed, list.Characters[static_cast<std::size_t>(i)], row), i);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::int32_t> nearest;
    for (std::size_t k = 0; k < std::min(ranked.size(), MostCandidates); ++k)
        nearest.push_back(ranked[k].second);
    return {-1, "unknown " + std::string(list.Kind) + " " + Shown(text) + "; did you mean " +
                    Enumerated(list, nearest, " or ") + "?" +
                    (list.Plural.empty() ? "" : AllOf(list))};
}

} // namespace

// The texts a batch meets again and again come first, apart from the rest: this part is
// small, so it costs no more than they need.
TNameMatch MatchName(const TNameList &list, std::string_view text)
{
    if (IsDigitsOnly(text)) {
        // One or two digits, as indices are, without the search and the parse below.
        if (text.size() <= 2) {
            const std::int32_t index =
                text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
            if (static_cast<std::size_t>(index) < list.Names.size())
                return {index, {}};
            return IndexOutOfRange(list, text);
        }
        const std::string_view digits =
            text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
        auto index = static_cast<std::int32_t>(list.Names.size());
        if (digits.size() <= 2)
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (static_cast<std::size_t>(index) < list.Names.size())
            return {index, {}};
        return IndexOutOfRange(list, text);
    }
    if (const std::int32_t whole = list.Exact.Find(text); whole >= 0)
        return {whole, {}};
    char buffer[TRememberedNames::MostKeySize];
    const std::string_view key = AbbreviationKey(text, buffer);
    if (const std::int32_t known = list.Abbreviations.Find(key); known >= 0)
        return {known, {}};
    if (const auto mistake = list.Mistakes.find(text); mistake != list.Mistakes.end())
        return {-1, mistake->second};
    TNameMatch match = MatchWords(list, text, key);
    if (match.Index < 0 && text.size() <= TRememberedNames::MostKeySize &&
        list.Mistakes.size() < MostMistakes)
        list.Mistakes.emplace(text, match.Error);
    return match;
}

} // namespace calc
