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
    for (std::size_t k = 0; k + 1 < rankBase.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        EXPECT_LT(rankBase[k], rankBase[k + 1]);
    }
}

TEST(RankTable, EachWidthReachesTheNextRowsBase)
{
    for (std::size_t k = 0; k < rankWidth.size(); ++k) {
        SCOPED_TRACE(std::string(rankNames[k]));
        EXPECT_EQ(rankWidth[k] + rankBase[k], static_cast<double>(rankBase[k + 1]));
    }
}

TEST(RankTable, LadderStartsAtZero)
{
    EXPECT_EQ(rankBase.front(), 0);
}

TEST(RankTable, CapIsWhereTheTopRankWouldRoundToAHundredPercent)
{
    // 99.5 % of the top rank: from there its progress would carry into a rank with no name.
    const std::size_t top = rankCount - 1;
    EXPECT_EQ(ratingCap, rankBase[top] + rankWidth[top] * 995 / 1000);
    EXPECT_LT(ratingCap, static_cast<double>(rankBase[rankCount]));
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
    check(rankNames, "ranks");
    check(wareNames, "wares");
    check(raceNames, "races");
    EXPECT_EQ(rankNames.size(), 30u);
    EXPECT_EQ(wareNames.size(), 13u);
    EXPECT_EQ(raceNames.size(), 5u);
}

TEST(raceBuys, EveryEntryIsAZeroOrOneFactor)
{
    for (std::size_t c = 0; c < raceBuys.size(); ++c) {
        for (std::size_t w = 0; w < raceBuys[c].size(); ++w) {
            SCOPED_TRACE(std::string(raceNames[c]) + " / " + std::string(wareNames[w]));
            EXPECT_TRUE(raceBuys[c][w] == 0 || raceBuys[c][w] == 1) << raceBuys[c][w];
        }
    }
}

TEST(raceBuys, WaresRewardedPerRace)
{
    // Counts per race catch a slipped entry in the matrix; the names pin the rarer rows.
    const struct {
        const char *race;
        int rewarded;
    } cases[] = {{"Argon", 4}, {"Boron", 2}, {"Paranid", 4}, {"Split", 1}, {"Teladi", 9}};
    for (std::size_t c = 0; c < raceBuys.size(); ++c) {
        SCOPED_TRACE(cases[c].race);
        ASSERT_EQ(raceNames[c], cases[c].race);
        int rewarded = 0;
        for (const auto buys : raceBuys[c]) {
            rewarded += buys;
        }
        EXPECT_EQ(rewarded, cases[c].rewarded);
    }
}

TEST(raceBuys, SomeWaresEarnFromNoRace)
{
    const struct {
        const char *ware;
        int races;
    } cases[] = {{"1MW Shield", 0}, {"AIRE", 0}, {"BIRE", 0}, {"125MW Shield", 4}, {"GHEPT", 4}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.ware);
        std::size_t w = 0;
        while (w < wareNames.size() && wareNames[w] != tc.ware) {
            ++w;
        }
        ASSERT_LT(w, wareNames.size());
        int races = 0;
        for (const auto &row : raceBuys) {
            races += row[w];
        }
        EXPECT_EQ(races, tc.races);
    }
}

TEST(ratingDivisor, IsTheNearestExtendedValueTo1516Over15)
{
    // In whole numbers: 1516 / 15 * 2^57 = 101 * 2^57 + 2^57 / 15, rounded to the nearest integer
    // (15 is odd, so there is no tie). The significand must fill all 64 bits.
    constexpr std::uint64_t scale = std::uint64_t{1} << 57;
    std::uint64_t nearest = 101 * scale + scale / 15;
    if (2 * (scale % 15) > 15) {
        ++nearest;
    }
    EXPECT_EQ(ratingDivisor.exponent, -57);
    EXPECT_EQ(ratingDivisor.significand, nearest);
    EXPECT_EQ(ratingDivisor.significand >> 63, 1u);
}

using extended_testing::describe;
using extended_testing::forEachExtendedType;
using rating::detail::fromBits;

TEST(ratingDivisor, DividingTheWholeNumbersGivesIt)
{
    forEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        EXPECT_EQ(describe(static_cast<T>(1516) / static_cast<T>(15)),
                  describe(fromBits<T>(ratingDivisor)));
    });
}

TEST(ratingDivisor, HoldsAValueThatNoDoubleCanHold)
{
    forEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        const T divisor = fromBits<T>(ratingDivisor);
        // 1516/15 = 101.0666... = 0x65.111...; the double keeps 53 of the 64 bits.
        EXPECT_EQ(static_cast<double>(divisor), 0x1.9444444444444p+6);
        EXPECT_NE(describe(static_cast<T>(static_cast<double>(divisor))), describe(divisor));
    });
}

TEST(WareTable, FiveMwShieldEarnsExactlySixHundredPerUnit)
{
    ASSERT_EQ(wareNames[1], "5MW Shield");
    // In whole numbers first, then through the very divisor the calculation uses.
    EXPECT_EQ(static_cast<long long>(wareValue[1]) * 15, 600LL * 1516);
    forEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        EXPECT_EQ(describe(static_cast<T>(wareValue[1]) / fromBits<T>(ratingDivisor)),
                  describe(static_cast<T>(600)));
    });
}

TEST(WareTable, EveryOtherWareEarnsAFractionalAmountPerUnit)
{
    forEachExtendedType([](auto type) {
        using T = typename decltype(type)::Type;
        using std::floor;
        for (std::size_t w = 0; w < wareValue.size(); ++w) {
            if (w == 1) {
                continue;
            }
            SCOPED_TRACE(std::string(wareNames[w]));
            EXPECT_NE(static_cast<long long>(wareValue[w]) * 15 % 1516, 0);
            const T perUnit = static_cast<T>(wareValue[w]) / fromBits<T>(ratingDivisor);
            EXPECT_NE(describe(perUnit), describe(floor(perUnit)));
        }
    });
}

} // namespace
