#include "RatingTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <string>

namespace
{

using namespace rating;

TEST(RankTable, BasesRiseStrictlyOverAllRowsIncludingTheEndRow)
{
    for (std::size_t k = 0; k + 1 < RankBase.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        EXPECT_LT(RankBase[k], RankBase[k + 1]);
    }
}

TEST(RankTable, EachWidthReachesTheNextRowsBase)
{
    for (std::size_t k = 0; k < RankWidth.size(); ++k) {
        SCOPED_TRACE(std::string(RankNames[k]));
        EXPECT_EQ(RankWidth[k] + RankBase[k], static_cast<double>(RankBase[k + 1]));
    }
}

TEST(RankTable, LadderStartsAtZero)
{
    EXPECT_EQ(RankBase.front(), 0);
}

TEST(RankTable, CapIsWhereTheTopRankWouldRoundToAHundredPercent)
{
    // 99.5 % of the top rank: from there its progress would carry into a rank with no name.
    const std::size_t top = RankCount - 1;
    EXPECT_EQ(RatingCap, RankBase[top] + RankWidth[top] * 995 / 1000);
    EXPECT_LT(RatingCap, static_cast<double>(RankBase[RankCount]));
}

TEST(NameLists, NamesAreNonEmptyAndDistinct)
{
    const auto check = [](const auto &names, const char *list) {
        SCOPED_TRACE(list);
        std::set<std::string_view> seen;
        for (const auto name : names) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
        }
    };
    check(RankNames, "ranks");
    check(WareNames, "wares");
    check(RaceNames, "races");
    EXPECT_EQ(RankNames.size(), 30u);
    EXPECT_EQ(WareNames.size(), 13u);
    EXPECT_EQ(RaceNames.size(), 5u);
}

TEST(RaceBuys, EveryEntryIsAZeroOrOneFactor)
{
    for (std::size_t c = 0; c < RaceBuys.size(); ++c) {
        for (std::size_t w = 0; w < RaceBuys[c].size(); ++w) {
            SCOPED_TRACE(std::string(RaceNames[c]) + " / " + std::string(WareNames[w]));
            EXPECT_TRUE(RaceBuys[c][w] == 0 || RaceBuys[c][w] == 1) << RaceBuys[c][w];
        }
    }
}

TEST(RaceBuys, WaresRewardedPerRace)
{
    // Counts per race catch a slipped entry in the matrix; the names pin the rarer rows.
    const struct {
        const char *race;
        int rewarded;
    } cases[] = {{"Argon", 4}, {"Boron", 2}, {"Paranid", 4}, {"Split", 1}, {"Teladi", 9}};
    for (std::size_t c = 0; c < RaceBuys.size(); ++c) {
        SCOPED_TRACE(cases[c].race);
        ASSERT_EQ(RaceNames[c], cases[c].race);
        int rewarded = 0;
        for (const auto buys : RaceBuys[c]) {
            rewarded += buys;
        }
        EXPECT_EQ(rewarded, cases[c].rewarded);
    }
}

TEST(RaceBuys, SomeWaresEarnFromNoRace)
{
    const struct {
        const char *ware;
        int races;
    } cases[] = {{"1MW Shield", 0}, {"AIRE", 0}, {"BIRE", 0}, {"125MW Shield", 4}, {"GHEPT", 4}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.ware);
        std::size_t w = 0;
        while (w < WareNames.size() && WareNames[w] != tc.ware) {
            ++w;
        }
        ASSERT_LT(w, WareNames.size());
        int races = 0;
        for (const auto &row : RaceBuys) {
            races += row[w];
        }
        EXPECT_EQ(races, tc.races);
    }
}

TEST(WareTable, FiveMwShieldEarnsExactlySixHundredPerUnit)
{
    ASSERT_EQ(WareNames[1], "5MW Shield");
    // In whole numbers first, then through the very divisor the calculation uses.
    EXPECT_EQ(static_cast<long long>(WareValue[1]) * 15, 600LL * 1516);
    EXPECT_EQ(static_cast<long double>(WareValue[1]) / RatingDivisor, 600.0L);
}

TEST(WareTable, EveryOtherWareEarnsAFractionalAmountPerUnit)
{
    for (std::size_t w = 0; w < WareValue.size(); ++w) {
        if (w == 1) {
            continue;
        }
        SCOPED_TRACE(std::string(WareNames[w]));
        EXPECT_NE(static_cast<long long>(WareValue[w]) * 15 % 1516, 0);
        const long double perUnit = static_cast<long double>(WareValue[w]) / RatingDivisor;
        EXPECT_NE(perUnit, std::trunc(perUnit));
    }
}

TEST(RatingDivisor, IsTheNearestLongDoubleTo1516Over15)
{
    // fmal gives 15 * d - 1516 without rounding, so the distances to 1516/15 (scaled by 15)
    // compare exactly; both neighbours must lie farther away.
    const auto distance = [](long double d) { return std::fabs(std::fma(15.0L, d, -1516.0L)); };
    const long double below = std::nextafter(RatingDivisor, 0.0L);
    const long double above = std::nextafter(RatingDivisor, 1000.0L);
    EXPECT_LT(distance(RatingDivisor), distance(below));
    EXPECT_LT(distance(RatingDivisor), distance(above));
}

TEST(RatingDivisor, HoldsTheExtendedValueThatNoDoubleCanHold)
{
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    }
    // 1516/15 = 101.0666... = 0x65.111...; rounded to a 64-bit significand it ends in ...2222.
    EXPECT_EQ(RatingDivisor, 0xc.a22222222222222p+3L);
    EXPECT_NE(static_cast<long double>(static_cast<double>(RatingDivisor)), RatingDivisor);
}

} // namespace
