#include "Names.h"
#include "Rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace
{

struct Case {
    const char *name;
    bool ranks; // else wares
    std::string_view text;
    std::int32_t index; // -1: an error
    std::string_view inError = {};
};

TEST(MatchName, IndicesNamesAndAbbreviations)
{
    constexpr Case cases[] = {
        {"an index", true, "11", 11},
        {"an index with leading zeros", true, "007", 7},
        {"the last index", true, "29", 29},
        {"one past the last index", true, "30", -1, "out of range"},
        {"a long run of digits", true, "123456789012345678901", -1, "out of range"},
        {"the whole name", true, "Advanced Privateer", 11},
        {"the whole name in another case", true, "aDVANCED pRIVATEER", 11},
        {"a whole name that begins others wins", true, "trader", 3},
        {"a prefix of one name", true, "Sales", 0},
        {"two words abbreviated", true, "adv priv", 11},
        {"words split at a hyphen", true, "pan-gal", 29},
        {"a hyphenated name abbreviated by its first word", true, "pan", 29},
        {"a prefix that fits several names", true, "adv", -1, "Advanced Salesman, Advanced Trader"},
        {"at most three of them, and how many more", true, "adv", -1, "and 6 more"},
        {"words must start with the name's first", true, "priv", 10},
        {"a word the name lacks", true, "adv priv x", -1, "unknown"},
        {"an unknown name points at the nearest", true, "Mogol", -1, "did you mean Mogul,"},
        {"an unknown index names the range", true, "99999999999", -1, "out of range 0 to 29"},
        {"an empty text", true, "", -1, "unknown"},
        {"a ware beginning with digits", false, "5mw", 1},
        {"a digit-only ware text is an index", false, "5", 5},
        {"a ware abbreviation", false, "gh", 12},
        {"an index out of range points at the name its digits begin", false, "125", -1,
         "ware index 125 is out of range 0 to 12; did you mean 125MW Shield?"},
        {"and only at the names they begin", false, "25", -1, "; did you mean 25MW Shield?"},
        {"digits that begin no name point nowhere", false, "13", -1,
         "ware index 13 is out of range 0 to 12"},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        const calc::NameMatch match =
            calc::matchName(tc.ranks ? calc::rankList : calc::wareList, tc.text);
        EXPECT_EQ(match.index, tc.index);
        if (tc.index < 0) {
            EXPECT_NE(match.error.find(tc.inError), std::string::npos) << match.error;
        } else {
            EXPECT_TRUE(match.error.empty()) << match.error;
        }
    }
    EXPECT_EQ(calc::matchName(calc::wareList, "13").error.find("did you mean"), std::string::npos);
}

// Every name of every list must come back as itself in any case, and a text that differs from a
// name by one letter, or by a space after it, must not.
TEST(MatchName, EveryWholeNameOfEveryListAndNoLookAlike)
{
    const std::pair<const char *, const calc::NameList *> lists[] = {
        {"ranks", &calc::rankList},
        {"wares", &calc::wareList},
        {"races", &calc::raceList},
        {"target ranks", &calc::targetList},
        {"what --list lists", &calc::listList},
    };
    for (const auto &[kind, list] : lists) {
        for (std::size_t i = 0; i < list->names.size(); ++i) {
            const std::string name(list->names[i]);
            SCOPED_TRACE(std::string(kind) + ": " + name);
            std::string upper = name, lookAlike = name;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
            EXPECT_EQ(calc::matchName(*list, name).index, static_cast<std::int32_t>(i));
            EXPECT_EQ(calc::matchName(*list, upper).index, static_cast<std::int32_t>(i));
            lookAlike[1] = '#';
            EXPECT_NE(calc::matchName(*list, lookAlike).index, static_cast<std::int32_t>(i));
            // Taken as an abbreviation of itself, which it is: still this name.
            EXPECT_EQ(calc::matchName(*list, name + " ").index, static_cast<std::int32_t>(i));
        }
    }
}

TEST(MatchName, AnAmbiguousTextListsTheFittingNamesOnly)
{
    const calc::NameMatch match = calc::matchName(calc::wareList, "g");
    EXPECT_NE(match.error.find("GIRE"), std::string::npos);
    EXPECT_NE(match.error.find("GPAC"), std::string::npos);
    EXPECT_NE(match.error.find("GHEPT"), std::string::npos);
    EXPECT_EQ(match.error.find("BIRE"), std::string::npos);
}

TEST(MatchName, AnUnknownNameListsAFewNearestOnly)
{
    struct NearCase {
        const char *name;
        std::string_view text;
        std::string_view first; // the nearest, named first
    };
    // Measured in characters: a Cyrillic letter is one edit, not two bytes' worth.
    constexpr NearCase cases[] = {
        {"a letter too many", "Gheptt", "GHEPT"},
        {"Cyrillic letters for Latin ones", "\u0421plit", "Split"},
        {"two Cyrillic letters", "Teл\u0430di", "Teladi"},
        {"a long typo", "Proffesional Magnat", "Professional Magnate"},
    };
    for (const NearCase &tc : cases) {
        SCOPED_TRACE(tc.name);
        const calc::NameList &list = tc.first == "Split" || tc.first == "Teladi" ? calc::raceList
                                     : tc.first == "GHEPT"                       ? calc::wareList
                                                                                 : calc::rankList;
        const std::string error = calc::matchName(list, tc.text).error;
        EXPECT_NE(error.find("did you mean " + std::string(tc.first)), std::string::npos) << error;
        // At most three names, and the way to all of them.
        EXPECT_LE(std::count(error.begin(), error.end(), ','), 2) << error;
        EXPECT_NE(error.find("--list"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The nearest names are sought among the first characters of a mistake only: what follows
// them, however long, changes nothing.
TEST(MatchName, ALongMistakeIsComparedByItsBeginning)
{
    const std::string beginning = "Proffesional Magnat" + std::string(45, '_');
    const calc::NameMatch argon =
        calc::matchName(calc::rankList, beginning + std::string(100000, 'a'));
    const calc::NameMatch tycoon =
        calc::matchName(calc::rankList, beginning + std::string(100000, 'y'));
    EXPECT_EQ(argon.index, -1);
    EXPECT_NE(argon.error.find("did you mean Professional Magnate"), std::string::npos)
        << argon.error;
    EXPECT_EQ(argon.error, tycoon.error);
}

// What a batch remembers answers as the matching itself does, list by list, for every text it
// met, however often, and it stops keeping texts when full or too long, still answering them.
TEST(NameMemory, AnswersAsMatchingDoes)
{
    calc::NameMemory memory;
    const std::string tooLong(calc::NameMemory::mostKeptSize + 1, 'q');
    const std::pair<const calc::NameList *, std::string> texts[] = {
        {&calc::wareList, "Gheptt"},   {&calc::wareList, "gHEPTT"},     {&calc::wareList, "5"},
        {&calc::raceList, "5"},        {&calc::rankList, "adv"},        {&calc::rankList, "ADV"},
        {&calc::rankList, "adv priv"}, {&calc::rankList, "adv priv x"}, {&calc::rankList, tooLong},
        {&calc::wareList, "125"},      {&calc::targetList, "sup"},
    };
    for (int round = 0; round < 3; ++round) {
        for (const auto &[list, text] : texts) {
            SCOPED_TRACE(std::string(list->kind) + " " + text);
            const calc::NameMatch expected = calc::matchName(*list, text);
            const calc::NameMatch remembered = memory.match(*list, text);
            EXPECT_EQ(remembered.index, expected.index);
            EXPECT_EQ(remembered.error, expected.error);
        }
    }
    // Filled with ever new texts, it goes on answering each as matching does.
    for (std::size_t i = 0; i < calc::NameMemory::mostKept + 100; ++i) {
        const std::string text = "x" + std::to_string(i);
        ASSERT_EQ(memory.match(calc::raceList, text).error,
                  calc::matchName(calc::raceList, text).error);
    }
    EXPECT_EQ(memory.match(calc::raceList, "tel").index, 4);
    // Filled with more texts that name a rank than it keeps (abbreviations: a beginning of each
    // of a name's first two words), it answers each as matching does, the first time and again.
    std::vector<std::string> abbreviations;
    for (const std::string_view name : calc::rankList.names) {
        const std::size_t space = name.find(' ');
        const std::string_view first = name.substr(0, space);
        const std::string_view second =
            space == std::string_view::npos ? std::string_view() : name.substr(space + 1);
        for (std::size_t i = 1; i <= first.size(); ++i) {
            for (std::size_t j = 0; j <= second.size(); ++j) {
                std::string text(first.substr(0, i));
                if (j > 0)
                    text.append(" ").append(second.substr(0, j));
                if (calc::matchName(calc::rankList, text).index >= 0)
                    abbreviations.push_back(text);
            }
        }
    }
    ASSERT_GT(abbreviations.size(), calc::NameMemory::mostKept);
    for (int round = 0; round < 2; ++round) {
        for (const std::string &text : abbreviations) {
            ASSERT_EQ(memory.match(calc::rankList, text).index,
                      calc::matchName(calc::rankList, text).index)
                << text;
        }
    }
}

TEST(Shown, EscapesAndCutsWhatItEchoes)
{
    struct ShownCase {
        const char *name;
        std::string_view text;
        std::string_view shown;
    };
    const ShownCase cases[] = {
        {"plain text", "Argon", "\"Argon\""},
        {"a tab and a line end", "a\tb\nc", "\"a\\tb\\nc\""},
        {"an escape character", "\x1b[31m", "\"\\x1b[31m\""},
        {"quotes and backslashes", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"a byte that starts no character",
         "a\xff"
         "b",
         "\"a\\xffb\""},
        {"a byte-order mark, which shows nothing",
         "\xef\xbb\xbf"
         "Argon",
         "\"\\xef\\xbb\\xbfArgon\""},
        {"Cyrillic kept", "\u0410\u0440\u0433\u043e\u043d", "\"\u0410\u0440\u0433\u043e\u043d\""},
        {"forty characters kept whole",
         std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"),
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\""},
        {"cut after forty characters, not bytes",
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f"
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f"
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f"
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f",
         "\"\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f"
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f"
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f"
         "\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\u044f\"..."},
    };
    for (const ShownCase &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(calc::shown(tc.text), tc.shown);
    }
}

// A file's name is shown whole and as typed: a Windows path keeps its single backslashes.
TEST(Shown, PathsWholeAndAsTyped)
{
    struct ShownCase {
        const char *name;
        std::string text;
        std::string shown;
    };
    const std::string longPath = "/home/игрок/папка с пробелами/" + std::string(60, 'n') + ".txt";
    const ShownCase cases[] = {
        {"a Windows path", "C:\\Users\\Игрок\\requests.txt", "\"C:\\Users\\Игрок\\requests.txt\""},
        {"a long path, not cut", longPath, "\"" + longPath + "\""},
        {"a quote in a POSIX name", "a\"b", "\"a\"b\""},
        {"a control character", "a\tb\x1b", "\"a\\x09b\\x1b\""},
        {"a byte that starts no character", "a\xff", "\"a\\xff\""},
    };
    for (const ShownCase &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(calc::shownPath(tc.text), tc.shown);
    }
}

} // namespace
