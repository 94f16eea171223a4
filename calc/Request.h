#pragma once

// What the command line asks for, once its arguments are read.

#include "Rating.h"

#include <cstdint>
#include <optional>
#include <string>

namespace calc
{

enum class TTask {
    tkResult, // the five results of one sale
    tkPlan,   // how many units reach a rank (--to, --next)
    tkTable,  // the points one unit earns, every ware with every race (--table)
    tkList,   // the names of ranks, wares or races with their indices (--list)
};

enum class TFormat { fmText, fmJson, fmCsv };

enum class TListed { lsRanks, lsWares, lsRaces };

struct TRequest {
    TTask Task = TTask::tkResult;
    TFormat Format = TFormat::fmText;
    rating::TRatingInput Input;
    std::string ProcText; // the progress argument as given, echoed as the window echoes
    bool HasCount = true; // a plan may leave the count out
    std::optional<std::int32_t> Target; // --to; --next leaves it to the results
    TListed Listed = TListed::lsRanks;
};

} // namespace calc
