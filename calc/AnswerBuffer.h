#pragma once

// An answer gathered in a room on the stack and added to the output in one piece. A batch writes
// millions of answers of a dozen or more pieces each: appended to the output's string one by
// one, each with its test of the string's room and a call of the library's copy, the pieces of a
// text answer took 1,070 instructions, here 560 (callgrind on pondrel-calc's batch).

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace calc
{

class TAnswerBuffer
{
public:
    // What is gathered goes to out when the buffer ends or is flushed: out must not be written
    // to meanwhile.
    explicit TAnswerBuffer(std::string &out) : Out(out) {}
    ~TAnswerBuffer() { Flush(); }
    TAnswerBuffer(const TAnswerBuffer &) = delete;
    TAnswerBuffer &operator=(const TAnswerBuffer &) = delete;

    // A text written in the program: copied by its known size, without a call.
    template <std::size_t Size> TAnswerBuffer &Literal(const char (&text)[Size])
    {
        static_assert(Size <= sizeof Start / 4);
        At = std::copy_n(text, Size - 1, Reserve(Size));
        return *this;
    }
    TAnswerBuffer &Char(char c)
    {
        char *at = Reserve(1);
        *at = c;
        At = at + 1;
        return *this;
    }
    // Any text, however long.
    TAnswerBuffer &Text(std::string_view text)
    {
        if (text.size() > Free()) {
            Flush();
            if (text.size() > Free()) {
                Out.append(text);
                return *this;
            }
        }
        char *const at = At;
        std::memcpy(at, text.data(), text.size());
        At = at + text.size();
        return *this;
    }
    TAnswerBuffer &Integer(std::int64_t value)
    {
        char *at = Reserve(MostIntegerCharacters);
        At = std::to_chars(at, at + MostIntegerCharacters, value).ptr;
        return *this;
    }
    // Room for size more characters at the returned place, for a writer that then gives the
    // end of what it wrote to Advance; size at most a quarter of the buffer.
    char *Reserve(std::size_t size)
    {
        if (size > Free())
            Flush();
        return At;
    }
    void Advance(char *end) { At = end; }
    void Flush()
    {
        Out.append(Start, At);
        At = Start;
    }

    static constexpr std::size_t MostIntegerCharacters = 20;

private:
    std::size_t Free() const { return static_cast<std::size_t>(std::end(Start) - At); }

    std::string &Out;
    // A batch answer fits whole.
    char Start[4096];
    char *At = Start;
};

} // namespace calc
