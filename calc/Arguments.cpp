#include "Arguments.h"

#include "Failure.h"
#include "HelpText.h"
#include "Names.h"
#include "Operands.h"
#include "Text.h"
#include "Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstddef>

namespace calc
{

namespace
{

constexpr std::string_view TryHelp = "Try 'pondrel-calc --help' for more information.\n";

// CLI11 names an unknown option in its own words and after taking it apart ("-help" becomes
// "-elp"): find it first, as typed. A negative number is an operand, "-" the batch.
void CheckOptions(const CLI::App &app, const std::vector<std::string> &args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--")
            return;
        if (arg.size() < 2 || arg[0] != '-' || IsSignedDecimal(arg))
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

// Which two of the given options exclude each other, as CLI11 was told.
std::string Excluded(const CLI::App &app)
{
    for (const CLI::Option *option : app.get_options()) {
        if (option->count() == 0)
            continue;
        for (const CLI::Option *other : option->get_excludes()) {
            if (other->count() > 0)
                return option->get_name() + " and " + other->get_name() + " exclude each other";
        }
    }
    return "options that exclude each other were given together";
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
    bool json = false, csv = false, next = false, table = false;
    std::vector<std::string> targets, lists, batchInputs, operands;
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
    auto *batchOption = valued("--batch", batchInputs, "FILE",
                               "read a request from each line of FILE; none or -: stdin")
                            ->expected(0, 1);
    app.add_option("operands", operands)->group("");
    jsonFlag->excludes(csvFlag);
    to->excludes(nextFlag)->excludes(tableFlag)->excludes(list);
    nextFlag->excludes(tableFlag)->excludes(list);
    tableFlag->excludes(list);
    batchOption->excludes(list);

    TParsed parsed;
    try {
        CheckOptions(app, args);
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));

        TRequest &request = parsed.Request;
        request.Format = json ? TFormat::Json : csv ? TFormat::Csv : TFormat::Text;
        const std::string target = Once(targets, "--to");
        const std::string listed = Once(lists, "--list");
        bool batch = batchOption->count() > 0;
        request.BatchInput = Once(batchInputs, "--batch");
        if (request.BatchInput.empty())
            request.BatchInput = "-";
        if (std::find(operands.begin(), operands.end(), "-") != operands.end()) {
            if (operands.size() > 1 || batch)
                throw TFailure{"- reads the requests from the standard input: it must stand alone"};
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
                throw TFailure{"a batch reads its requests from its input, not from operands"};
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
        parsed.Error = "pondrel-calc: " + Excluded(app) + "\n" + std::string(TryHelp);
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
