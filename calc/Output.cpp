/*
 * Picks the writer that fits a request's task, and supplies the header and the error records that
 * a batch puts around its answers. For most tasks the answer is computed first and handed on
 * together with the list of fields to write. The CSV error record takes its width from the batch
 * header, so a change to a field list reaches both at once.
 */
#include "Output.h"

#include "FieldWriters.h"

#include <algorithm>

namespace calc
{

namespace
{

template <const auto &fields> std::string batchHeader()
{
    std::string header = "line,";
    {
        // The block destroys the writer before header is read again, so the return below does not
        // depend on when the writer passes its text on.
        AnswerText columns(header);
        bool first = true;
        writeCsvColumns<fields, std::size(fields)>(columns, first);
    }
    return header + ",error\n";
}

} // namespace

void writeAnswer(const Request &request, std::string &out)
{
    switch (request.task) {
    case Task::Result:
        return writeRecord<resultFields>(request, resultAnswer(request), out);
    case Task::Plan:
        return writeRecord<planFields>(request, planAnswer(request), out);
    case Task::Table:
        if (request.batch)
            return writeRecord<cellFields>(request, cellAnswer(request), out);
        return writeTable(request, out);
    case Task::List:
        return writeList(request, out);
    }
}

void writeError(const Request &request, std::string_view message, std::string &out)
{
    switch (request.format) {
    case Format::Json: {
        AnswerText json(out);
        json.append(R"({"format":)").appendInteger(jsonFormat);
        json.append(R"(,"line":)").appendInteger(request.line).append(R"(,"error":)");
        appendJsonString(json, message);
        json.append("}\n");
        return;
    }
    case Format::Csv: {
        // Every column of an answer left empty, then the error.
        const std::string header = batchCsvHeader(request);
        AnswerText csv(out);
        csv.appendInteger(request.line);
        for (auto commas = std::count(header.begin(), header.end(), ','); commas > 0; --commas)
            csv.append(',');
        appendCsvField(csv, message);
        csv.append('\n');
        return;
    }
    case Format::Text:
        break;
    }
    AnswerText text(out);
    TextLines(text, request).line().append(message).append('\n');
}

std::string batchCsvHeader(const Request &request)
{
    switch (request.task) {
    case Task::Plan:
        return batchHeader<planFields>();
    case Task::Table:
        return batchHeader<cellFields>();
    case Task::Result:
    case Task::List:
        break;
    }
    // A list has no columns of its own here and shares the result's.
    return batchHeader<resultFields>();
}

} // namespace calc
