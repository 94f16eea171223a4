#pragma once

// JSON text with every floating-point number in its shortest form that reads back to the same
// double, which nlohmann's own writer does not promise.

#include <nlohmann/json.hpp>

#include <string>

namespace calc
{

using TJson = nlohmann::ordered_json;

// Indented by two spaces, ending in a newline; UTF-8 kept as it is.
std::string JsonText(const TJson &value);

} // namespace calc
