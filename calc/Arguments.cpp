#include "Arguments.h"

#include "HelpText.h"
#include "Names.h"
#include "Operands.h"
#include "Options.h"
#include "SpinValue.h"
#include "Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstddef>
#include <map>

namespace calc
{

namespace
{

// How reading the command line gives up: thrown where the fault is found and reported where
// the arguments are read, as one line.
struct Failure {
    std::string message;
};

// CLI11 names an unknown option in its own words and after taking it apart ("-help" becomes
// "-elp"): find it first, as typed. A negative number is an operand, "-" the batch.
void checkOptions(const CLI::App &app, const std::vector<std::string> &args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--")
            return;
        if (arg.size() < 2 || arg[0] != '-' || spin::hasIntegerForm(arg))
            continue;
        const std::string name = arg.substr(0, arg.find('='));
        const CLI::Option *option = nullptr;
        try {
            option = app.get_option(name);
        } catch (const CLI::OptionNotFound &) {
            throw Failure{"unknown option " + shown(arg)};
        }
        if (option->get_items_expected_min() > 0 && name == arg && i + 1 == args.size())
            throw Failure{"option " + name + " needs a value"};
        // To CLI11 an empty value is none; "$FILE" left empty must not read the terminal.
        const bool emptyValue = name == arg ? i + 1 < args.size() && args[i + 1].empty()
                                            : arg.size() == name.size() + 1;
        if (option->get_items_expected_min() == 0 && option->get_items_expected_max() > 0 &&
            emptyValue)
            throw Failure{name + " is given an empty file name; the standard input is - or none"};
    }
}

// Which two of the given options exclude each other, as CLI11 was told.
std::string excluded(const CLI::App &app)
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

std::string once(const std::vector<std::string> &values, std::string_view option)
{
    if (values.size() > 1)
        throw Failure{std::string(option) + " is given more than once"};
    return values.empty() ? std::string() : values.front();
}

// The options of the table, as CLI11 reads them: their values in values, by name.
std::map<std::string_view, CLI::Option *>
addOptions(CLI::App &app, std::map<std::string_view, std::vector<std::string>> &values)
{
    std::map<std::string_view, CLI::Option *> made;
    for (const Option &option : options) {
        const std::string names =
            (option.shortName.empty() ? "" : std::string(option.shortName) + ",") +
            std::string(option.name);
        const std::string description(option.description);
        switch (option.kind) {
        case OptionKind::Help:
            made[option.name] = app.set_help_flag(names, description);
            break;
        case OptionKind::Version:
            made[option.name] = app.set_version_flag(
                names,
                std::string(programName) + " " PONDREL_VERSION "\nLicense " PONDREL_LICENSE
                                           ": GNU GPL version 3 or later "
                                           "<https://gnu.org/licenses/gpl.html>",
                description);
            break;
        case OptionKind::Flag:
            made[option.name] = app.add_flag(names, description);
            break;
        case OptionKind::Value:
        case OptionKind::OptionalValue:
            // Each given once, which once() checks in our words, taking one value each time.
            made[option.name] = app.add_option(names, values[option.name], description)
                                    ->type_name(std::string(option.valueName))
                                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                                    ->allow_extra_args(false);
            if (option.kind == OptionKind::OptionalValue)
                made[option.name]->expected(0, 1);
            break;
        }
    }
    for (const Option &option : options) {
        for (const std::string_view other : option.excludes) {
            if (!other.empty())
                made.at(option.name)->excludes(made.at(other));
        }
    }
    return made;
}

} // namespace

ParsedArguments parseArguments(const std::vector<std::string> &args)
{
    CLI::App app;
    app.name(std::string(programName));
    app.formatter(std::make_shared<HelpFormatter>());
    std::map<std::string_view, std::vector<std::string>> values;
    const std::map<std::string_view, CLI::Option *> given = addOptions(app, values);
    std::vector<std::string> operands;
    app.add_option("operands", operands)->group("");
    const auto count = [&](std::string_view name) { return given.at(name)->count(); };

    const std::string tryHelp =
        "Try '" + std::string(programName) + " --help' for more information.\n";
    const std::string prefix = std::string(programName) + ": ";
    ParsedArguments parsed;
    try {
        checkOptions(app, args);
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));

        Request &request = parsed.request;
        request.format = count("--json")  ? Format::Json
                         : count("--csv") ? Format::Csv
                                          : Format::Text;
        const std::string target = once(values["--to"], "--to");
        const std::string listed = once(values["--list"], "--list");
        bool batch = count("--batch") > 0;
        request.batchInput = once(values["--batch"], "--batch");
        if (request.batchInput.empty())
            request.batchInput = "-";
        if (std::find(operands.begin(), operands.end(), "-") != operands.end()) {
            if (operands.size() > 1 || batch)
                throw Failure{"- reads the requests from the standard input: it must stand alone"};
            batch = true;
            operands.clear();
        }
        if (count("--table"))
            request.task = Task::Table;
        else if (count("--list"))
            request.task = Task::List;
        else if (count("--to") || count("--next"))
            request.task = Task::Plan;
        if (count("--to")) {
            const NameMatch match = matchName(targetList, target);
            if (match.index < 0)
                throw Failure{match.error};
            request.target = match.index;
        }

        if (batch) {
            if (!operands.empty())
                throw Failure{"a batch reads its requests from its input, not from operands"};
            parsed.next = ParsedArguments::Next::Batch;
            request.batch = true;
            return parsed;
        }
        if (request.task == Task::Table || request.task == Task::List) {
            if (!operands.empty()) {
                throw Failure{std::string(request.task == Task::Table ? "--table" : "--list") +
                              " takes no RANK PROGRESS WARE COUNT RACE"};
            }
            if (request.task == Task::List) {
                const NameMatch match = matchName(listList, listed);
                if (match.index < 0)
                    throw Failure{match.error};
                request.listed = static_cast<std::size_t>(match.index);
            }
            return parsed;
        }
        const std::vector<std::string_view> views(operands.begin(), operands.end());
        if (auto error = readOperands(request, views))
            throw Failure{std::move(*error)};
    } catch (const CLI::CallForHelp &) {
        parsed.next = ParsedArguments::Next::Done;
        parsed.output = app.help();
    } catch (const CLI::CallForVersion &version) {
        parsed.next = ParsedArguments::Next::Done;
        parsed.output = std::string(version.what()) + "\n";
    } catch (const CLI::ExcludesError &) {
        parsed.next = ParsedArguments::Next::Fail;
        parsed.error = prefix + excluded(app) + "\n" + tryHelp;
    } catch (const CLI::ParseError &error) {
        // What checkOptions has not foreseen, in CLI11's words rather than none.
        parsed.next = ParsedArguments::Next::Fail;
        parsed.error = prefix + error.what() + "\n" + tryHelp;
    } catch (Failure &failure) {
        parsed.next = ParsedArguments::Next::Fail;
        parsed.error = prefix + failure.message + "\n" + tryHelp;
    }
    return parsed;
}

} // namespace calc
