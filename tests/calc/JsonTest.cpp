// JSON as the program writes it: what it writes reads back as the same values, compact and
// indented, also for a record far longer than an answer.

#include "Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace
{

using nlohmann::json;

// A record with every kind of value, the strings among them needing escapes, and a long array.
std::string record()
{
    std::string out;
    calc::AnswerText text(out);
    text.append(R"({"name":)");
    calc::appendJsonString(text, "Pan-Galactic Tycoon");
    text.append(R"(,"escaped":)");
    calc::appendJsonString(text, "a \"quote\", a \\ and a\ttab, \u0410 and a stray \xff");
    text.append(R"(,"none":null,"whole":)").appendNumber(300000);
    text.append(R"(,"negative zero":)").appendNumber(-0.0);
    text.append(R"(,"fraction":)").appendNumber(66.64907651715039);
    text.append(R"(,"huge":)").appendNumber(1e300);
    text.append(R"(,"negated":)").appendNumber(-66.64907651715039);
    text.append(R"(,"small":)").appendNumber(0.000125);
    text.append(R"(,"empty":{},"list":[)");
    for (int i = 0; i < 2000; ++i)
        calc::appendJsonName(text.append(i == 0 ? "" : ","), i, "GHEPT");
    text.append("]}");
    text.flush();
    return out;
}

TEST(Json, WritesWhatReadsBack)
{
    const std::string compact = record();
    for (const bool indented : {false, true}) {
        SCOPED_TRACE(indented ? "indented" : "compact");
        const std::string out = indented ? calc::indentedJson(compact) : compact;
        // One line compact; indented, many, the last ended.
        EXPECT_EQ(out.find('\n') == std::string::npos, !indented);
        EXPECT_EQ(out.back() == '\n', indented);
        const json read = json::parse(out);
        EXPECT_EQ(read["name"], "Pan-Galactic Tycoon");
        // Bytes that are not UTF-8 become U+FFFD: the record stays valid JSON.
        EXPECT_EQ(read["escaped"], "a \"quote\", a \\ and a\ttab, \u0410 and a stray \ufffd");
        EXPECT_TRUE(read["none"].is_null());
        EXPECT_EQ(read["whole"], 300000);
        // Read back as an integer 0: the text keeps the sign.
        EXPECT_NE(out.find(std::string("\"negative zero\":") + (indented ? " " : "") + "-0,"),
                  std::string::npos);
        EXPECT_EQ(read["fraction"].get<double>(), 66.64907651715039);
        EXPECT_EQ(read["huge"].get<double>(), 1e300);
        EXPECT_EQ(read["negated"].get<double>(), -66.64907651715039);
        EXPECT_NE(out.find(std::string("\"small\":") + (indented ? " " : "") + "0.000125,"),
                  std::string::npos);
        EXPECT_TRUE(read["empty"].empty());
        ASSERT_EQ(read["list"].size(), 2000u);
        EXPECT_EQ(read["list"][1999]["index"], 1999);
        EXPECT_EQ(read["list"][1999]["name"], "GHEPT");
        // Never an exponent, whatever the number.
        EXPECT_EQ(out.find("e+"), std::string::npos);
    }
}

TEST(Json, IndentsAsPeopleReadIt)
{
    const std::string out = calc::indentedJson(
        R"({"text":"a \"b\": [c, {d}] \\","empty":{},"none":[],"list":[1,{"x":null}]})");
    EXPECT_EQ(out, R"({
  "text": "a \"b\": [c, {d}] \\",
  "empty": {},
  "none": [],
  "list": [
    1,
    {
      "x": null
    }
  ]
}
)");
    EXPECT_EQ(calc::indentedJson(R"("a, b: c")"), R"("a, b: c")");
}

// The shortest plain decimal that reads back, as the library finds it in general.
std::string shortestFixed(double value)
{
    char text[400];
    return std::string(text,
                       std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr);
}

// The shortest plain decimal, as the library finds it: at the edges of a shortcut one might
// write (magnitudes of 1 and 2^52, the longest fractions, a tie between two shortest decimals,
// sums that are not the short decimal they look like) and over a sweep of short decimals and of
// doubles at random.
TEST(Json, WritesTheShortestDecimal)
{
    std::vector<double> values{29.3,
                               -29.3,
                               1.36,
                               1.005,
                               0.5,
                               0.999,
                               1.0009765625,
                               1 + 0x1p-52,
                               9.995,
                               0.1 + 0.2,
                               1.1 + 2.2,
                               0x1p40 - 0.5,
                               0x1p40 - 0.001,
                               0x1p40 + 0.5,
                               0x1p39 + 0.125,
                               1868405.4617414249,
                               524288.00048828125,
                               0x1p52 + 0.5,
                               0x1p53 - 1.5,
                               1 + 0x1p-52,
                               2 - 0x1p-52,
                               16738946.61065963,
                               123456789.001};
    for (std::int64_t i = 1; i < 200000; i += 7)
        for (const double scale : {10.0, 100.0, 1000.0, 10000.0})
            values.push_back(static_cast<double>(i) / scale);
    std::mt19937_64 random(23);
    for (int i = 0; i < 200000; ++i) {
        // Bits with an exponent between 2^-2 and 2^54, either sign.
        const std::uint64_t exponent = 1021 + random() % 56;
        values.push_back(std::bit_cast<double>((random() & 0x800fffffffffffffu) | exponent << 52));
    }
    for (const double value : values) {
        std::string out;
        calc::AnswerText(out).appendNumber(value);
        ASSERT_EQ(out, shortestFixed(value)) << "for " << shortestFixed(value);
    }
}

} // namespace
