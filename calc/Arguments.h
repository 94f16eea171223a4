#pragma once

// Reading the command line into a request.

#include "Request.h"

#include <string>
#include <vector>

namespace calc
{

// What main does after reading the arguments.
struct TParsed {
    enum class TNext {
        Run,   // answer Request
        Batch, // answer each line of the standard input, Request giving the task and format
        Done,  // print Output: the help or the version
        Fail,  // print Error: a usage error
    } Next = TNext::Run;
    TRequest Request;
    std::string Output;
    std::string Error; // whole lines, ending with where to find help
};

// args are the arguments after the program name, in UTF-8.
TParsed ParseArguments(const std::vector<std::string> &args);

} // namespace calc
