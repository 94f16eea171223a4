#pragma once

// What the command line prints for each task, as UTF-8 text for the standard output, appended
// to out. In a batch (request.batch) each answer is one line: the text's lines joined by "; "
// after the line number, a CSV row after the line number, or one JSON object with the line
// number first.

#include "Request.h"

#include <string>
#include <string_view>

namespace calc
{

// The answer the request asks for, by its task.
void writeAnswer(const Request &request, std::string &out);

// A batch's record of a line that cannot be read.
void writeError(const Request &request, std::string_view message, std::string &out);

// The CSV header of a batch's answers: the line number first and the error last.
std::string batchCsvHeader(const Request &request);

// The points one unit of each ware earns with each race.
void writeTable(const Request &request, std::string &out);

// The names of the ranks, wares or races with their indices.
void writeList(const Request &request, std::string &out);

} // namespace calc
