#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace calc
{

TJsonWriter::TJsonWriter(std::string &out, bool compact) : Out(out), Compact(compact) {}

void TJsonWriter::NewLine()
{
    if (Compact)
        return;
    Out += '\n';
    Out.append(static_cast<std::size_t>(Depth) * 2, ' ');
}

void TJsonWriter::BeforeValue()
{
    if (AfterKey) {
        AfterKey = false;
        return;
    }
    if (Depth == 0)
        return;
    if (!Empty[Depth - 1])
        Out += ',';
    Empty[Depth - 1] = false;
    NewLine();
}

TJsonWriter &TJsonWriter::Open(char bracket)
{
    BeforeValue();
    Out += bracket;
    Empty[Depth++] = true;
    return *this;
}

TJsonWriter &TJsonWriter::Close(char bracket)
{
    const bool empty = Empty[--Depth];
    if (!empty)
        NewLine();
    Out += bracket;
    if (Depth == 0 && !Compact)
        Out += '\n';
    return *this;
}

TJsonWriter &TJsonWriter::BeginObject()
{
    return Open('{');
}

TJsonWriter &TJsonWriter::EndObject()
{
    return Close('}');
}

TJsonWriter &TJsonWriter::BeginArray()
{
    return Open('[');
}

TJsonWriter &TJsonWriter::EndArray()
{
    return Close(']');
}

TJsonWriter &TJsonWriter::Key(std::string_view name)
{
    // Our own names: nothing to escape.
    BeforeValue();
    Out += '"';
    Out += name;
    Out += Compact ? "\":" : "\": ";
    AfterKey = true;
    return *this;
}

TJsonWriter &TJsonWriter::String(std::string_view text)
{
    BeforeValue();
    bool plain = true;
    for (const char c : text)
        plain &= c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    if (plain) {
        Out += '"';
        Out += text;
        Out += '"';
    } else {
        Out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return *this;
}

TJsonWriter &TJsonWriter::Integer(std::int64_t value)
{
    BeforeValue();
    char buffer[24];
    Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    return *this;
}

TJsonWriter &TJsonWriter::Number(double value)
{
    BeforeValue();
    AppendNumber(Out, value);
    return *this;
}

TJsonWriter &TJsonWriter::Null()
{
    BeforeValue();
    Out += "null";
    return *this;
}

TJsonWriter &TJsonWriter::Named(std::int32_t index, std::string_view name)
{
    return BeginObject().Key("index").Integer(index).Key("name").String(name).EndObject();
}

void AppendNumber(std::string &out, double value)
{
    // The shortest text that reads back exactly, and unlike printf never a locale's decimal
    // comma. Where that is an exponent ("3e+05"), fixed without a precision is the shortest
    // plain one; it is tried second because it takes twice as long.
    char buffer[400];
    char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    if (std::find(buffer, end, 'e') != end)
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    out.append(buffer, end);
}

} // namespace calc
