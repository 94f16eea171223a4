#pragma once

// JSON written straight into a text as the answer is worked out, indented by two spaces or on
// one line (JSON Lines). Written by hand because a batch answers millions of requests: a tree of
// nlohmann values took @@MEASURE@@; nlohmann still escapes every string that needs it.

#include "AnswerText.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc
{

class JsonWriter
{
public:
    // compact: one line, no spaces; else two-space indents, and a record (an object or an array
    // outside any other) ends its line. The text reaches out when the record closes, or when
    // the writer ends: out must not be written to meanwhile.
    JsonWriter(std::string &out, bool compact) : out_(out), compact_(compact) {}

    // A bracket closed that is not open: std::logic_error.
    JsonWriter &beginObject() { return open('{'); }
    JsonWriter &endObject() { return close('}'); }
    JsonWriter &beginArray() { return open('['); }
    JsonWriter &endArray() { return close(']'); }
    // The member's name, one of the program's own: nothing in it to escape. Its value follows.
    JsonWriter &key(std::string_view name);

    // Any text, escaped as JSON needs it.
    JsonWriter &string(std::string_view text);
    // A text known to need no escapes: the game's names and the program's own words.
    JsonWriter &plainString(std::string_view text);
    JsonWriter &integer(std::int64_t value);
    // Plain decimal, the shortest that reads back to the same double: never an exponent.
    JsonWriter &number(double value);
    JsonWriter &null();
    // {"index": i, "name": ...}, a name of the game: plain, as plainString takes it.
    JsonWriter &named(std::int64_t index, std::string_view name);

private:
    JsonWriter &open(char bracket);
    JsonWriter &close(char bracket);
    // Before a member or an element: the comma after the one before, and when indented the new
    // line; nothing before the value of a member. Where to write, with room for size more
    // characters; the caller gives the end of what it writes to out_.advance.
    char *separate(std::size_t size);

    AnswerText out_;
    bool compact_;
    int depth_ = 0;
    bool empty_ = true;     // nothing yet in the innermost open bracket
    bool afterKey_ = false; // a member's name was written last
};


inline char *JsonWriter::separate(std::size_t size)
{
    // The members are read before any character is stored: a store through a char pointer may
    // be any member to the compiler, which would read them again after it.
    const bool afterKey = afterKey_, empty = empty_, compact = compact_;
    const auto depth = static_cast<std::size_t>(depth_);
    char *at = out_.reserve(size + 2 + 2 * depth);
    afterKey_ = false;
    empty_ = false;
    if (afterKey || depth == 0)
        return at;
    if (!empty)
        *at++ = ',';
    if (!compact) {
        *at++ = '\n';
        at = std::fill_n(at, 2 * depth, ' ');
    }
    return at;
}

inline JsonWriter &JsonWriter::key(std::string_view name)
{
    if (name.size() > AnswerText::mostReserved)
        throw std::logic_error("JSON member name longer than the writer takes");
    const bool compact = compact_;
    char *at = separate(name.size() + 4);
    afterKey_ = true;
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    *at++ = ':';
    if (!compact)
        *at++ = ' ';
    out_.advance(at);
    return *this;
}

inline JsonWriter &JsonWriter::integer(std::int64_t value)
{
    char *at = separate(20);
    out_.advance(std::to_chars(at, at + 20, value).ptr);
    return *this;
}

} // namespace calc
