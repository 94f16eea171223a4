#pragma once

// What the command line asks for, once its arguments (or one line of a batch) are read.

#include "Rating.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc
{

// How the program names itself in its messages and its help.
inline constexpr std::string_view programName = "pondrel-calc";

enum class Task {
    Result, // the five results of one sale
    Plan,   // how many units reach a rank (--to, --next)
    Table,  // the points one unit earns, every ware with every race (--table)
    List,   // the names of ranks, wares or races with their indices (--list)
};

enum class Format { Text, Json, Csv };

// The columns a batch's CSV input names in its first line, in any order: the operands of the
// command line, for a sale or a plan, and for a table's cell.
inline constexpr std::array<std::string_view, 5> saleColumns{"rank", "progress", "ware", "count",
                                                             "race"};
inline constexpr std::array<std::string_view, 2> tableColumns{"ware", "race"};

struct Request {
    Task task = Task::Result;
    Format format = Format::Text;
    // One answer of a batch: on one line, and for CSV without the header, which the batch
    // writes once.
    bool batch = false;
    std::int64_t line = 0;        // the batch's input line, for its records
    std::string batchInput = "-"; // the file a batch reads, "-" for the standard input
    rating::RatingInput input;
    std::string progressText;           // the progress as given, echoed as the window echoes it
    bool hasCount = true;               // a plan may leave the count out
    std::optional<std::int32_t> target; // --to; --next leaves it to the results
    std::size_t listed = 0;             // --list: which of listKinds (Names.h)
};

} // namespace calc
