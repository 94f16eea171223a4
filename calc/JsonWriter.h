#pragma once

// JSON written straight into a text as the answer is worked out, indented by two spaces or on
// one line (JSON Lines). Written by hand because a batch answers millions of requests: a tree of
// nlohmann values costs 22 to 30 times the writer for the JSON of one batch answer (5,400
// against 240 ns, medians on a shared two-core machine, build/bench/calc/batch_throughput),
// more than all the rest of the answer. nlohmann still escapes every string that needs it.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc
{

// A name of the game with its index as compact JSON, {"index":i,"name":"..."}, made once: a
// batch writes three to a dozen an answer, and copying each as one piece of known size took
// 210 (results) to 360 (plans) instructions an answer fewer than writing it (callgrind on
// pondrel-calc's batch).
struct TNamedJson {
    std::array<char, 48> Text{};
    std::size_t Size = 0;
};

// A name too long for the piece, or a negative index, is no constant: it does not compile.
constexpr TNamedJson MakeNamedJson(std::int32_t index, std::string_view name)
{
    TNamedJson named;
    const auto put = [&](std::string_view text) {
        for (const char c : text)
            named.Text.at(named.Size++) = c;
    };
    put(R"({"index":)");
    char digits[10];
    std::size_t count = 0;
    for (std::uint32_t rest = static_cast<std::uint32_t>(index); rest > 0 || count == 0; rest /= 10)
        digits[count++] = static_cast<char>('0' + rest % 10);
    if (index < 0)
        throw std::logic_error("a negative index");
    while (count > 0)
        named.Text.at(named.Size++) = digits[--count];
    put(R"(,"name":")");
    put(name);
    put(R"("})");
    return named;
}

// The pieces of a list of names, by index.
template <std::size_t Count>
constexpr std::array<TNamedJson, Count>
NamedJsonList(const std::array<std::string_view, Count> &names)
{
    std::array<TNamedJson, Count> list{};
    for (std::size_t i = 0; i < Count; ++i)
        list[i] = MakeNamedJson(static_cast<std::int32_t>(i), names[i]);
    return list;
}

class TJsonWriter
{
public:
    // compact: one line, no spaces; else two-space indents and a final newline. The text is
    // appended to out when the outermost bracket closes, or when the writer ends for a value
    // outside any bracket (compact text that outgrows the writer's room goes on before): out
    // must not be written to meanwhile.
    TJsonWriter(std::string &out, bool compact);
    ~TJsonWriter() { Finish(); }
    TJsonWriter(const TJsonWriter &) = delete;
    TJsonWriter &operator=(const TJsonWriter &) = delete;

    // Beyond MaxDepth brackets, or a bracket closed that is not open: std::logic_error.
    TJsonWriter &BeginObject() { return Open('{'); }
    TJsonWriter &EndObject() { return Close('}'); }
    TJsonWriter &BeginArray() { return Open('['); }
    TJsonWriter &EndArray() { return Close(']'); }
    // The member's name, one of the program's own: nothing in it to escape. Its value follows.
    TJsonWriter &Key(std::string_view name);
    // The same for a name written in the program: copied by its known size, which a batch's
    // thirty keys an answer notice.
    template <std::size_t Size> TJsonWriter &Key(const char (&name)[Size])
    {
        static_assert(Size + 3 <= sizeof Room / 4);
        char *at = Separate(Size + 2);
        *at = '"';
        at = std::copy_n(name, Size - 1, at + 1);
        at[0] = '"';
        at[1] = ':';
        At = at + 2;
        Comma = false;
        return *this;
    }

