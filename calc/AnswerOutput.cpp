#include "Output.h"

#include <algorithm>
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
void LineNumber(TAnswerBuffer &out, std::int64_t line)
{
    out.Literal("line ").Integer(line).Literal(": ");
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
        TAnswerBuffer csv(out);
        csv.Integer(request.Line);
        // Every column of an answer left empty, then the error.
        for (auto commas = std::count(header.begin(), header.end(), ','); commas > 0; --commas)
            csv.Char(',');
        CsvField(csv, message);
        csv.Char('\n');
        return;
    }
    case TFormat::Text:
        break;
    }
    TAnswerBuffer text(out);
    LineNumber(text, request.Line);
    text.Text(message).Char('\n');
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

void CsvField(TAnswerBuffer &out, std::string_view field)
{
    // A test of each byte, not find_first_of, which searches the four characters in each byte
    // in turn: 640 instructions a batch's CSV answer fewer (callgrind on pondrel-calc's batch).
    if (std::none_of(field.begin(), field.end(),
                     [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
        out.Text(field);
        return;
    }
    out.Char('"');
    for (const char c : field) {
        if (c == '"')
            out.Char('"');
        out.Char(c);
    }
    out.Char('"');
}

TTextAnswer::TTextAnswer(TAnswerBuffer &out, const TRequest &request)
    : Out(out), Batch(request.Batch)
{
    if (Batch)
        LineNumber(out, request.Line);
}

} // namespace calc
