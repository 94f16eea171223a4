#pragma once

// Many requests in one run: each line of the standard input one request, each answer one line.

#include "Request.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

// How the lines of a batch are split into operands.
class TLineSplitter
{
public:
    // A first line that names the columns (rank,progress,ware,count,race in any order and case)
    // makes the batch CSV; it is taken as the header, true. Otherwise false, and the lines are
    // operands as a shell splits them, names with spaces in single or double quotes.
    bool TakeHeader(std::string_view line, TTask task);

    // The line's operands in the command line's order; the message when it cannot be split.
    std::optional<std::string> Split(std::string_view line,
                                     std::vector<std::string_view> &operands);

private:
    bool Csv = false;
    std::vector<int> Columns; // per operand in order, its CSV column; -1: not given
    std::vector<std::string_view> Fields;
    std::string Unquoted; // quoted fields, kept until the next line
};

// Answers every line of the standard input as the request asks; the exit code.
int RunBatch(const TRequest &request);

} // namespace calc
