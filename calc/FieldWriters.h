#pragma once

// The text, CSV and JSON writers of an answer, each walking the answer's list of fields.

#include "AnswerText.h"
#include "Fields.h"
#include "Json.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace calc
{

// A CSV field, quoted when it holds a comma, a quote or a line end. A test of each byte, not
// find_first_of, which looks for the four characters at each byte in turn: CSV answers 18 % less
// processor time (bench/calc/batch_throughput's input, medians of nine runs taking turns).
inline void appendCsvField(AnswerText &out, std::string_view field)
{
    if (std::none_of(field.begin(), field.end(),
                     [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
        out.append(field);
        return;
    }
    out.append('"');
    for (const char c : field) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

// The lines of a text answer, each "label: value": one a line, or in a batch all on one line
// after the input's line number, as an error record has it, joined by "; ".
class TextLines
{
public:
    TextLines(AnswerText &out, const Request &request) : out_(out), batch_(request.batch)
    {
        if (batch_)
            out_.append("line ").appendInteger(request.line).append(": ");
    }
    // A new line, to be appended to. Always inlined, as AnswerText's appends are.
    [[gnu::always_inline]] AnswerText &line()
    {
        if (!first_)
            out_.append(batch_ ? "; " : "\n");
        first_ = false;
        return out_;
    }

private:
    AnswerText &out_;
    bool batch_;
    bool first_ = true;
};

// The writers walk a list of fields at compile time, field by field, so that each field's value
// is read inline rather than through its pointer, a call each: JSON Lines 20 % less processor
// time (bench/calc/batch_throughput's input, medians of seven runs taking turns).
// Calls write for the index of each field of a list of count.
template <std::size_t count, class Write> void eachField(Write &&write)
{
    [&]<std::size_t... i>(std::index_sequence<i...>)
    {
        (write.template operator()<i>(), ...);
    }
    (std::make_index_sequence<count>{});
}

template <auto *fields, std::size_t count, class Answer>
void writeText(TextLines &text, const Answer &answer)
{
    eachField<count>([&]<std::size_t i>() {
        constexpr const auto *field = fields + i;
        if constexpr (field->kind == Kind::Group) {
            if constexpr (field->inText != nullptr) {
                if (!field->inText(answer))
                    return;
            }
            writeText<field->members.data(), field->members.size()>(text, answer);
        } else if constexpr (!field->label.empty()) {
            const Value value = field->value(answer);
            if (!value.known)
                return;
            if constexpr (field->kind == Kind::Sales) {
                // "label 2 of 3: 15000 units, then Mogul 12"
                const std::size_t sales = value.sales->size();
                for (std::size_t k = 0; k < sales; ++k) {
                    const rating::PlannedSale &sale = (*value.sales)[k];
                    text.line()
                        .append(field->label)
                        .append(' ')
                        .appendInteger(static_cast<std::int64_t>(k + 1))
                        .append(" of ")
                        .appendInteger(static_cast<std::int64_t>(sales))
                        .append(": ")
                        .appendInteger(sale.units)
                        .append(" units, then ")
                        .append(rating::targetName(sale.rank))
                        .append(' ')
                        .appendInteger(sale.progress);
                }
            } else {
                AnswerText &out = text.line().append(field->label).append(": ");
                if constexpr (field->kind == Kind::Integer)
                    out.appendInteger(value.integer);
                else if constexpr (field->kind == Kind::Points)
                    out.appendNumber(value.points);
                else
                    out.append(value.text);
            }
        }
    });
}

// The fields' CSV columns, a comma before each but the first.
template <auto *fields, std::size_t count>
void writeCsvColumns(AnswerText &out, bool &first, std::string_view prefix = {})
{
    eachField<count>([&]<std::size_t i>() {
        constexpr const auto *field = fields + i;
        if constexpr (field->kind == Kind::Group) {
            writeCsvColumns<field->members.data(), field->members.size()>(out, first,
                                                                          field->columnPrefix);
        } else if constexpr (field->csv) {
            if (!first)
                out.append(',');
            first = false;
            out.append(prefix).append(field->name);
        }
    });
}

template <auto *fields, std::size_t count, class Answer>
void writeCsv(AnswerText &out, const Answer &answer, bool &first)
{
    eachField<count>([&]<std::size_t i>() {
        constexpr const auto *field = fields + i;
        if constexpr (field->kind == Kind::Group) {
            writeCsv<field->members.data(), field->members.size()>(out, answer, first);
        } else if constexpr (field->csv) {
            if (!first)
                out.append(',');
            first = false;
            const Value value = field->value(answer);
            if (!value.known)
                return;
            if constexpr (field->kind == Kind::Integer) {
                out.appendInteger(value.integer);
            } else if constexpr (field->kind == Kind::Points) {
                out.appendNumber(value.points);
            } else if constexpr (field->kind == Kind::Sales) {
                // How many; none is left empty, as an unknown number is.
                if (!value.sales->empty())
                    out.appendInteger(static_cast<std::int64_t>(value.sales->size()));
            } else if constexpr (field->kind == Kind::Figure) {
                out.append(value.text);
            } else {
                appendCsvField(out, value.text);
            }
        }
    });
}

// The text of compact JSON before a member's value, made when the program is compiled: the
// comma after the member before, if any, the member's name, and a group's opening brace.
template <std::size_t capacity> struct JsonPiece {
    char text[capacity] = {};
    std::size_t size = 0;
    constexpr void add(std::string_view part)
    {
        for (const char c : part)
            text[size++] = c;
    }
    constexpr std::string_view view() const { return {text, size}; }
};

template <auto *fields, std::size_t i, bool first> constexpr auto jsonPiece()
{
    constexpr const auto *field = fields + i;
    JsonPiece<field->name.size() + 5> piece;
    if (!first)
        piece.add(",");
    piece.add("\"");
    piece.add(field->name);
    piece.add(field->kind == Kind::Group ? "\":{" : "\":");
    return piece;
}

// The members of an object, compact; first: the object has none before them.
template <auto *fields, std::size_t count, bool first, class Item>
void writeJson(AnswerText &out, const Item &item)
{
    eachField<count>([&]<std::size_t i>() {
        constexpr const auto *field = fields + i;
        static constexpr auto piece = jsonPiece < fields, i, first && i == 0 > ();
        out.append(piece.view());
        if constexpr (field->kind == Kind::Group) {
            writeJson<field->members.data(), field->members.size(), true>(out, item);
            out.append('}');
        } else {
            const Value value = field->value(item);
            if (!value.known) {
                out.append("null");
            } else if constexpr (field->kind == Kind::Integer) {
                out.appendInteger(value.integer);
            } else if constexpr (field->kind == Kind::Points) {
                out.appendNumber(value.points);
            } else if constexpr (field->kind == Kind::Word) {
                // A key's form: "already_there".
                out.append('"');
                for (const char c : value.text)
                    out.append(c == ' ' ? '_' : c);
                out.append('"');
            } else if constexpr (field->kind == Kind::Name) {
                appendJsonName(out, value.integer, value.text);
            } else if constexpr (field->kind == Kind::Figure) {
                out.append('"').append(value.text).append('"');
            } else if constexpr (field->kind == Kind::Sales) {
                out.append('[');
                for (std::size_t k = 0; k < value.sales->size(); ++k) {
                    out.append(k == 0 ? "{" : ",{");
                    writeJson<saleFields, std::size(saleFields), true>(out, (*value.sales)[k]);
                    out.append('}');
                }
                out.append(']');
            } else {
                appendJsonString(out, value.text);
            }
        }
    });
}

// One answer as the request's format has it: in a batch, one line.
template <const auto &fields, class Answer>
void writeRecord(const Request &request, const Answer &answer, std::string &out)
{
    constexpr std::size_t count = std::size(fields);
    switch (request.format) {
    case Format::Json: {
        // Indented for a person, from the same compact text.
        std::string compact;
        std::string &json = request.batch ? out : compact;
        {
            AnswerText text(json);
            text.append(R"({"format":)").appendInteger(jsonFormat);
            if (request.batch)
                text.append(R"(,"line":)").appendInteger(request.line);
            writeJson<fields, count, false>(text, answer);
            text.append(request.batch ? "}\n" : "}");
        }
        if (!request.batch)
            out += indentedJson(compact);
        return;
    }
    case Format::Csv: {
        AnswerText csv(out);
        bool first = true;
        if (request.batch) {
            csv.appendInteger(request.line).append(',');
        } else {
            writeCsvColumns<fields, count>(csv, first);
            csv.append('\n');
            first = true;
        }
        writeCsv<fields, count>(csv, answer, first);
        if (request.batch)
            csv.append(','); // the error's column, empty
        csv.append('\n');
        return;
    }
    case Format::Text:
        break;
    }
    AnswerText buffer(out);
    TextLines text(buffer, request);
    writeText<fields, count>(text, answer);
    buffer.append('\n');
}

} // namespace calc
