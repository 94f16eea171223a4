// The JSON writer: what it writes reads back as the same values, compact and indented, also for
// a record far longer than an answer; and it refuses to close a bracket that is not open.

#include "JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using nlohmann::json;

// A record with every kind of value, the strings among them needing escapes, and a long array.
void WriteRecord(calc::JsonWriter &writer)
{
    writer.beginObject().key("name").string("Pan-Galactic Tycoon");
    writer.key("escaped").string("a \"quote\", a \\ and a\ttab");
    writer.key("none").null().key("whole").number(300000).key("negative zero").number(-0.0);
    writer.key("fraction").number(66.64907651715039).key("huge").number(1e300);
    // A number again, as the new rating repeats the old, and then its negative.
    writer.key("again").number(66.64907651715039).key("negated").number(-66.64907651715039);
    writer.key("small").number(0.000125).key("small again").number(0.000125);
    writer.key("empty").beginObject().endObject().key("list").beginArray();
    for (int i = 0; i < 2000; ++i)
        writer.named(i, "GHEPT");
    writer.endArray().endObject();
}

TEST(JsonWriter, WritesWhatReadsBack)
{
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact" : "indented");
        std::string out = "before ";
        calc::JsonWriter writer(out, compact);
        WriteRecord(writer);
        ASSERT_EQ(out.rfind("before ", 0), 0u);
        // One line compact; indented, many, the last ended.
        EXPECT_EQ(out.find('\n') == std::string::npos, compact);
        EXPECT_EQ(out.back() == '\n', !compact);
        const json read = json::parse(out.substr(7));
        EXPECT_EQ(read["name"], "Pan-Galactic Tycoon");
        EXPECT_EQ(read["escaped"], "a \"quote\", a \\ and a\ttab");
        EXPECT_TRUE(read["none"].is_null());
        EXPECT_EQ(read["whole"], 300000);
        // Read back as an integer 0: the text keeps the sign.
        EXPECT_NE(out.find(std::string("\"negative zero\":") + (compact ? "" : " ") + "-0,"),
                  std::string::npos);
        EXPECT_EQ(read["fraction"].get<double>(), 66.64907651715039);
        EXPECT_EQ(read["huge"].get<double>(), 1e300);
        EXPECT_EQ(read["again"].get<double>(), 66.64907651715039);
        EXPECT_EQ(read["negated"].get<double>(), -66.64907651715039);
        EXPECT_EQ(read["small again"].get<double>(), 0.000125);
        EXPECT_NE(out.find(std::string("\"small again\":") + (compact ? "" : " ") + "0.000125,"),
                  std::string::npos);
        EXPECT_TRUE(read["empty"].empty());
        ASSERT_EQ(read["list"].size(), 2000u);
        EXPECT_EQ(read["list"][1999]["index"], 1999);
        EXPECT_EQ(read["list"][1999]["name"], "GHEPT");
        // Never an exponent, whatever the number.
        EXPECT_EQ(out.find("e+"), std::string::npos);
    }
}

// Indented, each member and element has its own line at two spaces a level, a space after each
// name, an empty object or array stays on its line, and a string holding brackets, commas,
// colons and escaped quotes is copied as it is; the record ends its line, a lone value does not.
TEST(JsonWriter, IndentsAsPeopleReadIt)
{
    std::string out;
    {
        calc::JsonWriter writer(out, false);
        writer.beginObject().key("text").string(R"(a "b": [c, {d}] \)");
        writer.key("empty").beginObject().endObject().key("none").beginArray().endArray();
        writer.key("list").beginArray().integer(1).beginObject().key("x").null().endObject();
        writer.endArray().endObject();
    }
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
    std::string lone;
    calc::JsonWriter(lone, false).string("a, b: c");
    EXPECT_EQ(lone, R"("a, b: c")");
}

// The shortest plain decimal that reads back, as the library finds it in general.
std::string ShortestFixed(double value)
{
    char text[400];
    return std::string(text,
                       std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr);
}

// The shortest plain decimal, as the library finds it: at the edges of a shortcut one might
// write (magnitudes of 1 and 2^52, the longest fractions, a tie between two shortest decimals,
// sums that are not the short decimal they look like) and over a sweep of short decimals and of
// doubles at random.
TEST(JsonWriter, WritesTheShortestDecimal)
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
        ASSERT_EQ(out, ShortestFixed(value)) << "for " << ShortestFixed(value);
    }
}

TEST(JsonWriter, RefusesToCloseABracketNotOpen)
{
    std::string out;
    calc::JsonWriter writer(out, true);
    for (int depth = 0; depth < 8; ++depth)
        writer.beginArray();
    for (int depth = 0; depth < 8; ++depth)
        writer.endArray();
    EXPECT_EQ(out, std::string(8, '[') + std::string(8, ']'));
    EXPECT_THROW(writer.endArray(), std::logic_error);
    EXPECT_THROW(writer.endObject(), std::logic_error);
}

} // namespace
