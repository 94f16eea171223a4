#include "JsonText.h"

#include <charconv>
#include <cstddef>

namespace calc
{

namespace
{

void Indent(std::string &out, int depth)
{
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void Write(std::string &out, const TJson &value, int depth)
{
    switch (value.type()) {
    case TJson::value_t::object: {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            Indent(out, depth + 1);
            out += TJson(key).dump();
            out += ": ";
            Write(out, member, depth + 1);
        }
        Indent(out, depth);
        out += '}';
        return;
    }
    case TJson::value_t::array: {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const TJson &element : value) {
            if (!first)
                out += ',';
            first = false;
            Indent(out, depth + 1);
            Write(out, element, depth + 1);
        }
        Indent(out, depth);
        out += ']';
        return;
    }
    case TJson::value_t::number_float: {
        // to_chars without a format gives the shortest text that reads back exactly, and, unlike
        // printf, never a locale's decimal comma.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>()).ptr;
        out.append(buffer, end);
        return;
    }
    default:
        out += value.dump(-1, ' ', false, TJson::error_handler_t::replace);
        return;
    }
}

} // namespace

std::string JsonText(const TJson &value)
{
    std::string out;
    Write(out, value, 0);
    out += '\n';
    return out;
}

} // namespace calc
