#pragma once

// JSON as the program writes it: compact, as JSON Lines have it, and indented from that for a
// person to read. Written by hand because a batch answers millions of requests: a tree of
// nlohmann values took 27 times as long for the JSON of one batch answer (8,630 against 320 ns,
// bench/calc/batch_throughput); nlohmann still escapes every string that needs it.

#include "AnswerText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calc
{

// The version of the JSON records' layout (docs/pondrel-calc.schema.json), raised when a
// member changes meaning or goes; new members may come without it.
inline constexpr int jsonFormat = 1;

// Any text as a JSON string, escaped as JSON needs it.
void appendJsonString(AnswerText &out, std::string_view text);

// {"index":i,"name":"..."}, a name of the game, which needs no escapes.
inline void appendJsonName(AnswerText &out, std::int64_t index, std::string_view name)
{
    out.append(R"({"index":)")
        .appendInteger(index)
        .append(R"(,"name":")")
        .append(name)
        .append(R"("})");
}

// Compact JSON indented by two spaces a level, with a space after each member's name; an empty
// object or array stays on its line. A record (an object or an array) ends its line.
std::string indentedJson(std::string_view compact);

} // namespace calc
