/*
 * Checks how a spin field's text becomes a number, first against tables of chosen texts and then
 * against the reference parser on seeded random ones. The tables fix the reading itself, the
 * looser question of integer form, and the fallback to a minimum. The random test covers
 * combinations the tables leave out, and its generator is weighted so that accepted and rejected
 * texts are both frequent.
 */
#include "SpinValue.h"
#include "SpinReference.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace
{

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::optional<std::int32_t> kNone = std::nullopt;

// An expected value of kNone means the text must be rejected. The text is a view with its own
// length, so a row can hold a NUL byte.
struct Case {
    const char *name;
    std::string_view text;
    std::optional<std::int32_t> expected;
};

void checkAll(std::span<const Case> cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": \"" + std::string(c.text) + "\"");
        // EXPECT rather than ASSERT, so a failing row does not hide the rows after it.
        EXPECT_EQ(spin::parseSpinText(c.text), c.expected);
    }
}

// Leading zeros neither switch to octal (012 is 12, not 10) nor count toward a length limit, so a
// long run of them before 42 still reads as 42.
TEST(parseSpinText, Decimal)
{
    constexpr Case cases[] = {
        {"zero", "0", 0},
        {"one digit", "7", 7},
        {"several digits", "15000", 15000},
        {"nine digits", "999999999", 999999999},
        {"ten digits", "1000000000", 1000000000},
        {"leading zero", "012", 12},
        {"many leading zeros", "0000000000000000000042", 42},
        {"all zeros", "0000", 0},
    };
    checkAll(cases);
}

TEST(parseSpinText, Signs)
{
    constexpr Case cases[] = {
        {"plus", "+5", 5},
        {"minus", "-5", -5},
        {"minus zero", "-0", 0},
        {"plus zero", "+0", 0},
        {"minus with leading zeros", "-007", -7},
        {"lone plus", "+", kNone},
        {"lone minus", "-", kNone},
        {"two signs", "+-1", kNone},
        {"double minus", "--1", kNone},
        {"sign after digits", "5-", kNone},
        {"space between sign and digits", "- 5", kNone},
    };
    checkAll(cases);
}

// The range is lopsided: 2147483648 is accepted only behind a minus. The eleven-digit row catches
// 32-bit wraparound, since 10000000000 modulo 2^32 is 1410065408, which would pass for a valid
// reading.
TEST(parseSpinText, RangeEdges)
{
    constexpr Case cases[] = {
        {"largest", "2147483647", kMax},
        {"largest with plus", "+2147483647", kMax},
        {"one past largest", "2147483648", kNone},
        {"smallest", "-2147483648", kMin},
        {"one past smallest", "-2147483649", kNone},
        {"largest behind zeros", "0002147483647", kMax},
        {"smallest behind zeros", "-0002147483648", kMin},
        {"eleven digits", "10000000000", kNone},
        {"far out of range", "99999999999999999999999", kNone},
    };
    checkAll(cases);
}

// Hex digits give the 32 bits themselves, so x80000000 is 2147483648 - 4294967296 = -2147483648.
// Unlike decimal, the limit is on digits written, not on value: $0FFFFFFFF would fit in 32 bits
// but has nine digits and is rejected.
TEST(parseSpinText, HexPrefixesAndWidths)
{
    constexpr Case cases[] = {
        {"dollar", "$10", 0x10},
        {"small x", "x10", 0x10},
        {"capital X", "X10", 0x10},
        {"0x", "0x10", 0x10},
        {"0X", "0X10", 0x10},
        {"lower case digits", "$ff", 0xFF},
        {"upper case digits", "$FF", 0xFF},
        {"mixed case digits", "x1aBc", 0x1ABC},
        {"one digit", "$a", 0xA},
        {"zero", "0x0", 0},
        {"eight digits", "$12345678", 0x12345678},
        {"largest positive", "x7FFFFFFF", kMax},
        {"top bit is the sign", "x80000000", kMin},
        {"all ones", "$FFFFFFFF", -1},
        {"eight digits with leading zeros", "0x00000001", 1},
        {"nine digits", "$123456789", kNone},
        {"nine digits with a leading zero", "$0FFFFFFFF", kNone},
        {"nine zeros", "x000000000", kNone},
    };
    checkAll(cases);
}

