#pragma once

// Reading the command line into a request.

#include "Request.h"

#include <string>
#include <vector>

namespace calc
{

struct ParsedArguments {
    // What main does after reading the arguments.
    enum class Next {
        Run,   // answer request
        Batch, // answer each line of the request's input, request giving the task and format
        Done,  // print output: the help or the version
        Fail,  // print error: a usage error
    } next = Next::Run;
    Request request;
    std::string output;
    std::string error; // whole lines, ending with where to find help
};

// args are the arguments after the program name, in UTF-8.
ParsedArguments parseArguments(const std::vector<std::string> &args);

} // namespace calc
