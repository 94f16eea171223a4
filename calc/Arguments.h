#pragma once

// Reading the command line into a request.

#include "Request.h"

#include <string>
#include <vector>

namespace calc
{

// What main does after reading the arguments.
struct TParsed {
    enum class TNext { pnRun, pnDone, pnFail } Next = TNext::pnRun;
    TRequest Request;   // for pnRun
    std::string Output; // for pnDone: the help or version text, for stdout
    std::string Error;  // for pnFail: the message, for stderr
};

// args are the arguments after the program name, in UTF-8.
TParsed ParseArguments(const std::vector<std::string> &args);

} // namespace calc
