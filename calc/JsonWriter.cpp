#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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

// Exact arithmetic on a double's significand times a power of ten (below 2^110), where the
// compiler has a 128-bit integer (GCC and Clang on 64-bit processors, MinGW-w64 too); elsewhere
// every number takes the library's search.
#ifdef __SIZEOF_INT128__
__extension__ using TWide = unsigned __int128;

// For f bits after the binary point, the fewest decimal places that tell apart every two
// doubles of that step (10^places at least 2^f), and 10^places.
struct TDecimalScale {
    int Places = 0;
    std::uint64_t Ten = 1;
};
constexpr auto PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();
// The decimals of the numbers players type, tried first.
constexpr int FewDecimals = 3;
constexpr auto DecimalScales = [] {
    std::array<TDecimalScale, 53> scales{};
    for (std::size_t f = 0; f < scales.size(); ++f)
        while (scales[f].Ten < std::uint64_t{1} << f) {
            scales[f].Ten *= 10;
            ++scales[f].Places;
        }
    return scales;
}();

// A number of at least 1 and below 2^53 with a fraction, as ratings with a fraction are: the
// shortest decimal that reads back, found in integers; nullptr for other numbers. The double
// is m / 2^f exactly. At the scale's places, the decimals that read back to it are the integers
// from lo to hi, those within half a step of it (on the step's edge only when m is even, as
// reading rounds a tie to even); digits are dropped from both while a decimal with fewer is
// still among them, and of those the one nearest the double is written (a tie to the even one),
// as the library's general search chooses, which took some 500 instructions a number.
char *WriteShortFraction(char *at, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int power = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    if (power < 0 || power > 51)
        return nullptr;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int f = 52 - power;
    const auto [places, ten] = DecimalScales[static_cast<std::size_t>(f)];
    // The double times 10^places times 2^f, and the edges of its reading twice that.
    const TWide exact = TWide{m} * ten;
    const TWide below = 2 * exact - ten, above = 2 * exact + ten;
    const TWide edgeBits = (TWide{1} << (f + 1)) - 1;
    const bool even = (m & 1) == 0;
    auto lo = static_cast<std::uint64_t>(below >> (f + 1));
    if (!(even && (below & edgeBits) == 0))
        ++lo;
    auto hi = static_cast<std::uint64_t>(above >> (f + 1));
    if (!even && (above & edgeBits) == 0)
        --hi;
    int decimals = places;
    std::uint64_t dropped = 1; // 10^(places - decimals)
    // A rating read with a few decimals has a dozen digits to drop: tried at once, first.
    if (places > FewDecimals) {
        const std::uint64_t many = PowersOfTen[static_cast<std::size_t>(places - FewDecimals)];
        if ((lo + many - 1) / many <= hi / many) {
            lo = (lo + many - 1) / many;
            hi /= many;
            decimals = FewDecimals;
            dropped = many;
        }
    }
    while ((lo + 9) / 10 <= hi / 10) {
        lo = (lo + 9) / 10;
        hi /= 10;
        --decimals;
        dropped *= 10;
    }
    // The nearest decimal of so many places: the double's own digits divided by what was
    // dropped, rounded by the rest (and the bits after the digits).
    const auto digits = static_cast<std::uint64_t>(exact >> f);
    std::uint64_t n = digits / dropped;
    const TWide twiceRest = ((TWide{digits % dropped} << f) | (exact & ((TWide{1} << f) - 1))) * 2;
    const TWide whole = TWide{dropped} << f;
    if (twiceRest > whole || (twiceRest == whole && (n & 1) != 0))
        ++n;
    if (decimals <= 0 || n < lo || n > hi)
        return nullptr;
    if (value < 0)
        *at++ = '-';
    const std::uint64_t unit = PowersOfTen[static_cast<std::size_t>(decimals)];
    at = std::to_chars(at, at + MostNumberCharacters, n / unit).ptr;
    *at++ = '.';
    // The fraction's digits, leading zeros too.
    std::uint64_t fraction = n % unit;
    for (int place = decimals - 1; place >= 0; --place) {
        at[place] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return at + decimals;
}
#else
char *WriteShortFraction(char *, double)
{
    return nullptr;
}
#endif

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

// Compact JSON indented by two spaces a level, with a space after each member's name; an empty
// object or array stays on its line.
void AppendIndented(std::string &out, std::string_view json)
{
    std::size_t depth = 0;
    const auto newLine = [&] {
        out += '\n';
        out.append(2 * depth, ' ');
    };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        switch (c) {
        case '"': {
            // A string whole, as it is: what is in it is no punctuation.
            std::size_t end = i + 1;
            while (end < json.size() && json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            out.append(json.substr(i, end + 1 - i));
            i = end;
            break;
        }
        case '{':
        case '[':
            out += c;
            if (i + 1 < json.size() && (json[i + 1] == '}' || json[i + 1] == ']')) {
                out += json[++i];
                break;
            }
            ++depth;
            newLine();
            break;
        case '}':
        case ']':
            --depth;
            newLine();
            out += c;
            break;
        case ',':
            out += c;
            newLine();
            break;
        case ':':
            out += ": ";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

TJsonWriter::TJsonWriter(std::string &out, bool compact) : Out(out), Compact(compact) {}

void TJsonWriter::Flush()
{
    (Compact ? Out : Pending).append(Room, At);
    At = Room;
}

void TJsonWriter::Finish()
{
    Flush();
    if (Compact || Pending.empty())
        return;
    AppendIndented(Out, Pending);
    // A record ends its line; a lone value does not.
    if (Pending.back() == '}' || Pending.back() == ']')
        Out += '\n';
    Pending.clear();
}

void TJsonWriter::Put(std::string_view text)
{
    if (text.size() > sizeof Room) {
        Flush();
        (Compact ? Out : Pending).append(text);
        return;
    }
    char *at = Reserve(text.size());
    std::memcpy(at, text.data(), text.size());
    At = at + text.size();
}

void TJsonWriter::Refuse(const char *why)
{
    throw std::logic_error(why);
}

TJsonWriter &TJsonWriter::Key(std::string_view name)
{
    if (name.size() > sizeof Room / 4)
        Refuse("JSON member name longer than the writer's room");
    char *at = Separate(name.size() + 3);
    *at = '"';
    at = std::copy_n(name.data(), name.size(), at + 1);
    at[0] = '"';
    at[1] = ':';
    At = at + 2;
    Comma = false;
    return *this;
}

TJsonWriter &TJsonWriter::String(std::string_view text)
{
    if (IsPlain(text))
        return PlainString(text);
    At = Separate(0);
    Put(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Done(At);
}

TJsonWriter &TJsonWriter::LongPlainString(std::string_view text)
{
    char *at = Separate(1);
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
    char *at = Separate(MostNumberCharacters);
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

TJsonWriter &TJsonWriter::Named(std::int32_t index, std::string_view name)
{
    // The piece has room for the name after the rest, with an index of ten digits.
    if (index >= 0 && name.size() + 30 <= sizeof TNamedJson::Text)
        return Named(MakeNamedJson(index, name));
    return BeginObject().Key("index").Integer(index).Key("name").PlainString(name).EndObject();
}

void AppendNumber(std::string &out, double value)
{
    char buffer[MostNumberCharacters];
    out.append(buffer, WriteNumber(buffer, value));
}

} // namespace calc
