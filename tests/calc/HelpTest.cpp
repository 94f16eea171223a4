// pondrel-calc --help: the values it shows are taken from the model and the program's own
// lists; here they are pinned as literals, since an expectation read from the same constants
// could not catch a wrong one.

#include "Arguments.h"
#include "Fields.h"
#include "Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace
{

std::string helpText()
{
    const calc::ParsedArguments parsed = calc::parseArguments({"--help"});
    EXPECT_EQ(parsed.next, calc::ParsedArguments::Next::Done);
    return parsed.output;
}

TEST(Help, ShowsTheProgramsOwnValues)
{
    const std::string help = helpText();
    const char *const pinned[] = {
        "PROGRESS (0 to 99) and COUNT (1 to 15000)",
        "TARGET is a rank, or SUPRAVEL, the top\n  display.",
        "count field takes,\n  15000;",
        "--list ranks|wares|races [--json|--csv]",
        "names the columns (rank,progress,ware,count,race), parted by",
        "Every record begins with \"format\": 1,",
        "--batch [FILE]",
    };
    for (const char *text : pinned)
        EXPECT_NE(help.find(text), std::string::npos) << "no \"" << text << "\" in\n" << help;
}

TEST(Help, FitsEightyColumns)
{
    std::istringstream lines(helpText());
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

// A section of the help, its lines joined into one text.
std::string section(const std::string &help, const std::string &heading)
{
    const std::size_t begin = help.find("\n" + heading + ":\n");
    EXPECT_NE(begin, std::string::npos) << heading;
    std::string text = help.substr(begin + heading.size() + 3);
    text = text.substr(0, text.find("\n\n"));
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::string joined;
    for (const char c : text) {
        if (!(c == ' ' && !joined.empty() && joined.back() == ' '))
            joined += c;
    }
    return joined;
}

// Where each of the fields' quoted names, and each word of a field of words in JSON's form, is
// found in the text, in the fields' order; npos for one missing or out of order.
template <class Answer>
void expectNamedInOrder(const std::string &text, std::span<const calc::Field<Answer>> fields,
                        std::size_t &at, bool withWords = true)
{
    for (const calc::Field<Answer> &field : fields) {
        const std::string quoted = "\"" + std::string(field.name) + "\"";
        const std::size_t found = text.find(quoted, at);
        EXPECT_NE(found, std::string::npos) << quoted << " after " << text.substr(at);
        if (found == std::string::npos)
            return;
        at = found + quoted.size();
        for (const std::string_view word : withWords ? field.words : decltype(field.words){}) {
            std::string key(word);
            std::replace(key.begin(), key.end(), ' ', '_');
            const std::size_t place = text.find(key, at);
            EXPECT_NE(place, std::string::npos) << key << " of " << quoted;
            if (place != std::string::npos)
                at = place + key.size();
        }
    }
}

// The JSON section describes the records as the program writes them: every member of a sale and
// of a plan, and of a plan's window, with the words of each outcome, in the order of the lists
// the writers walk.
TEST(Help, DescribesEveryJsonMemberInTheWritersOrder)
{
    const std::string json = section(helpText(), "JSON");
    const std::size_t sale = json.find("A sale: "), plan = json.find("A plan: "),
                      error = json.find("A line that cannot be read: ");
    ASSERT_TRUE(sale < plan && plan < error) << json;
    std::size_t at = 0;
    const std::string saleText = json.substr(sale, plan - sale);
    expectNamedInOrder<calc::ResultAnswer>(saleText, calc::resultFields, at);
    at = 0;
    const std::string planText = json.substr(plan, error - plan);
    expectNamedInOrder<calc::PlanAnswer>(planText, calc::planFields, at);
    at = planText.find("\"window\"");
    expectNamedInOrder<calc::PlanAnswer>(planText, std::end(calc::planFields)[-1].members, at,
                                         false);
    EXPECT_NE(json.find("\"error\"", error), std::string::npos);
}

// Every option of the table, with its value's name, in the table's order.
TEST(Help, ListsEveryOption)
{
    const std::string help = helpText();
    std::size_t at = help.find("\nOptions:\n");
    ASSERT_NE(at, std::string::npos);
    for (const calc::Option &option : calc::options) {
        std::string line =
            std::string(option.shortName.empty() ? "" : std::string(option.shortName) + ", ") +
            std::string(option.name);
        if (option.kind == calc::OptionKind::Value)
            line += " " + std::string(option.valueName);
        else if (option.kind == calc::OptionKind::OptionalValue)
            line += " [" + std::string(option.valueName) + "]";
        const std::size_t found = help.find("\n  " + line + " ", at);
        EXPECT_NE(found, std::string::npos) << line;
        if (found == std::string::npos)
            continue;
        at = found + 1;
        EXPECT_EQ(help.find(std::string(option.description), at),
                  help.find('\n', at) - option.description.size())
            << option.description;
    }
}

} // namespace
