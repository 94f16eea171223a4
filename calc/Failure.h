#pragma once

// How reading the command line or a batch line gives up: thrown where the fault is found, caught
// where the request is read, and reported there as one line.

#include <string>

namespace calc
{

struct TFailure {
    std::string Message; // one line, without its end
};

} // namespace calc
