#pragma once

// What the command line asks for, once its arguments (or one line of a batch) are read.

#include "Rating.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc
{

enum class TTask {
    Result, // the five results of one sale
    Plan,   // how many units reach a rank (--to, --next)
    Table,  // the points one unit earns, every ware with every race (--table)
    List,   // the names of ranks, wares or races with their indices (--list)
};

enum class TFormat { Text, Json, Csv };

// The columns a batch's CSV input names in its first line, in any order: the operands of the
// command line, for a sale or a plan, and for a table's cell.
inline constexpr std::array<std::string_view, 5> SaleColumns{"rank", "progress", "ware", "count",
                                                             "race"};
inline constexpr std::array<std::string_view, 2> TableColumns{"ware", "race"};

enum class TListed { Ranks, Wares, Races };

struct TRequest {
    TTask Task = TTask::Result;
    TFormat Format = TFormat::Text;
    // One answer of a batch: on one line, and for CSV without the header, which the batch
    // writes once.
    bool Batch = false;
    std::int64_t Line = 0;        // the batch's input line, for its records
    std::string BatchInput = "-"; // the file a batch reads, "-" for the standard input
    rating::TRatingInput Input;
    std::string ProcText; // the progress argument as given, echoed as the window echoes
    bool HasCount = true; // a plan may leave the count out
    std::optional<std::int32_t> Target; // --to; --next leaves it to the results
    TListed Listed = TListed::Ranks;
};

} // namespace calc
