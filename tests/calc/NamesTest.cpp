#include "Names.h"
#include "Rating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace
{

calc::TNameList Ranks()
{
    return {"rank", "ranks", {rating::RankNames.begin(), rating::RankNames.end()}};
}

calc::TNameList Wares()
{
    return {"ware", "wares", {rating::WareNames.begin(), rating::WareNames.end()}};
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
        {"a prefix that fits several names", true, "adv", -1, "Advanced Merchant"},
        {"words must start with the name's first", true, "priv", 10},
        {"a word the name lacks", true, "adv priv x", -1, "unknown"},
        {"an unknown name points at the nearest", true, "Mogol", -1, "nearest is \"Mogul\""},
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

TEST(MatchName, AnAmbiguousTextListsTheFittingNamesOnly)
{
    const calc::TNameMatch match = calc::MatchName(Wares(), "g");
    EXPECT_NE(match.Error.find("GIRE"), std::string::npos);
    EXPECT_NE(match.Error.find("GPAC"), std::string::npos);
    EXPECT_NE(match.Error.find("GHEPT"), std::string::npos);
    EXPECT_EQ(match.Error.find("BIRE"), std::string::npos);
}

} // namespace
