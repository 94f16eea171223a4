#pragma once

// The program's options, written once: the command line is read by them (Arguments.cpp), the
// help and with it the manual page list them, and the bash completion offers them
// (WriteCompletion.cpp).

#include <array>
#include <string_view>

namespace calc
{

enum class OptionKind {
    Help,
    Version,
    Flag,
    Value,         // takes a value
    OptionalValue, // takes a value or none
};

// What the completion offers as an option's value.
enum class OptionValues { None, Targets, Lists, Files };

// What the operands after the option are, to the completion.
enum class OptionOperands {
    Sale, // as without it: RANK PROGRESS WARE COUNT RACE
    Plan, // RANK PROGRESS WARE [COUNT] RACE
    None, // no operands
};

struct Option {
    std::string_view name;      // "--json"
    std::string_view shortName; // "-h", or none
    OptionKind kind;
    std::string_view description; // for the help
    std::string_view valueName = {};
    OptionValues values = OptionValues::None;
    OptionOperands operands = OptionOperands::Sale;
    std::array<std::string_view, 3> excludes = {}; // options that cannot be given with it
};

// In the order the help lists them.
inline constexpr std::array<Option, 9> options{{
    {"--help", "-h", OptionKind::Help, "print this help and exit"},
    {"--version", "", OptionKind::Version, "print the version and exit"},
    {"--json", "", OptionKind::Flag, "print JSON (JSON Lines in a batch)", {}, {}, {}, {"--csv"}},
    {"--csv", "", OptionKind::Flag, "print comma-separated values"},
    {"--to",
     "",
     OptionKind::Value,
     "how many units reach the rank TARGET",
     "TARGET",
     OptionValues::Targets,
     OptionOperands::Plan,
     {"--next", "--table", "--list"}},
    {"--next",
     "",
     OptionKind::Flag,
     "the same for the next rank",
     {},
     {},
     OptionOperands::Plan,
     {"--table", "--list"}},
    {"--table",
     "",
     OptionKind::Flag,
     "points of one unit, ware by race",
     {},
     {},
     OptionOperands::None,
     {"--list"}},
    {"--list", "", OptionKind::Value, "the names of ranks, wares or races", "WHAT",
     OptionValues::Lists},
    {"--batch",
     "",
     OptionKind::OptionalValue,
     "read a request from each line of FILE; none or -: stdin",
     "FILE",
     OptionValues::Files,
     OptionOperands::None,
     {"--list"}},
}};

} // namespace calc