TEST(parseSpinText, Rejects)
{
    // The single bytes after the dollar are the neighbours of the digit and letter ranges, where
    // an off-by-one comparison would let them in. The byte 0xC1 is 'A' (0x41) with the top bit
    // set, which a seven-bit mask would take for a digit. The NUL row passes its length, because a
    // view made from the bare literal would end at the NUL and read as a valid 5.
    constexpr Case cases[] = {
        {"empty", "", kNone},
        {"decimal point", "1.5", kNone},
        {"decimal comma", "1,5", kNone},
        {"trailing point", "1.", kNone},
        {"leading point", ".5", kNone},
        {"letters", "abc", kNone},
        {"hex digits without prefix", "ff", kNone},
        {"digit then letter", "12a", kNone},
        {"dollar alone", "$", kNone},
        {"x alone", "x", kNone},
        {"0x alone", "0x", kNone},
        {"plus before dollar", "+$10", kNone},
        {"minus before x", "-x10", kNone},
        {"minus before 0x", "-0x10", kNone},
        {"two prefixes", "0x$1", kNone},
        {"two zeros before x", "00x1", kNone},
        {"digit before x", "1x1", kNone},
        {"hex with sign after prefix", "$-1", kNone},
        {"non-hex after prefix", "$1g", kNone},
        {"the byte before the digits after prefix", "$/", kNone},
        {"the byte after the digits after prefix", "$:", kNone},
        {"the byte before A after prefix", "$@", kNone},
        {"G after prefix", "$G", kNone},
        {"the byte before a after prefix", "$`", kNone},
        {"a byte above ASCII after prefix", "$\xc1", kNone},
        {"hex fraction", "$1.5", kNone},
        {"tab before digits", "\t5", kNone},
        {"embedded NUL", std::string_view("5\0", 2), kNone},
    };
    checkAll(cases);
}

// Spaces are skipped only at the very start, before any sign or prefix; anywhere else one space
// rejects the whole text.
TEST(parseSpinText, LeadingAndTrailingSpaces)
{
    constexpr Case cases[] = {
        {"only a space", " ", kNone},
        {"only spaces", "     ", kNone},
        {"space before digits", " 5", 5},
        {"spaces before digits", "   42", 42},
        {"spaces before sign", "  -5", -5},
        {"spaces before dollar", "  $ff", 0xFF},
        {"spaces before 0x", " 0x1F", 0x1F},
        {"trailing space", "5 ", kNone},
        {"trailing space after hex", "$ff ", kNone},
        {"space inside digits", "1 2", kNone},
        {"space after prefix", "$ 1", kNone},
        {"space after sign", "+ 1", kNone},
        {"spaces around", " 5 ", kNone},
    };
    checkAll(cases);
}

// A text written as an integer, whether or not 32 bits hold it: the command line tells a number
// out of range from a text that is no number by it.
TEST(HasIntegerForm, IntegersOfAnyWidthOnly)
{
    struct FormCase {
        const char *name;
        std::string_view text;
        bool integer;
    };
    // The rows past 32 bits and the nine hex digits are where this answer parts from
    // parseSpinText, which gives no value for them.
    constexpr FormCase cases[] = {
        {"digits", "15000", true},
        {"past 32 bits", "99999999999", true},
        {"negative past 32 bits", "-99999999999", true},
        {"a plus", "+5", true},
        {"spaces before", "  7", true},
        {"nine hex digits", "$123456789", true},
        {"hex after 0X", "0XfF", true},
        {"hex after x", "x1", true},
        {"a prefix alone", "0x", false},
        {"a dollar alone", "$", false},
        {"a sign alone", "-", false},
        {"empty", "", false},
        {"a fraction", "1.5", false},
        {"a space after", "5 ", false},
        {"a sign before hex", "-x10", false},
        {"not a hex digit", "$1g", false},
        {"hex digits without prefix", "ff", false},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spin::hasIntegerForm(c.text), c.integer);
    }
}

