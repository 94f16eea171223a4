#pragma once

// Reading the operands of a request, RANK PROGRESS WARE [COUNT] RACE (or WARE RACE for a table
// line of a batch), from the command line or from one line of a batch, in the same forms.

#include "Request.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

class NameMemory;

// Fills the request's inputs from the operands for its task; the message of the first operand
// that cannot be read, on one line, or nothing. A batch passes what it has matched so far.
std::optional<std::string> readOperands(Request &request,
                                        const std::vector<std::string_view> &operands,
                                        NameMemory *memory = nullptr);

} // namespace calc
