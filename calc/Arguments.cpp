#include "Arguments.h"

#include "Names.h"
#include "Planner.h"
#include "SpinValue.h"
#include "Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace calc
{

namespace
{

// Written for people and for help2man, which makes the manual page from it.
constexpr std::string_view HelpText =
    R"(Usage: pondrel-calc [--json] RANK PROGRESS WARE COUNT RACE
  or:  pondrel-calc [--json] --to TARGET|--next RANK PROGRESS WARE [COUNT] RACE
  or:  pondrel-calc --table [--json|--csv]
  or:  pondrel-calc --list ranks|wares|races [--json|--csv]
Work out the trade rating that a sale of wares brings, as the Pondrel window does.

Given the trade rank, the progress in it in percent, a ware, the number of units
sold and the race that buys them, prints the rating now, the points the sale adds,
and the rank, progress and rating that result, each as the window shows it.

Options:
  --json         print one JSON object instead of labelled lines
  --csv          print comma-separated values (with --table or --list)
  --to TARGET    print how many units of the ware, sold to the race in one sale,
                 reach the rank TARGET (SUPRAVEL or 30: the top display)
  --next         the same for the rank above the one the sale reaches, or above
                 RANK when COUNT is left out
  --table        print the points one unit of each ware earns with each race
  --list WHAT    print the names of the ranks, wares or races with their indices
  -h, --help     print this help and exit
  --version      print the version and exit

Names:
  A rank, ware or race is its index (see --list), its name in any letter case, or
  an abbreviation: the first letters of the name's words, in order, from the first
  word, such as "adv priv" for Advanced Privateer or "pan" for Pan-Galactic Tycoon.
  An abbreviation must fit one name only. Quote names that have spaces.

Numbers:
  PROGRESS (0 to 99) and COUNT (1 to 15000) are read as the window's spin fields
  read them: decimal, or hexadecimal after $, x or 0x. A text that denotes no whole
  number is an error here.

Exit status:
  0 on success, 2 for arguments that cannot be read; the message then goes to the
  standard error and nothing to the standard output.

Examples:
  pondrel-calc Salesman 0 "5MW Shield" 1 Argon

  pondrel-calc --next "adv priv" 50 gire 14 teladi

  pondrel-calc --json --to "pan gal" "shipping tycoon" 0 GIRE Teladi

  pondrel-calc --table --csv
)";

template <typename Names> std::vector<std::string_view> Listed(const Names &names)
{
    return {std::begin(names), std::end(names)};
}

// The command line can name the top display as a target too.
TNameList TargetList()
{
    TNameList targets{"target rank", "target ranks", Listed(rating::RankNames)};
    targets.Names.push_back(rating::TargetName(rating::TopDisplay));
    return targets;
}

struct TFailure {
    std::string Message;
};

std::int32_t Name(const TNameList &list, std::string_view text)
{
    TNameMatch match = MatchName(list, text);
    if (match.Index < 0)
        throw TFailure{std::move(match.Error)};
    return match.Index;
}

// The spin field's reading, but a text that denotes no integer is an error: nobody sees the
// field here to notice that it stands for the minimum.
std::int32_t Number(std::string_view what, std::string_view text, std::int32_t minimum,
                    std::int32_t maximum)
{
    const auto value = spin::ParseSpinText(text);
    if (!value) {
        throw TFailure{std::string(what) + " \"" + std::string(text) +
                       "\" is not a whole number (decimal, or hexadecimal after $, x or 0x)\n"};
    }
    if (*value < minimum || *value > maximum) {
        throw TFailure{std::string(what) + " " + std::to_string(*value) + " is out of range " +
                       std::to_string(minimum) + " to " + std::to_string(maximum) + "\n"};
    }
    return *value;
}

void ReadInputs(TRequest &request, const std::vector<std::string> &inputs)
{
    const bool plan = request.Task == TTask::tkPlan;
    if (inputs.size() != 5 && !(plan && inputs.size() == 4)) {
        throw TFailure{
            std::string("expected ") +
            (plan ? "RANK PROGRESS WARE [COUNT] RACE" : "RANK PROGRESS WARE COUNT RACE") +
            ", got " + std::to_string(inputs.size()) + " argument" +
            (inputs.size() == 1 ? "" : "s") + "\n"};
    }
    request.HasCount = inputs.size() == 5;
    rating::TRatingInput &input = request.Input;
    input.RankIndex = Name({"rank", "ranks", Listed(rating::RankNames)}, inputs[0]);
    request.ProcText = inputs[1];
    input.RankProc = Number("progress", inputs[1], 0, rating::ProgressLimit);
    input.WareIndex = Name({"ware", "wares", Listed(rating::WareNames)}, inputs[2]);
    input.WareCount = request.HasCount ? Number("count", inputs[3], 1, rating::SaleLimit) : 1;
    input.RaceIndex =
        Name({"race", "races", Listed(rating::RaceNames)}, inputs[request.HasCount ? 4 : 3]);
}

} // namespace

TParsed ParseArguments(const std::vector<std::string> &args)
{
    CLI::App app;
    app.name("pondrel-calc");
    app.set_help_flag();
    bool help = false, version = false, json = false, csv = false, next = false, table = false;
    std::string target, listed;
    std::vector<std::string> inputs;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.add_flag("--json", json);
    app.add_flag("--csv", csv);
    auto *to = app.add_option("--to", target);
    auto *nextFlag = app.add_flag("--next", next);
    auto *tableFlag = app.add_flag("--table", table);
    auto *list = app.add_option("--list", listed);
    app.add_option("inputs", inputs);
    to->excludes(nextFlag)->excludes(tableFlag)->excludes(list);
    nextFlag->excludes(tableFlag)->excludes(list);
    tableFlag->excludes(list);

    TParsed parsed;
    try {
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
        if (help) {
            parsed.Next = TParsed::TNext::pnDone;
            parsed.Output = HelpText;
            return parsed;
        }
        if (version) {
            parsed.Next = TParsed::TNext::pnDone;
            parsed.Output = "pondrel-calc " PONDREL_VERSION "\n";
            return parsed;
        }

        TRequest &request = parsed.Request;
        if (json && csv)
            throw TFailure{"--json and --csv exclude each other\n"};
        request.Format = json ? TFormat::fmJson : csv ? TFormat::fmCsv : TFormat::fmText;
        if (table || list->count() > 0) {
            request.Task = table ? TTask::tkTable : TTask::tkList;
            if (!inputs.empty()) {
                throw TFailure{std::string(table ? "--table" : "--list") +
                               " takes no RANK PROGRESS WARE COUNT RACE\n"};
            }
            if (!table) {
                request.Listed = static_cast<TListed>(
                    Name({"list", "lists", {"ranks", "wares", "races"}}, listed));
            }
            return parsed;
        }
        if (csv)
            throw TFailure{"--csv goes with --table or --list only\n"};
        if (to->count() > 0 || next) {
            request.Task = TTask::tkPlan;
            if (to->count() > 0)
                request.Target = Name(TargetList(), target);
        }
        ReadInputs(request, inputs);
    } catch (const CLI::ParseError &error) {
        parsed.Next = TParsed::TNext::pnFail;
        parsed.Error = std::string(error.what()) + "\n";
    } catch (TFailure &failure) {
        parsed.Next = TParsed::TNext::pnFail;
        parsed.Error = std::move(failure.Message);
    }
    return parsed;
}

} // namespace calc
