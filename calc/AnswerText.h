#pragma once

// An answer gathered in a buffer of its own and added to the output in one piece, rather than
// appended to the output's string piece by piece, a call of the library each: a batch's text
// answers take 16 % less processor time so, its JSON Lines 19 % less, and 6 to 10 % less again
// with its appends always inlined, which the compiler does not choose to do
// (bench/calc/batch_throughput's input, medians of seven runs taking turns with a build without).

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace calc
{

class AnswerText
{
public:
    // What is gathered goes to out when the buffer ends or is flushed: out must not be written
    // to meanwhile.
    explicit AnswerText(std::string &out) : out_(out) {}
    ~AnswerText() { flush(); }
    AnswerText(const AnswerText &) = delete;
    AnswerText &operator=(const AnswerText &) = delete;

    [[gnu::always_inline]] AnswerText &append(std::string_view text)
    {
        if (text.size() > room()) {
            flush();
            if (text.size() > room()) {
                out_.append(text);
                return *this;
            }
        }
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    [[gnu::always_inline]] AnswerText &append(char c)
    {
        if (room() == 0)
            flush();
        *at_++ = c;
        return *this;
    }
    AnswerText &appendInteger(std::int64_t value)
    {
        if (room() < 20)
            flush();
        at_ = std::to_chars(at_, std::end(buffer_), value).ptr;
        return *this;
    }
    // The shortest plain decimal that reads back to the same double, as JSON and CSV write it:
    // fixed without a precision, never an exponent, and unlike printf never a locale's decimal
    // comma. The largest double has 309 digits.
    AnswerText &appendNumber(double value)
    {
        // A whole number of points, as most ratings are, is its integer's digits, which is
        // what the shortest text of every whole double under 2^53 comes to (but -0): JSON
        // Lines 3 to 4 % less processor time (as above, eleven runs).
        if (std::fabs(value) < 0x1p53 &&
            value == static_cast<double>(static_cast<std::int64_t>(value)) &&
            !(value == 0 && std::signbit(value)))
            return appendInteger(static_cast<std::int64_t>(value));
        if (room() < 400)
            flush();
        at_ = std::to_chars(at_, std::end(buffer_), value, std::chars_format::fixed).ptr;
        return *this;
    }
    // All so far to the output.
    void flush();

private:
    std::size_t room() const { return static_cast<std::size_t>(std::end(buffer_) - at_); }

    std::string &out_;
    char buffer_[4096]; // a batch's answer fits whole
    char *at_ = buffer_;
};

} // namespace calc
