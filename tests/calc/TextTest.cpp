#include "Text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The letter-case-blind comparison: at every size and every place in a text, each pair of bytes
// must compare as the byte rule does. The bytes next to the capitals ('@', '[', '`', '{') and
// the ones above ASCII whose low seven bits are capitals (0xc1, 0xe1) are those a shortcut with
// the case bit alone would take as letters.
TEST(SameLetters, EveryPairOfBytesAtEveryPlaceAsTheByteRule)
{
    const auto byteRule = [](unsigned char x, unsigned char y) {
        return calc::asciiLower(static_cast<char>(x)) == calc::asciiLower(static_cast<char>(y));
    };
    for (std::size_t size = 1; size <= 17; ++size) {
        for (std::size_t place = 0; place < size; ++place) {
            std::string a(size, 'k'), b(size, 'K');
            for (int x = 0; x < 256; ++x) {
                for (int y = 0; y < 256; ++y) {
                    a[place] = static_cast<char>(x);
                    b[place] = static_cast<char>(y);
                    if (calc::sameLetters(a, b) != byteRule(x, y)) {
                        ADD_FAILURE() << "size " << size << ", place " << place << ": bytes " << x
                                      << " and " << y;
                        return;
                    }
                }
            }
        }
    }
}

TEST(SameLetters, TextsOfOtherSizesDiffer)
{
    EXPECT_TRUE(calc::sameLetters("", ""));
    EXPECT_FALSE(calc::sameLetters("argon", "argon "));
    EXPECT_FALSE(calc::sameLetters("", "a"));
    EXPECT_FALSE(calc::sameLetters("Advanced Privatee", "Advanced Privateer"));
}

} // namespace
