#pragma once

// Many requests in one run: each line of the input one request, each answer one line.

#include "Request.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

// How the lines of a batch are split into operands.
class LineSplitter
{
public:
    // A first line that names the columns (rank,progress,ware,count,race in any order and case,
    // parted by commas or, as spreadsheets write for locales with a decimal comma, semicolons)
    // makes the batch CSV; it is taken as the header, true. Otherwise false, and the lines are
    // operands as a shell splits them, names with spaces in single or double quotes.
    bool takeHeader(std::string_view line, Task task);

    // The line's operands in the command line's order; the message when it cannot be split.
    std::optional<std::string> split(std::string_view line,
                                     std::vector<std::string_view> &operands);

    bool isCsv() const { return separator_ != 0; }

private:
    char separator_ = 0;       // the CSV's; none for words
    std::vector<int> columns_; // per operand in order, its CSV column; -1: not given
    std::vector<std::string_view> fields_;
    std::string unquoted_; // quoted fields and words, kept until the next line
};

// Answers every line of the request's input as the request asks, on output; the exit code.
int runBatch(const Request &request, std::FILE *output = stdout);

} // namespace calc
