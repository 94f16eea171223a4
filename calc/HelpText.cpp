#include "HelpText.h"

#include "FieldWriters.h"
#include "Names.h"
#include "Planner.h"
#include "Request.h"

#include <cstddef>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace calc
{

namespace
{

// Within 80 columns, for terminals and for the manual page; each {name} is replaced by what
// the program itself holds (filled below).
constexpr std::string_view usageText =
    R"(Usage: {program} [--json|--csv] RANK PROGRESS WARE COUNT RACE
  or:  {program} [--json|--csv] --to TARGET|--next RANK PROGRESS WARE [COUNT]
         RACE
  or:  {program} [--json|--csv] [--to TARGET|--next|--table] --batch [FILE]
  or:  {program} --table [--json|--csv]
  or:  {program} --list {lists} [--json|--csv]
Work out the trade rating a sale of wares brings, as the Pondrel window does.

Given the trade rank, the progress in it in percent, a ware, the number of units
sold and the race that buys them, prints the rating now, the points the sale
adds, and the rank, progress and rating that result, each as the window shows
it.
)";

constexpr std::string_view footerText =
    R"(Names:
  A rank, ware or race is its index (see --list), its name in any letter case,
  or an abbreviation: the first letters of the name's words, in order, from the
  first word, such as "adv priv" for Advanced Privateer or "pan" for
  Pan-Galactic Tycoon. An abbreviation must fit one name only. Quote names that
  have spaces.

Numbers:
  PROGRESS ({progress}) and COUNT ({count}) are read as the window's spin
  fields read them: decimal, or hexadecimal after $, x or 0x. Unlike the
  window's fields while one types, these ranges are enforced: a number outside
  them, or a text that denotes no whole number, is an error.

Plans:
  --to and --next print the target, the outcome and, when reachable, the units:
  "reachable", "already there" (the target lies at or below RANK) or "never"
  (the race does not reward the ware). TARGET is a rank, or {top}, the top
  display. A full sale is the most units the window's count field takes,
  {full}; the units split into full sales and a rest. "more" is the units
  beyond COUNT. Each sale of the split is shown with the rank and progress that
  follow it, the game keeping the exact points. Entering those shown values
  before each next sale loses the fraction of a percent, so a second plan
  follows that way, the window's: it sells full sales from the shown rank and
  progress until one sale reaches the target.

Table:
  --table gives the points one unit earns, the same numbers in every format:
  the exact points as the shortest decimal that reads back to them, and 0 where
  the race does not reward the ware.

JSON:
  Every record begins with "format": {format}, the version of its layout
  (docs/pondrel-calc.schema.json describes each record); a batch's records
  then give the input's "line". A sale: "inputs" (each name with its index, the
  progress's value and text, the count), "ratings" (old, delta, new: exact
  points), "texts" (the window's five texts), "outcome" (moved, unchanged,
  capped), and for a moved sale the "rank" reached and its "percent", else
  null. A plan: "inputs", "target", "outcome" (reachable, already_there,
  never), "units", "full_sales", "rest", "more", "sales" (units, rank and
  progress after each) and "window" (the plan from the shown values:
  "outcome", "units", "sales"). A line that cannot be read: "error". Numbers
  are plain decimals, shortest to read back exactly. --list gives an array.

Batch:
  With --batch FILE each line of FILE is one request; with --batch alone, or
  - as the only operand, each line of the standard input. A line is the
  operands as on the command line, names with spaces in quotes, or CSV whose
  first line names the columns ({columns}), parted by
  commas or semicolons. With --table a line is WARE RACE, answered with the
  points of one unit. Lines may end in LF, CRLF or CR alone, and a UTF-8
  byte-order mark at the start of a line is skipped. Each answer is one line,
  in the order of the input, written as soon as the input waits: text after
  "line N: ", CSV with a header and the line number first, or JSON Lines
  (--json). A line that cannot be read gives a record with its line number and
  message, and the batch goes on. Bytes that are not UTF-8 are shown in
  messages as \xNN, in every format.

Exit status:
  0 on success; 1 when the output cannot be written; 2 for arguments or an
  input that cannot be read, or in a batch when any line cannot be read. A
  usage error goes to the standard error, and nothing to the standard output.

Examples:
  {program} Salesman 0 "5MW Shield" 1 Argon

  {program} --next "adv priv" 50 gire 14 teladi

  {program} --json --to "pan gal" "shipping tycoon" 0 GIRE Teladi

  printf '%s\n' 'salesman 0 5mw 1 argon' 'trader 5 gire 14 teladi' |
    {program} --json --batch

  {program} --csv --batch requests.csv
)";

std::string joined(const auto &words, std::string_view separator)
{
    std::string text;
    for (const std::string_view word : words)
        text.append(text.empty() ? "" : separator).append(word);
    return text;
}

std::string range(const rating::FieldRange &field)
{
    return std::to_string(field.minimum) + " to " + std::to_string(field.maximum);
}

// The text with each {name} replaced by the program's own value.
std::string filled(std::string_view text)
{
    const std::vector<std::pair<std::string_view, std::string>> values{
        {"{program}", std::string(programName)},
        {"{lists}", joined(listNames, "|")},
        {"{progress}", range(rating::progressField)},
        {"{count}", range(rating::unitsField)},
        {"{full}", std::to_string(rating::unitsField.maximum)},
        {"{columns}", joined(saleColumns, ",")},
        {"{top}", std::string(rating::topDisplayText)},
        {"{format}", std::to_string(jsonFormat)},
    };
    std::string result(text);
    for (const auto &[name, value] : values) {
        for (std::size_t at = result.find(name); at != std::string::npos;
             at = result.find(name, at + value.size()))
            result.replace(at, name.size(), value);
    }
    return result;
}

} // namespace

std::string helpUsage()
{
    return filled(usageText);
}

std::string helpFooter()
{
    return filled(footerText);
}

HelpFormatter::HelpFormatter()
{
    column_width(20);
}

std::string HelpFormatter::make_help(const CLI::App *app, std::string, CLI::AppFormatMode) const
{
    std::ostringstream out;
    out << helpUsage() << make_groups(app, CLI::AppFormatMode::Normal) << helpFooter();
    return out.str();
}

std::string HelpFormatter::make_option_opts(const CLI::Option *option) const
{
    // The value's name only: the exclusions are told in the usage lines.
    if (option->get_items_expected_max() == 0)
        return "";
    if (option->get_items_expected_min() == 0)
        return " [" + option->get_type_name() + "]";
    return " " + option->get_type_name();
}

std::string HelpFormatter::make_option_name(const CLI::Option *option, bool) const
{
    std::string names = option->get_name(false, true);
    for (std::size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2))
        names.insert(at + 1, " ");
    return names;
}

} // namespace calc
