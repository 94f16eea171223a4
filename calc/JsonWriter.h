#pragma once

// JSON written straight into a text as the answer is worked out, indented by two spaces or on
// one line (JSON Lines). Written by hand because a batch answers millions of requests: a tree of
// nlohmann values costs 22 to 30 times the writer for the JSON of one batch answer (5,400
// against 240 ns, medians on a shared two-core machine, build/bench/calc/batch_throughput),
// more than all the rest of the answer. nlohmann still escapes every string that needs it.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace calc
{

class TJsonWriter
{
public:
    // compact: one line, no spaces; else two-space indents and a final newline. The text is
    // gathered in the writer and appended to out when the outermost bracket closes (or when it
    // grows past the writer's room): out must not be written to meanwhile.
    TJsonWriter(std::string &out, bool compact);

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
        // The room a separator keeps holds the name and an integer after it too.
        static_assert(2 + 2 * MaxDepth + Size + 3 + 20 <= SeparatorRoom);
        Separate();
        Put('"');
        At = std::copy_n(name, Size - 1, At);
        return AfterName();
    }

    // Any text, escaped as JSON needs it.
    TJsonWriter &String(std::string_view text);
    // A text known to need no escapes (the game's names, the program's own words and numbers).
    TJsonWriter &PlainString(std::string_view text)
    {
        BeforeValue();
        Reserve(text.size() + 2);
        Put('"');
        At = std::copy(text.begin(), text.end(), At);
        Put('"');
        return Done();
    }
    TJsonWriter &Integer(std::int64_t value)
    {
        BeforeValue();
        At = std::to_chars(At, std::end(Room), value).ptr;
        return Done();
    }
    // Plain decimal, the shortest that reads back to the same double: never an exponent.
    TJsonWriter &Number(double value);
    TJsonWriter &Null();

    // {"index": i, "name": ...}, the name one of the game's.
    TJsonWriter &Named(std::int32_t index, std::string_view name);

    // More than any answer nests; a fixed depth, so no allocation per answer.
    static constexpr int MaxDepth = 8;

private:
    // An object or an array, by its bracket.
    TJsonWriter &Open(char bracket)
    {
        if (Depth == MaxDepth)
            Refuse("JSON nested deeper than TJsonWriter::MaxDepth");
        BeforeValue();
        Put(bracket);
        Empty[Depth++] = true;
        return *this;
    }
    TJsonWriter &Close(char bracket)
    {
        if (Depth == 0)
            Refuse("JSON bracket closed that is not open");
        if (!Empty[--Depth] && !Compact)
            NewLine();
        Reserve(2);
        Put(bracket);
        if (Depth == 0 && !Compact)
            Put('\n');
        return Done();
    }
    [[noreturn]] static void Refuse(const char *why);
    // Room for size more characters at At; more than the writer holds goes to out first.
    void Reserve(std::size_t size)
    {
        if (static_cast<std::size_t>(std::end(Room) - At) < size)
            Flush();
    }
    void Flush();
    void Put(char c) { *At++ = c; }
    void Put(std::string_view text);
    // Nothing between a key and its value; else a comma, a line and the indent, as needed.
    void BeforeValue()
    {
        if (AfterKey)
            AfterKey = false;
        else
            Separate();
    }
    void Separate()
    {
        Reserve(SeparatorRoom);
        if (Depth == 0)
            return;
        if (!Empty[Depth - 1])
            Put(',');
        Empty[Depth - 1] = false;
        if (!Compact)
            NewLine();
    }
    // Room for the punctuation, the indent and an integer; longer texts reserve their own.
    static constexpr std::size_t SeparatorRoom = 64;
    void NewLine();
    // The end of a member's name.
    TJsonWriter &AfterName()
    {
        Put('"');
        Put(':');
        if (!Compact)
            Put(' ');
        AfterKey = true;
        return *this;
    }
    // After a value: at the outermost level, out is given back.
    TJsonWriter &Done()
    {
        if (Depth == 0)
            Flush();
        return *this;
    }

    std::string &Out;
    bool Compact;
    bool AfterKey = false;
    // A batch answer fits whole; the longest number (the largest double's 309 digits) too.
    char Room[2048];
    char *At = Room;
    // Per open object or array, nothing in it yet.
    bool Empty[MaxDepth] = {};
    int Depth = 0;
};

// The shortest plain decimal that reads back to the same double, as JSON and CSV write it.
void AppendNumber(std::string &out, double value);

} // namespace calc
