#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace calc
{

namespace
{

bool isPlain(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

} // namespace

JsonWriter &JsonWriter::open(char bracket)
{
    char *at = separate(1);
    ++depth_;
    empty_ = true;
    *at = bracket;
    out_.advance(at + 1);
    return *this;
}

JsonWriter &JsonWriter::close(char bracket)
{
    if (depth_ == 0)
        throw std::logic_error("JSON bracket closed that is not open");
    const auto depth = static_cast<std::size_t>(--depth_);
    const bool newLine = !empty_ && !compact_, compact = compact_;
    empty_ = false;
    char *at = out_.reserve(3 + 2 * depth);
    // An empty object or array stays on its line.
    if (newLine) {
        *at++ = '\n';
        at = std::fill_n(at, 2 * depth, ' ');
    }
    *at++ = bracket;
    if (depth == 0 && !compact)
        *at++ = '\n';
    out_.advance(at);
    if (depth == 0)
        out_.flush();
    return *this;
}

JsonWriter &JsonWriter::string(std::string_view text)
{
    if (isPlain(text))
        return plainString(text);
    out_.advance(separate(0));
    out_.append(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return *this;
}

JsonWriter &JsonWriter::plainString(std::string_view text)
{
    if (text.size() > AnswerText::mostReserved) {
        out_.advance(separate(0));
        out_.append('"').append(text).append('"');
        return *this;
    }
    char *at = separate(text.size() + 2);
    *at++ = '"';
    at = std::copy(text.begin(), text.end(), at);
    *at++ = '"';
    out_.advance(at);
    return *this;
}

JsonWriter &JsonWriter::number(double value)
{
    // The shortest plain decimal that reads back, as AnswerText writes it; up to 400 characters.
    out_.advance(separate(0));
    out_.appendNumber(value);
    return *this;
}

JsonWriter &JsonWriter::null()
{
    char *at = separate(4);
    out_.advance(std::copy_n("null", 4, at));
    return *this;
}

JsonWriter &JsonWriter::named(std::int64_t index, std::string_view name)
{
    if (!compact_ || name.size() > AnswerText::mostReserved)
        return beginObject().key("index").integer(index).key("name").plainString(name).endObject();
    // In one piece, as a batch writes three to a dozen an answer: @@MEASURE-NAMED@@.
    char *at = separate(name.size() + 40);
    at = std::copy_n(R"({"index":)", 9, at);
    at = std::to_chars(at, at + 20, index).ptr;
    at = std::copy_n(R"(,"name":")", 9, at);
    at = std::copy(name.begin(), name.end(), at);
    at = std::copy_n(R"("})", 2, at);
    out_.advance(at);
    return *this;
}

} // namespace calc
