// pondrel-calc --help: the values it shows are taken from the model and the program's own
// lists; here they are pinned as literals, since an expectation read from the same constants
// could not catch a wrong one.

#include "Arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

std::string Help()
{
    const calc::TParsed parsed = calc::ParseArguments({"--help"});
    EXPECT_EQ(parsed.Next, calc::TParsed::TNext::Done);
    return parsed.Output;
}

TEST(Help, ShowsTheProgramsOwnValues)
{
    const std::string help = Help();
    const char *const pinned[] = {
        "PROGRESS (0 to 99) and COUNT (1 to 15000)",
        "TARGET is a rank, or SUPRAVEL, the top\n  display.",
        "count field takes,\n  15000;",
        "--list ranks|wares|races [--json|--csv]",
        "names the columns (rank,progress,ware,count,race).",
        "Every record begins with \"format\": 1,",
        "--batch [FILE]",
    };
    for (const char *text : pinned)
        EXPECT_NE(help.find(text), std::string::npos) << "no \"" << text << "\" in\n" << help;
}

TEST(Help, FitsEightyColumns)
{
    std::istringstream lines(Help());
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

} // namespace
