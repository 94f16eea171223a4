#pragma once

// The text, CSV and JSON writers of an answer, each walking the answer's list of fields.

#include "Fields.h"
#include "AnswerText.h"
#include "JsonWriter.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace calc
{

// The version of the JSON records' layout (docs/pondrel-calc.schema.json), raised when a
// member changes meaning or goes; new members may come without it.
inline constexpr int jsonFormat = 1;

// A CSV field, quoted when it holds a comma, a quote or a line end.
inline void appendCsvField(AnswerText &out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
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
    // A new line, to be appended to.
    AnswerText &line()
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
// is read inline rather than through its pointer, a call each: @@MEASURE-WALK@@.
// Calls write for the index of each field of a list of count.
template <std::size_t count, class Write> void eachField(Write &&write)
{
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        (write.template operator()<i>(), ...);
    }(std::make_index_sequence<count>{});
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
                    const rating::TPlannedSale &sale = (*value.sales)[k];
                    text.line()
                        .append(field->label)
                        .append(' ')
                        .appendInteger(static_cast<std::int64_t>(k + 1))
                        .append(" of ")
                        .appendInteger(static_cast<std::int64_t>(sales))
                        .append(": ")
                        .appendInteger(sale.Units)
                        .append(" units, then ")
                        .append(rating::TargetName(sale.RankIndex))
                        .append(' ')
                        .appendInteger(sale.Proc);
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
            } else {
                appendCsvField(out, value.text);
            }
        }
    });
}

template <auto *fields, std::size_t count, class Item>
void writeJson(JsonWriter &json, const Item &item)
{
    eachField<count>([&]<std::size_t i>() {
        constexpr const auto *field = fields + i;
        json.key(field->name);
        if constexpr (field->kind == Kind::Group) {
            json.beginObject();
            writeJson<field->members.data(), field->members.size()>(json, item);
            json.endObject();
        } else {
            const Value value = field->value(item);
            if (!value.known) {
                json.null();
            } else if constexpr (field->kind == Kind::Integer) {
                json.integer(value.integer);
            } else if constexpr (field->kind == Kind::Points) {
                json.number(value.points);
            } else if constexpr (field->kind == Kind::Word) {
                // A key's form: "already_there".
                std::string word(value.text);
                std::replace(word.begin(), word.end(), ' ', '_');
                json.plainString(word);
            } else if constexpr (field->kind == Kind::Name) {
                json.named(value.integer, value.text);
            } else if constexpr (field->kind == Kind::Sales) {
                json.beginArray();
                for (const rating::TPlannedSale &sale : *value.sales) {
                    json.beginObject();
                    writeJson<saleFields, std::size(saleFields)>(json, sale);
                    json.endObject();
                }
                json.endArray();
            } else {
                json.string(value.text);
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
        JsonWriter json(out, request.batch);
        json.beginObject().key("format").integer(jsonFormat);
        if (request.batch)
            json.key("line").integer(request.line);
        writeJson<fields, count>(json, answer);
        json.endObject();
        if (request.batch)
            out += '\n';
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
