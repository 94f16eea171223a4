#include "RememberedNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

TEST(RememberedNames, FindsWhatItKeptAndNothingElse)
{
    calc::TRememberedNames remembered;
    EXPECT_EQ(remembered.Find("adv priv"), -1); // nothing kept yet
    remembered.Remember("adv priv", 11);
    remembered.Remember("pan gal", 29);
    remembered.Remember("adv priv", 3); // kept already: the first index stays
    EXPECT_EQ(remembered.Find("adv priv"), 11);
    EXPECT_EQ(remembered.Find("pan gal"), 29);
    EXPECT_EQ(remembered.Size(), 2u);
    for (const char *other : {"adv pri", "adv privx", "adv prix", "dv priv", "", "pan gal "})
        EXPECT_EQ(remembered.Find(other), -1) << other;
}

TEST(RememberedNames, KeepsNoEmptyOrTooLongKey)
{
    calc::TRememberedNames remembered;
    const std::string longest(calc::TRememberedNames::MostKeySize, 'a');
    remembered.Remember("", 1);
    remembered.Remember(longest + "a", 2);
    remembered.Remember(longest, 3);
    EXPECT_EQ(remembered.Find(""), -1);
    EXPECT_EQ(remembered.Find(longest + "a"), -1);
    EXPECT_EQ(remembered.Find(longest), 3);
    EXPECT_EQ(remembered.Size(), 1u);
}

// A batch of ever new texts fills the table: past its most it keeps no more, and every key it
// kept, whatever the slot it probed to, is still found with its own index.
TEST(RememberedNames, StopsAddingWhenFull)
{
    calc::TRememberedNames remembered;
    const auto key = [](std::size_t i) { return "word " + std::to_string(i); };
    const std::size_t most = calc::TRememberedNames::Most;
    for (std::size_t i = 0; i < most + 500; ++i)
        remembered.Remember(key(i), static_cast<std::int32_t>(i % 100));
    EXPECT_EQ(remembered.Size(), most);
    for (std::size_t i = 0; i < most + 500; ++i) {
        const std::int32_t expected = i < most ? static_cast<std::int32_t>(i % 100) : -1;
        ASSERT_EQ(remembered.Find(key(i)), expected) << key(i);
    }
}

} // namespace
