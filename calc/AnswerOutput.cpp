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

void ErrorOutput(const TRequest &request, std::string_view message, std::string &out)
{
    switch (request.Format) {
    case TFormat::Json: {
        TJsonWriter json(out, true);
        json.BeginObject().Key("line").Integer(request.Line).Key("error").String(message);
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
    out += "line " + std::to_string(request.Line) + ": ";
    out += message;
    out += '\n';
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

void JoinLines(std::string &out, std::size_t start)
{
    for (std::size_t at = out.find('\n', start); at != std::string::npos && at + 1 < out.size();
         at = out.find('\n', at + 2))
        out.replace(at, 1, "; ");
}

} // namespace calc
