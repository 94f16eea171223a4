// Writes the bash completion of pondrel-calc from its template, with the program's own option
// table and the model's name lists, so that neither is written twice.
//
//   write_completion TEMPLATE OUTPUT

#include "Names.h"
#include "Options.h"
#include "Request.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>

namespace
{

// Bash words, each in single quotes (no name holds one).
std::string quotedWords(std::span<const std::string_view> words)
{
    // The space goes before each word but the first, so a and b become 'a' 'b', and no words give
    // an empty string.
    std::string text;
    for (const std::string_view word : words)
        text += (text.empty() ? "'" : " '") + std::string(word) + "'";
    return text;
}

// The long names of the options that match.
template <class Matches> std::string optionNames(Matches matches)
{
    // Names keep the order of the option table and are joined by single spaces, without quotes.
    std::string text;
    for (const calc::Option &option : calc::options) {
        if (matches(option))
            text += (text.empty() ? "" : " ") + std::string(option.name);
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    // Wrong usage exits with 2; a failure to read, fill in or write exits with 1.
    if (argc != 3) {
        std::fputs("usage: write_completion TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // The braces matter: with parentheses this line would declare a function.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators read the stream's buffer directly, so reaching the end sets no failure here.
    // What this catches is a file that did not open; an empty template passes.
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    using calc::OptionValues;
    const auto valued = [](OptionValues values) {
        return optionNames([=](const calc::Option &o) { return o.values == values; });
    };
    // Both @ signs belong to the name, so @OPTIONS@ is not found inside @FILE_OPTIONS@ and the
    // order of replacement does not matter for such pairs.
    const std::map<std::string, std::string> values{
        {"@PROGRAM@", std::string(calc::programName)},
        {"@RANKS@", quotedWords(calc::rankList.names)},
        {"@WARES@", quotedWords(calc::wareList.names)},
        {"@RACES@", quotedWords(calc::raceList.names)},
        {"@TARGETS@", quotedWords(calc::targetList.names)},
        {"@LISTS@", quotedWords(calc::listList.names)},
        {"@OPTIONS@", optionNames([](const calc::Option &) { return true; })},
        {"@TARGET_OPTIONS@", valued(OptionValues::Targets)},
        {"@LIST_OPTIONS@", valued(OptionValues::Lists)},
        {"@FILE_OPTIONS@", valued(OptionValues::Files)},
        {"@VALUED_OPTIONS@",
         optionNames([](const calc::Option &o) { return o.kind == calc::OptionKind::Value; })},
        {"@PLAN_OPTIONS@", optionNames([](const calc::Option &o) {
             return o.operands == calc::OptionOperands::Plan;
         })},
        {"@NO_OPERAND_OPTIONS@", optionNames([](const calc::Option &o) {
             return o.operands == calc::OptionOperands::None;
         })},
    };
    for (const auto &[name, value] : values) {
        // The search goes on behind the inserted value, so a value is not searched again for its
        // own name. A name the template does not use is passed over.
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    }
    // An @ before a capital letter counts as a forgotten or misspelt name, while Bash's own "$@"
    // before a quote or space passes. The check comes before the output is opened, so a failure
    // leaves an existing file as it was.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= 'A' && text[at + 1] <= 'Z') {
            std::fprintf(stderr, "%s: a name left unreplaced\n", argv[1]);
            return 1;
        }
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    // Flushing here brings a failed open or write into the exit code; the destructor would flush
    // too, but could not report it.
    return out.flush() ? 0 : 1;
}
