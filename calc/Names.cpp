#include "Names.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace calc
{

namespace
{

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" -", start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Letter-case-blind edit distance, for pointing at the name the user probably meant.
std::size_t Distance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string Listed(const TNameList &list, std::span<const std::int32_t> indices)
{
    std::string lines;
    for (const std::int32_t i : indices) {
        const std::string number = std::to_string(i);
        lines += std::string(4 - std::min<std::size_t>(number.size(), 3), ' ') + number + "  " +
                 std::string(list.Names[static_cast<std::size_t>(i)]) + "\n";
    }
    return lines;
}

std::vector<std::int32_t> AllIndices(const TNameList &list)
{
    std::vector<std::int32_t> all(list.Names.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

} // namespace

bool Abbreviates(std::string_view text, std::string_view name)
{
    const std::vector<std::string_view> typed = Words(text);
    const std::vector<std::string_view> words = Words(name);
    if (typed.empty() || typed.size() > words.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (!SameLetters(typed[i], words[i].substr(0, typed[i].size())))
            return false;
    }
    return true;
}

TNameMatch MatchName(const TNameList &list, std::string_view text)
{
    const auto count = static_cast<std::int32_t>(list.Names.size());
    if (!text.empty() &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::string_view digits =
            text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
        if (digits.size() <= 2 && std::stoi(std::string(digits)) < count)
            return {std::stoi(std::string(digits)), {}};
        return {-1, std::string(list.Kind) + " index " + std::string(text) +
                        " is out of range; the " + std::string(list.Plural) + " are:\n" +
                        Listed(list, AllIndices(list))};
    }

    for (std::int32_t i = 0; i < count; ++i) {
        if (SameLetters(text, list.Names[static_cast<std::size_t>(i)]))
            return {i, {}};
    }

    std::vector<std::int32_t> fits;
    for (std::int32_t i = 0; i < count; ++i) {
        if (Abbreviates(text, list.Names[static_cast<std::size_t>(i)]))
            fits.push_back(i);
    }
    if (fits.size() == 1)
        return {fits.front(), {}};
    if (fits.size() > 1) {
        return {-1, "ambiguous " + std::string(list.Kind) + " " + Quoted(text) +
                        ": it fits all of these:\n" + Listed(list, fits)};
    }

    std::int32_t nearest = 0;
    std::size_t best = Distance(text, list.Names[0]);
    for (std::int32_t i = 1; i < count; ++i) {
        const std::size_t distance = Distance(text, list.Names[static_cast<std::size_t>(i)]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return {-1, "unknown " + std::string(list.Kind) + " " + Quoted(text) + "; the nearest is " +
                    Quoted(list.Names[static_cast<std::size_t>(nearest)]) + ". The " +
                    std::string(list.Plural) + " are:\n" + Listed(list, AllIndices(list))};
}

} // namespace calc