    // Any text, escaped as JSON needs it.
    TJsonWriter &String(std::string_view text);
    // A text known to need no escapes (the game's names, the program's own words and numbers).
    TJsonWriter &PlainString(std::string_view text)
    {
        if (text.size() > sizeof Room / 4)
            return LongPlainString(text);
        char *at = Separate(text.size() + 2);
        *at = '"';
        std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
        return Done(at + text.size() + 2);
    }
    TJsonWriter &Integer(std::int64_t value)
    {
        char *at = Separate(MostIntegerCharacters);
        return Done(std::to_chars(at, at + MostIntegerCharacters, value).ptr);
    }
    // Plain decimal, the shortest that reads back to the same double: never an exponent.
    TJsonWriter &Number(double value);
    TJsonWriter &Null()
    {
        char *at = Separate(4);
        return Done(std::copy_n("null", 4, at));
    }

    // {"index": i, "name": ...}, the name one of the game's.
    TJsonWriter &Named(std::int32_t index, std::string_view name);
    TJsonWriter &Named(const TNamedJson &named)
    {
        char *at = Separate(sizeof named.Text);
        std::memcpy(at, named.Text.data(), sizeof named.Text);
        return Done(at + named.Size);
    }

    // More than any answer nests.
    static constexpr int MaxDepth = 8;
    static constexpr std::size_t MostIntegerCharacters = 20;

private:
    // The text is written compact, and indented only as it leaves (Finish): the indent, the
    // line ends and their tests are no step of each member, which in a batch's JSON answer of
    // some forty steps took 180 instructions (callgrind on pondrel-calc's batch) and, with the
    // branches gone, a fifth of its processor time.
    //
    // The writer's place is kept in At between calls and in a local pointer within one, and
    // its members are read before the characters are stored: a character stored through a
    // pointer may, to the compiler, be any member, which it then reads again after each
    // character (and the processor, reading a member just after a store, was seen to stall).

    // An object or an array, by its bracket.
    TJsonWriter &Open(char bracket)
    {
        const int depth = Depth;
        if (depth == MaxDepth)
            Refuse("JSON nested deeper than TJsonWriter::MaxDepth");
        char *at = Separate(1);
        Depth = depth + 1;
        *at = bracket;
        At = at + 1;
        Comma = false;
        return *this;
    }
    TJsonWriter &Close(char bracket)
    {
        const int depth = Depth - 1;
        if (depth < 0)
            Refuse("JSON bracket closed that is not open");
        Depth = depth;
        char *at = Reserve(1);
        *at = bracket;
        Done(at + 1);
        if (depth == 0)
            Finish();
        return *this;
    }
    [[noreturn]] static void Refuse(const char *why);
    // Room for size more characters at the returned place; more than the writer holds goes on
    // first.
    char *Reserve(std::size_t size)
    {
        if (static_cast<std::size_t>(std::end(Room) - At) < size)
            Flush();
        return At;
    }
    // Before a member's name or a value: the comma after the one before, if any. Stored either
    // way and kept or written over, which is one step fewer than a test. Room for it and size
    // more characters.
    char *Separate(std::size_t size)
    {
        const bool comma = Comma;
        char *at = Reserve(size + 1);
        *at = ',';
        return at + comma;
    }
    // After a value that ends at end.
    TJsonWriter &Done(char *end)
    {
        At = end;
        Comma = true;
        return *this;
    }
    TJsonWriter &LongPlainString(std::string_view text);
    void Put(std::string_view text);
    // The text so far on its way: to out when compact, else kept to be indented whole.
    void Flush();
    // All of it to out.
    void Finish();

    std::string &Out;
    bool Compact;
    // A member or an element was written last: the next one comes after a comma.
    bool Comma = false;
    int Depth = 0;
    // Indented text, gathered whole before it is indented.
    std::string Pending;
    // The last number written that has a fraction, and its text: a record often repeats one
    // (the new rating is the old one when the sale earns nothing), and the shortest digits of
    // a double take about 250 instructions to find.
    double LastNumber = 0;
    std::size_t LastNumberSize = 0; // 0: none yet
    char LastNumberText[32];
    // A batch answer fits whole; the longest number (the largest double's 309 digits) too.
    char Room[2048];
    char *At = Room;
};

// The shortest plain decimal that reads back to the same double, as JSON and CSV write it.
void AppendNumber(std::string &out, double value);

} // namespace calc
