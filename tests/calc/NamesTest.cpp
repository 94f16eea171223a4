#include "Names.h"
#include "Rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

const calc::TNameList &Ranks()
{
    return calc::RankList();
}

const calc::TNameList &Wares()
{
    return calc::WareList();
}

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
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        const calc::TNameMatch match = calc::MatchName(tc.ranks ? Ranks() : Wares(), tc.text);
        EXPECT_EQ(match.Index, tc.index);
        if (tc.index < 0) {
            EXPECT_NE(match.Error.find(tc.inError), std::string::npos) << match.Error;
        } else {
            EXPECT_TRUE(match.Error.empty()) << match.Error;
        }
    }
}

// The whole names are found by a hash of a few letters and one comparison: every name of
// every list must come back as itself in any case, and a text the hash cannot tell from a name
// (the same length and the same letters where it looks) must not.
TEST(MatchName, EveryWholeNameOfEveryListAndNoLookAlike)
{
    const std::pair<const char *, const calc::TNameList *> lists[] = {
        {"ranks", &calc::RankList()},
        {"wares", &calc::WareList()},
        {"races", &calc::RaceList()},
        {"target ranks", &calc::TargetList()},
        {"what --list lists", &calc::ListList()},
    };
    for (const auto &[kind, list] : lists) {
        for (std::size_t i = 0; i < list->Names.size(); ++i) {
            const std::string name(list->Names[i]);
            SCOPED_TRACE(std::string(kind) + ": " + name);
            std::string upper = name, lookAlike = name;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
            EXPECT_EQ(calc::MatchName(*list, name).Index, static_cast<std::int32_t>(i));
            EXPECT_EQ(calc::MatchName(*list, upper).Index, static_cast<std::int32_t>(i));
            // The second letter is none the hash reads in a name of four or more.
            lookAlike[1] = '#';
            EXPECT_EQ(list->Exact.Find(lookAlike), -1);
            EXPECT_EQ(list->Exact.Find(name + " "), -1);
        }
    }
}

TEST(MatchName, AnAmbiguousTextListsTheFittingNamesOnly)
{
    const calc::TNameMatch match = calc::MatchName(Wares(), "g");
    EXPECT_NE(match.Error.find("GIRE"), std::string::npos);
    EXPECT_NE(match.Error.find("GPAC"), std::string::npos);
    EXPECT_NE(match.Error.find("GHEPT"), std::string::npos);
    EXPECT_EQ(match.Error.find("BIRE"), std::string::npos);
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
        const calc::TNameList &list = tc.first == "Split" || tc.first == "Teladi" ? calc::RaceList()
                                      : tc.first == "GHEPT"                       ? Wares()
                                                                                  : Ranks();
        const std::string error = calc::MatchName(list, tc.text).Error;
        EXPECT_NE(error.find("did you mean " + std::string(tc.first)), std::string::npos) << error;
        // At most three names, and the way to all of them.
        EXPECT_LE(std::count(error.begin(), error.end(), ','), 2) << error;
        EXPECT_NE(error.find("--list"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// A batch meets its mistakes again and again, and is answered from what it met before: the
// same message each time, and each text's own, with the text as it was typed.
TEST(MatchName, AMistakeMetAgainIsAnsweredAsAtFirst)
{
    struct MistakeCase {
        const char *name;
        bool ranks; // else wares
        std::string text;
    };
    const MistakeCase cases[] = {
        {"an unknown ware", false, "Gheptt"},
        {"the same in other letters", false, "gHEPTT"},
        {"the same with a space", false, "Gheptt "},
        {"an ambiguous abbreviation", true, "adv"},
        {"the same in capitals", true, "ADV"},
        {"a word the name lacks", true, "adv priv x"},
        {"a text too long to be kept", true, std::string(80, 'q')},
    };
    for (const MistakeCase &tc : cases) {
        SCOPED_TRACE(tc.name);
        const calc::TNameList &list = tc.ranks ? Ranks() : Wares();
        const calc::TNameMatch first = calc::MatchName(list, tc.text);
        const calc::TNameMatch again = calc::MatchName(list, tc.text);
        EXPECT_EQ(first.Index, -1);
        EXPECT_EQ(again.Index, -1);
        EXPECT_EQ(again.Error, first.Error);
        EXPECT_NE(again.Error.find(calc::Shown(tc.text)), std::string::npos) << again.Error;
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
        EXPECT_EQ(calc::Shown(tc.text), tc.shown);
    }
}

} // namespace
