#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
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

// A whole number of points, as most ratings are, goes straight to its digits, which is what
// the shortest text comes to for every whole double under 2^53 (but -0). Tested by a round trip
// through a 64-bit integer, which unlike std::trunc is not a call of the C library.
bool IsSmallWhole(double value)
{
    return std::fabs(value) < 0x1p53 &&
           value == static_cast<double>(static_cast<std::int64_t>(value)) &&
           !(value == 0 && std::signbit(value));
}

char *WriteWhole(char *at, double value)
{
    return std::to_chars(at, at + MostNumberCharacters, static_cast<std::int64_t>(value)).ptr;
}

// Exact arithmetic on a double's significand times a power of ten (below 2^110).
__extension__ using TWide = unsigned __int128;

// A number of at least 1 and below 2^53 with a fraction, as ratings with a fraction are: the
// shortest decimal that reads back, found in integers. The double is m / 2^f exactly; for each
// count of decimals k the nearest decimal of k places is n / 10^k with n = m * 10^k / 2^f
// rounded (half to even, as the library's search breaks a tie), and it reads back when it lies
// within half a step of the double (on the step's edge only when m is even, as reading rounds
// to even). The first such k is the shortest. The library's general search took some 500
// instructions a number; this, about a tenth of that for a rating's few decimals.
char *WriteShortFraction(char *at, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int power = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    if (power < 0 || power > 52)
        return nullptr;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int f = 52 - power;
    const TWide step = TWide{1} << f, half = step >> 1;
    std::uint64_t ten = 1; // 10^k
    for (int k = 1; k <= 17; ++k) {
        ten *= 10;
        const TWide scaled = TWide{m} * ten;
        auto n = static_cast<std::uint64_t>(scaled >> f);
        const TWide rest = scaled & (step - 1);
        if (rest > half || (rest == half && (n & 1) != 0))
            ++n;
        const TWide distance = rest > half ? step - rest : rest; // in 10^-k / 2^f
        if (2 * distance > ten || (2 * distance == ten && (m & 1) != 0))
            continue;
        if (value < 0)
            *at++ = '-';
        char *const end = std::to_chars(at, at + MostNumberCharacters, n).ptr;
        // The point before the last k digits; n has more, as the number is at least 1.
        std::memmove(end - k + 1, end - k, static_cast<std::size_t>(k));
        end[-k] = '.';
        return end + 1;
    }
    return nullptr;
}

// A number that is not a small whole one.
char *WriteFraction(char *at, double value)
{
    if (char *const end = WriteShortFraction(at, value))
        return end;
    // The shortest text that reads back exactly, and unlike printf never a locale's decimal
    // comma. Where that is an exponent ("3e+05"), fixed without a precision is the shortest
    // plain one; it is tried second because it takes twice as long.
    char *end = std::to_chars(at, at + MostNumberCharacters, value).ptr;
    // to_chars gives the shorter of the two forms, the fixed one on a tie. With a whole part
    // and a fraction, as most ratings have, the fixed form is the digits and a point, shorter
    // than the same with an exponent: no need to look for one.
    if (std::fabs(value) >= 1 && std::fabs(value) < 0x1p53)
        return end;
    if (std::find(at, end, 'e') != end)
        end = std::to_chars(at, at + MostNumberCharacters, value, std::chars_format::fixed).ptr;
    return end;
}

char *WriteNumber(char *at, double value)
{
    return IsSmallWhole(value) ? WriteWhole(at, value) : WriteFraction(at, value);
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
    char *at = Reserve(text.size());
    std::memcpy(at, text.data(), text.size());
    At = at + text.size();
}

char *TJsonWriter::NewLine(char *at) const
{
    static_assert(1 + 1 + 2 * MaxDepth + 20 <= SeparatorRoom);
    *at++ = '\n';
    return std::fill_n(at, Depth * 2, ' ');
}

void TJsonWriter::Refuse(const char *why)
{
    throw std::logic_error(why);
}

TJsonWriter &TJsonWriter::Key(std::string_view name)
{
    if (name.size() > sizeof Room / 4)
        Refuse("JSON member name longer than the writer's room");
    char *at = Separate(name.size() + 4);
    *at = '"';
    std::memcpy(at + 1, name.data(), name.size());
    return AfterName(at + 1 + name.size());
}

TJsonWriter &TJsonWriter::String(std::string_view text)
{
    if (IsPlain(text))
        return PlainString(text);
    At = BeforeValue(0);
    Put(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Done(At);
}

TJsonWriter &TJsonWriter::LongPlainString(std::string_view text)
{
    char *at = BeforeValue(1);
    *at = '"';
    At = at + 1;
    Put(text);
    at = Reserve(1);
    *at = '"';
    return Done(at + 1);
}

TJsonWriter &TJsonWriter::Number(double value)
{
    static_assert(sizeof LastNumberText <= MostNumberCharacters);
    char *at = BeforeValue(MostNumberCharacters);
    if (IsSmallWhole(value))
        return Done(WriteWhole(at, value));
    // The same bits, not the same value: 0 and -0 are written apart. The room reserved holds
    // the whole of the remembered text, which is copied by its known size.
    if (LastNumberSize > 0 &&
        std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(LastNumber)) {
        std::memcpy(at, LastNumberText, sizeof LastNumberText);
        return Done(at + LastNumberSize);
    }
    char *const end = WriteFraction(at, value);
    const auto size = static_cast<std::size_t>(end - at);
    if (size <= sizeof LastNumberText) {
        LastNumber = value;
        LastNumberSize = size;
        std::memcpy(LastNumberText, at, sizeof LastNumberText);
    }
    return Done(end);
}

TJsonWriter &TJsonWriter::Null()
{
    char *at = BeforeValue(4);
    return Done(std::copy_n("null", 4, at));
}

TJsonWriter &TJsonWriter::Named(std::int32_t index, std::string_view name)
{
    // The piece has room for the name after the rest, with an index of ten digits.
    if (Compact && index >= 0 && name.size() + 30 <= sizeof TNamedJson::Compact)
        return Named(MakeNamedJson(index, name));
    return BeginObject().Key("index").Integer(index).Key("name").PlainString(name).EndObject();
}

void AppendNumber(std::string &out, double value)
{
    char buffer[MostNumberCharacters];
    out.append(buffer, WriteNumber(buffer, value));
}

} // namespace calc