TEST(SpinValue, RejectedTextGivesTheMinimum)
{
    // Each text fails for its own reason: nothing at all, only a space, a sign without digits, a
    // separator, a trailing space, and one past the largest value.
    constexpr std::array<std::string_view, 6> rejected = {"", " ", "-", "1,5", "5 ", "2147483648"};
    // Two minimums, so a fallback that ignored its argument would fail for one of them.
    for (const std::int32_t minimum : {0, 1}) {
        for (const std::string_view text : rejected) {
            SCOPED_TRACE("minimum " + std::to_string(minimum) + ", \"" + std::string(text) + "\"");
            EXPECT_EQ(spin::spinValue(text, minimum), minimum);
        }
    }
}

// The minimum replaces only unreadable text and is no lower bound: -5 with a minimum of 1 stays
// -5.
TEST(SpinValue, IntegerIsUsedUnclamped)
{
    struct ValueCase {
        const char *name;
        std::string_view text;
        std::int32_t minimum;
        std::int32_t expected;
    };
    constexpr ValueCase cases[] = {
        {"above any maximum", "99999", 1, 99999}, {"below the minimum", "-5", 1, -5},
        {"below a zero minimum", "-5", 0, -5},    {"the minimum itself", "1", 1, 1},
        {"zero with minimum one", "0", 1, 0},     {"pasted hex", "$FFFFFFFF", 0, -1},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spin::spinValue(c.text, c.minimum), c.expected);
    }
}

// Texts either drawn freely from the characters that matter, or assembled from the pieces of
// the rule (spaces, sign, prefix, digit run, stray tail), so that both rejects and the narrow
// accepted forms turn up often.
std::string randomText(std::mt19937 &random)
{
    constexpr std::string_view alphabet = " +-0123456789abcdefABCDEFxX$.,";
    constexpr std::string_view digits = "0123456789abcdefABCDEF";
    // Repeated empty entries are weights: three in eight texts get no prefix, and below, half get
    // no sign.
    constexpr std::array<std::string_view, 8> prefixes = {"", "", "", "$", "x", "X", "0x", "0X"};
    constexpr std::array<std::string_view, 4> signs = {"", "", "+", "-"};
    // Draws from 0 to count - 1, so count must not be 0, where the subtraction would wrap. The
    // generator is captured by reference so that each draw advances it.
    auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };

    std::string text;
    if (pick(2) == 0) {
        // From 0 to 13 characters, so the empty text turns up too.
        for (std::size_t n = pick(14); n > 0; --n)
            text += alphabet[pick(alphabet.size())];
        return text;
    }
    text.append(pick(4) == 0 ? pick(3) : 0, ' ');
    // Sign and prefix are drawn independently, so forms such as -0x10, which must be rejected,
    // also occur.
    text += signs[pick(signs.size())];
    const std::string_view prefix = prefixes[pick(prefixes.size())];
    text += prefix;
    // Decimal digits mostly, so the 32-bit edges are reached; hex digits after a prefix.
    const std::size_t digitChoices = prefix.empty() && pick(8) != 0 ? 10 : digits.size();
    // Up to 12 digits, enough to pass both the eight-digit hex limit and the ten digits of the
    // decimal edges.
    for (std::size_t n = pick(13); n > 0; --n)
        text += digits[pick(digitChoices)];
    // One text in six gets a tail, which may itself be a digit and leave the text valid.
    if (pick(6) == 0)
        text += alphabet[pick(alphabet.size())];
    return text;
}

TEST(parseSpinText, AgreesWithPlainReadingOnRandomTexts)
{
    // The fixed seed makes a failure repeatable with the same standard library; another library's
    // distribution may turn the same engine output into different texts.
    std::mt19937 random(20240611);
    int accepted = 0;
    int rejected = 0;
    constexpr int kCases = 300000;
    for (int i = 0; i < kCases; ++i) {
        const std::string text = randomText(random);
        const auto expected = spin::reference::parseSpinText(text);
        ASSERT_EQ(spin::parseSpinText(text), expected) << "text \"" << text << "\"";
        // This holds one way only: 2147483648 has integer form but no reading, so nothing is asked
        // of rejected texts.
        if (expected) {
            ASSERT_TRUE(spin::hasIntegerForm(text)) << "text \"" << text << "\"";
        }
        ++(expected ? accepted : rejected);
    }
    // Both outcomes must be common, or the comparison would say little about one of them.
    EXPECT_GT(accepted, kCases / 10);
    EXPECT_GT(rejected, kCases / 10);
}

} // namespace
