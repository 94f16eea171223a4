#include "RatingTables.h"

#include "ExtendedTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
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

TEST(RatingDivisor, IsTheNearestExtendedValueTo1516Over15)
{
    // In whole numbers: 1516 / 15 * 2^57 = 101 * 2^57 + 2^57 / 15, rounded to the nearest integer
    // (15 is odd, so there is no tie). The significand must fill all 64 bits.
    constexpr std::uint64_t scale = std::uint64_t{1} << 57;
    std::uint64_t nearest = 101 * scale + scale / 15;
    if (2 * (scale % 15) > 15) {
        ++nearest;
    }
    EXPECT_EQ(RatingDivisor.Exponent, -57);
    EXPECT_EQ(RatingDivisor.Significand, nearest);
    EXPECT_EQ(RatingDivisor.Significand >> 63, 1u);
}

using extended_testing::Describe;
using extended_testing::ForEachExtendedType;
using rating::detail::FromBits;

TEST(RatingDivisor, DividingTheWholeNumbersGivesIt)
{
    ForEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        EXPECT_EQ(Describe(static_cast<T>(1516) / static_cast<T>(15)),
                  Describe(FromBits<T>(RatingDivisor)));
    });
}

TEST(RatingDivisor, HoldsAValueThatNoDoubleCanHold)
{
    ForEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        const T divisor = FromBits<T>(RatingDivisor);
        // 1516/15 = 101.0666... = 0x65.111...; the double keeps 53 of the 64 bits.
        EXPECT_EQ(static_cast<double>(divisor), 0x1.9444444444444p+6);
        EXPECT_NE(Describe(static_cast<T>(static_cast<double>(divisor))), Describe(divisor));
    });
}

TEST(WareTable, FiveMwShieldEarnsExactlySixHundredPerUnit)
{
    ASSERT_EQ(WareNames[1], "5MW Shield");
    // In whole numbers first, then through the very divisor the calculation uses.
    EXPECT_EQ(static_cast<long long>(WareValue[1]) * 15, 600LL * 1516);
    ForEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        EXPECT_EQ(Describe(static_cast<T>(WareValue[1]) / FromBits<T>(RatingDivisor)),
                  Describe(static_cast<T>(600)));
    });
}

TEST(WareTable, EveryOtherWareEarnsAFractionalAmountPerUnit)
{
    ForEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        using std::floor;
        for (std::size_t w = 0; w < WareValue.size(); ++w) {
            if (w == 1) {
                continue;
            }
            SCOPED_TRACE(std::string(WareNames[w]));
            EXPECT_NE(static_cast<long long>(WareValue[w]) * 15 % 1516, 0);
            const T perUnit = static_cast<T>(WareValue[w]) / FromBits<T>(RatingDivisor);
            EXPECT_NE(Describe(perUnit), Describe(floor(perUnit)));
        }
    });
}

} // namespace
