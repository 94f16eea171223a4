#include "Output.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace calc
{

void AnswerOutput(const TRequest &request, std::string &out)
{
    switch (request.Task) {
    case TTask::Result:
        return ResultOutput(request, out);
    case TTask::Plan:
        return PlanOutput(request, out);
    case TTask::Table:
        return TableOutput(request, out);
    case TTask::List:
        return ListOutput(request, out);
    }
}

namespace
{

// "line 12: ", before a text record of a batch.
void LineNumber(std::string &out, std::int64_t line)
{
    out += "line ";
    AppendInteger(out, line);
    out += ": ";
}

} // namespace

void ErrorOutput(const TRequest &request, std::string_view message, std::string &out)
{
    switch (request.Format) {
    case TFormat::Json: {
        TJsonWriter json(out, true);
        BeginRecord(json, request);
        json.Key("error").String(message);
        json.EndObject();
        out += '\n';
        return;
    }
    case TFormat::Csv: {
        const std::string header = CsvHeader(request);
        out += std::to_string(request.Line);
        // Every column of an answer left empty, then the error.
        out.append(static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')), ',');
        AppendCsvField(out, message);
        out += '\n';
        return;
    }
    case TFormat::Text:
        break;
    }
    LineNumber(out, request.Line);
    out += message;
    out += '\n';
}

void BeginRecord(TJsonWriter &json, const TRequest &request)
{
    json.BeginObject().Key("format").Integer(JsonFormat);
    if (request.Batch)
        json.Key("line").Integer(request.Line);
}

std::string CsvHeader(const TRequest &request)
{
    std::string columns;
    switch (request.Task) {
    case TTask::Result:
        columns = "old_rating,delta,new_rank,new_progress,new_rating";
        break;
    case TTask::Plan:
        columns = "target,outcome,units,full_sales,rest,more,window_outcome,window_units,"
                  "window_sales";
        break;
    case TTask::Table:
        columns = request.Batch ? "ware,race,points" : "";
        break;
    case TTask::List:
        columns = "index,name";
        break;
    }
    return request.Batch ? "line," + columns + ",error\n" : columns + "\n";
}

void AppendCsvField(std::string &out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

TTextAnswer::TTextAnswer(std::string &out, const TRequest &request) : Out(out), Batch(request.Batch)
{
    if (Batch)
        LineNumber(out, request.Line);
}

std::string &TTextAnswer::Line()
{
    if (!First)
        Out += Batch ? "; " : "\n";
    First = false;
    return Out;
}

TTextAnswer &TTextAnswer::Field(std::string_view label, std::string_view value)
{
    Line().append(label).append(": ").append(value);
    return *this;
}

TTextAnswer &TTextAnswer::Field(std::string_view label, std::int64_t value)
{
    Line().append(label).append(": ");
    AppendInteger(Out, value);
    return *this;
}

void AppendInteger(std::string &out, std::int64_t value)
{
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

} // namespace calc
