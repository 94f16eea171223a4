#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace calc
{

namespace
{

// The longest number AppendNumber writes: the digits of the largest double in full.
constexpr std::size_t MostNumberCharacters = 400;

char *WriteNumber(char *at, double value)
{
    // A whole number of points, as most ratings are, goes straight to its digits, which is what
    // the shortest text below comes to for every whole double under 2^53 (but -0).
    if (std::fabs(value) < 0x1p53 && value == std::trunc(value) &&
        !(value == 0 && std::signbit(value)))
        return std::to_chars(at, at + MostNumberCharacters, static_cast<std::int64_t>(value)).ptr;
    // The shortest text that reads back exactly, and unlike printf never a locale's decimal
    // comma. Where that is an exponent ("3e+05"), fixed without a precision is the shortest
    // plain one; it is tried second because it takes twice as long.
    char *end = std::to_chars(at, at + MostNumberCharacters, value).ptr;
    if (std::find(at, end, 'e') != end)
        end = std::to_chars(at, at + MostNumberCharacters, value, std::chars_format::fixed).ptr;
    return end;
}

bool IsPlain(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

} // namespace

TJsonWriter::TJsonWriter(std::string &out, bool compact) : Out(out), Compact(compact) {}

void TJsonWriter::Flush()
{
    Out.append(Room, At);
    At = Room;
}

void TJsonWriter::Put(std::string_view text)
{
    if (text.size() > sizeof Room) {
        Flush();
        Out.append(text);
        return;
    }
    Reserve(text.size());
    std::memcpy(At, text.data(), text.size());
    At += text.size();
}

void TJsonWriter::NewLine()
{
    static_assert(1 + 1 + 2 * MaxDepth + 20 <= SeparatorRoom);
    Put('\n');
    At = std::fill_n(At, Depth * 2, ' ');
}

void TJsonWriter::Refuse(const char *why)
{
    throw std::logic_error(why);
}

TJsonWriter &TJsonWriter::Key(std::string_view name)
{
    BeforeValue();
    Reserve(name.size() + 4);
    Put('"');
    Put(name);
    return AfterName();
}

TJsonWriter &TJsonWriter::String(std::string_view text)
{
    if (IsPlain(text))
        return PlainString(text);
    BeforeValue();
    Put(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Done();
}

TJsonWriter &TJsonWriter::Number(double value)
{
    BeforeValue();
    Reserve(MostNumberCharacters);
    At = WriteNumber(At, value);
    return Done();
}

TJsonWriter &TJsonWriter::Null()
{
    BeforeValue();
    Put("null");
    return Done();
}

TJsonWriter &TJsonWriter::Named(std::int32_t index, std::string_view name)
{
    if (!Compact)
        return BeginObject().Key("index").Integer(index).Key("name").PlainString(name).EndObject();
    // A batch writes four an answer: as one piece.
    BeforeValue();
    Reserve(name.size() + 32);
    Put(R"({"index":)");
    At = std::to_chars(At, std::end(Room), index).ptr;
    Put(R"(,"name":")");
    Put(name);
    Put(R"("})");
    return Done();
}

void AppendNumber(std::string &out, double value)
{
    char buffer[MostNumberCharacters];
    out.append(buffer, WriteNumber(buffer, value));
}

} // namespace calc
