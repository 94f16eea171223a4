#pragma once

// What the command line prints for each task, as UTF-8 text for the standard output.

#include "JsonText.h"
#include "Request.h"

#include <string>

namespace calc
{

// The five results of the sale: labelled lines with the window's texts, or one JSON object.
std::string ResultOutput(const TRequest &request);

// How many units reach the target (--to) or the next rank (--next).
std::string PlanOutput(const TRequest &request);

// The points one unit of each ware earns with each race.
std::string TableOutput(const TRequest &request);

// The names of the ranks, wares or races with their indices.
std::string ListOutput(const TRequest &request);

// The inputs of a sale as JSON: each name with its index, the progress as read and as given.
TJson InputsJson(const TRequest &request);

// {"index": i, "name": ...}
TJson NamedJson(std::int32_t index, std::string_view name);

} // namespace calc
