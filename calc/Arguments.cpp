#include "Arguments.h"

#include "HelpText.h"
#include "Names.h"
#include "Operands.h"
#include "Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstddef>

namespace calc
{

namespace
{

struct TFailure {
    std::string Message;
};

constexpr std::string_view TryHelp = "Try 'pondrel-calc --help' for more information.\n";

bool IsNumber(std::string_view text)
{
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// CLI11 names an unknown option in its own words and after taking it apart ("-help" becomes
// "-elp"): find it first, as typed. A negative number is an operand, "-" the batch.
void CheckOptions(const CLI::App &app, const std::vector<std::string> &args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--")
            return;
        if (arg.size() < 2 || arg[0] != '-' || IsNumber(arg))
            continue;
        const std::string name = arg.substr(0, arg.find('='));
        const CLI::Option *option = nullptr;
        try {
            option = app.get_option(name);
        } catch (const CLI::OptionNotFound &) {
            throw TFailure{"unknown option " + Shown(arg)};
        }
        if (option->get_items_expected_min() > 0 && name == arg && i + 1 == args.size())
            throw TFailure{"option " + name + " needs a value"};
    }
}

// Which of the options CLI11 found excluding each other were both given.
std::string Excluded(const std::vector<const CLI::Option *> &options)
{
    std::vector<std::string> given;
    for (const CLI::Option *option : options) {
        if (option->count() > 0)
            given.push_back(option->get_name());
    }
    if (given.size() < 2)
        return "options that exclude each other were given together";
    return given[0] + " and " + given[1] + " exclude each other";
}

std::string Once(const std::vector<std::string> &values, std::string_view option)
{
    if (values.size() > 1)
        throw TFailure{std::string(option) + " is given more than once"};
    return values.empty() ? std::string() : values.front();
}

} // namespace

TParsed ParseArguments(const std::vector<std::string> &args)
{
    CLI::App app;
    app.name("pondrel-calc");
    app.formatter(std::make_shared<THelpFormatter>());
    app.set_help_flag("-h,--help", "print this help and exit");
    app.set_version_flag("--version",
                         "pondrel-calc " PONDREL_VERSION "\nLicense " PONDREL_LICENSE
                         ": GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>",
                         "print the version and exit");
    bool json = false, csv = false, next = false, table = false, batch = false;
    std::vector<std::string> targets, lists, operands;
    auto *jsonFlag = app.add_flag("--json", json, "print JSON (JSON Lines in a batch)");
    auto *csvFlag = app.add_flag("--csv", csv, "print comma-separated values");
    // Each given once, which Once checks in our words, taking one value each time.
    const auto valued = [&](const char *name, std::vector<std::string> &values,
                            const char *valueName, const char *description) {
        return app.add_option(name, values, description)
            ->type_name(valueName)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->allow_extra_args(false);
    };
    auto *to = valued("--to", targets, "TARGET", "how many units reach the rank TARGET");
    auto *nextFlag = app.add_flag("--next", next, "the same for the next rank");
    auto *tableFlag = app.add_flag("--table", table, "points of one unit, ware by race");
    auto *list = valued("--list", lists, "WHAT", "the names of ranks, wares or races");
    auto *batchFlag = app.add_flag("--batch", batch, "read a request from each input line");
    app.add_option("operands", operands)->group("");
    jsonFlag->excludes(csvFlag);
    to->excludes(nextFlag)->excludes(tableFlag)->excludes(list);
    nextFlag->excludes(tableFlag)->excludes(list);
    tableFlag->excludes(list);
    batchFlag->excludes(list);
    const std::vector<const CLI::Option *> exclusive{jsonFlag,  csvFlag, to,       nextFlag,
                                                     tableFlag, list,    batchFlag};

    TParsed parsed;
    try {
        CheckOptions(app, args);
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));

        TRequest &request = parsed.Request;
        request.Format = json ? TFormat::Json : csv ? TFormat::Csv : TFormat::Text;
        const std::string target = Once(targets, "--to");
        const std::string listed = Once(lists, "--list");
        if (operands.size() == 1 && operands.front() == "-") {
            batch = true;
            operands.clear();
        }
        if (table)
            request.Task = TTask::Table;
        else if (list->count() > 0)
            request.Task = TTask::List;
        else if (to->count() > 0 || next)
            request.Task = TTask::Plan;
        if (to->count() > 0) {
            const TNameMatch match = MatchName(TargetList(), target);
            if (match.Index < 0)
                throw TFailure{match.Error};
            request.Target = match.Index;
        }

        if (batch) {
            if (!operands.empty())
                throw TFailure{"a batch reads its requests from the standard input, not here"};
            parsed.Next = TParsed::TNext::Batch;
            request.Batch = true;
            return parsed;
        }
        if (request.Task == TTask::Table || request.Task == TTask::List) {
            if (!operands.empty()) {
                throw TFailure{std::string(table ? "--table" : "--list") +
                               " takes no RANK PROGRESS WARE COUNT RACE"};
            }
            if (request.Task == TTask::List) {
                const TNameMatch match = MatchName(ListList(), listed);
                if (match.Index < 0)
                    throw TFailure{match.Error};
                request.Listed = static_cast<TListed>(match.Index);
            }
            return parsed;
        }
        const std::vector<std::string_view> views(operands.begin(), operands.end());
        if (auto error = ReadOperands(request, views))
            throw TFailure{std::move(*error)};
    } catch (const CLI::CallForHelp &) {
        parsed.Next = TParsed::TNext::Done;
        parsed.Output = app.help();
    } catch (const CLI::CallForVersion &version) {
        parsed.Next = TParsed::TNext::Done;
        parsed.Output = std::string(version.what()) + "\n";
    } catch (const CLI::ExcludesError &) {
        parsed.Next = TParsed::TNext::Fail;
        parsed.Error = "pondrel-calc: " + Excluded(exclusive) + "\n" + std::string(TryHelp);
    } catch (const CLI::ParseError &error) {
        // What CheckOptions has not foreseen, in CLI11's words rather than none.
        parsed.Next = TParsed::TNext::Fail;
        parsed.Error = "pondrel-calc: " + std::string(error.what()) + "\n" + std::string(TryHelp);
    } catch (TFailure &failure) {
        parsed.Next = TParsed::TNext::Fail;
        parsed.Error = "pondrel-calc: " + failure.Message + "\n" + std::string(TryHelp);
    }
    return parsed;
}

} // namespace calc
