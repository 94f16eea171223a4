#pragma once

// Each task's answer as one list of fields, written once: the text, CSV and JSON writers walk it
// (FieldWriters.h), and the tests hold the JSON schema and the help against it.

#include "Names.h"
#include "Planner.h"
#include "Request.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace calc
{

// How a field's values are written.
enum class Kind {
    Integer,
    Points, // exact points: the shortest plain decimal that reads back to the same double
    Text,   // any text, escaped where a format needs it
    Figure, // a text the program makes, digits and spaces or a rank's name: no format escapes
            // it, so none tests it: JSON Lines 4 % less processor time, CSV 5 %
            // (bench/calc/batch_throughput's input, best of 31 runs taking turns)
    Word,   // one of the field's words; JSON writes it as a key, with "_" for each space
    Name,   // a name of the game: the name, in JSON with its index
    Sales,  // the sales of a plan: a line of text each, their count in CSV, an array in JSON
    Group,  // its members: a JSON object; in the text and CSV, those members that have a
            // label or a column
};

// One value of an answer. Unknown: JSON's null, an empty CSV field and no line of text.
struct Value {
    bool known = false;
    std::int64_t integer = 0; // an Integer, or a Name's index
    double points = 0;
    std::string_view text = {}; // a Text, Figure, Word or Name
    const std::vector<rating::PlannedSale> *sales = nullptr;
};

constexpr Value integerValue(std::int64_t value)
{
    return {.known = true, .integer = value};
}
constexpr Value pointsValue(double points)
{
    return {.known = true, .points = points};
}
constexpr Value textValue(std::string_view text)
{
    return {.known = true, .text = text};
}
constexpr Value nameValue(std::int32_t index, std::span<const std::string_view> names)
{
    return {.known = true, .integer = index, .text = names[static_cast<std::size_t>(index)]};
}
constexpr Value salesValue(const std::vector<rating::PlannedSale> &sales)
{
    return {.known = true, .sales = &sales};
}

template <class Answer> struct Field {
    std::string_view name; // the JSON member; after its group's prefix, the CSV column
    Kind kind;
    Value (*value)(const Answer &) = nullptr;     // none for a group
    std::string_view label = {};                  // the text's label; none: not in the text
    bool csv = false;                             // a column of the CSV
    bool nullable = false;                        // may be unknown
    std::span<const std::string_view> words = {}; // a Word's, in the order JSON lists them
    std::span<const Field> members = {};          // a Group's
    std::string_view columnPrefix = {};           // a Group's: its members' columns begin so
    // A Group's: shown in the text only where this holds (all of it where it is none).
    bool (*inText)(const Answer &) = nullptr;
};

// The five results of one sale.
struct ResultAnswer {
    const Request &request;
    rating::RatingResult result;
    rating::ResultTexts texts;
};

// How many units reach a rank, from the exact points and from the shown values.
struct PlanAnswer {
    const Request &request;
    std::int32_t target;
    rating::UnitsPlan plan;
    rating::SaleSplit split;
    std::vector<rating::PlannedSale> sales;
    rating::ShownPlan window;
};

// The points one unit of a ware earns with a race: a line of a table's batch.
struct CellAnswer {
    const Request &request;
    double points;
};

// What one unit earns, as the model computes the delta of a one-unit sale.
double pointsPerUnit(std::int32_t ware, std::int32_t race);

ResultAnswer resultAnswer(const Request &request);
PlanAnswer planAnswer(const Request &request);
CellAnswer cellAnswer(const Request &request);

// The lists, and the parts and words they are made of.
namespace fields
{

// A sale's inputs, in the order of the command line's operands.
template <class Answer>
inline constexpr Field<Answer> progressFields[] = {
    {.name = "value",
     .kind = Kind::Integer,
     .value = [](const Answer &a) { return integerValue(a.request.input.progress); }},
    {.name = "text",
     .kind = Kind::Text,
     .value = [](const Answer &a) { return textValue(a.request.progressText); }},
};

template <class Answer>
inline constexpr Field<Answer> inputFields[] = {
    {.name = "rank",
     .kind = Kind::Name,
     .value = [](const Answer &a) { return nameValue(a.request.input.rank, rankList.names); }},
    {.name = "progress", .kind = Kind::Group, .members = progressFields<Answer>},
    {.name = "ware",
     .kind = Kind::Name,
     .value = [](const Answer &a) { return nameValue(a.request.input.ware, wareList.names); }},
    {.name = "count",
     .kind = Kind::Integer,
     .value =
         [](const Answer &a) {
             return a.request.hasCount ? integerValue(a.request.input.units) : Value{};
         },
     .nullable = true},
    {.name = "race",
     .kind = Kind::Name,
     .value = [](const Answer &a) { return nameValue(a.request.input.race, raceList.names); }},
};

inline constexpr std::array<std::string_view, 3> resultOutcomes{"moved", "unchanged", "capped"};

constexpr std::string_view outcomeWord(rating::ResultMode mode)
{
    switch (mode) {
    case rating::ResultMode::Capped:
        return resultOutcomes[2];
    case rating::ResultMode::Unchanged:
        return resultOutcomes[1];
    case rating::ResultMode::Moved:
        break;
    }
    return resultOutcomes[0];
}

constexpr bool moved(const ResultAnswer &a)
{
    return a.result.mode == rating::ResultMode::Moved;
}

inline constexpr Field<ResultAnswer> ratingFields[] = {
    {.name = "old",
     .kind = Kind::Points,
     .value = [](const ResultAnswer &a) { return pointsValue(a.result.oldRating); }},
    {.name = "delta",
     .kind = Kind::Points,
     .value = [](const ResultAnswer &a) { return pointsValue(a.result.delta); }},
    {.name = "new",
     .kind = Kind::Points,
     .value = [](const ResultAnswer &a) { return pointsValue(a.result.newRating); }},
};

// The window's five texts.
inline constexpr Field<ResultAnswer> textFields[] = {
    {.name = "old_rating",
     .kind = Kind::Figure,
     .value = [](const ResultAnswer &a) { return textValue(a.texts.oldRatingText); },
     .label = "old rating",
     .csv = true},
    {.name = "delta",
     .kind = Kind::Figure,
     .value = [](const ResultAnswer &a) { return textValue(a.texts.deltaText); },
     .label = "delta",
     .csv = true},
    {.name = "new_rank",
     .kind = Kind::Figure,
     .value = [](const ResultAnswer &a) { return textValue(a.texts.newRankText); },
     .label = "new rank",
     .csv = true},
    {.name = "new_progress",
     .kind = Kind::Text,
     .value = [](const ResultAnswer &a) { return textValue(a.texts.newProgressText); },
     .label = "new progress",
     .csv = true},
    {.name = "new_rating",
     .kind = Kind::Figure,
     .value = [](const ResultAnswer &a) { return textValue(a.texts.newRatingText); },
     .label = "new rating",
     .csv = true},
};

// The lists the writers walk, one for each kind of record.
inline constexpr Field<ResultAnswer> resultFields[] = {
    {.name = "inputs", .kind = Kind::Group, .members = inputFields<ResultAnswer>},
    {.name = "ratings", .kind = Kind::Group, .members = ratingFields},
    {.name = "texts", .kind = Kind::Group, .members = textFields},
    {.name = "outcome",
     .kind = Kind::Word,
     .value = [](const ResultAnswer &a) { return textValue(outcomeWord(a.result.mode)); },
     .words = resultOutcomes},
    {.name = "rank",
     .kind = Kind::Name,
     .value =
         [](const ResultAnswer &a) {
             return moved(a) ? nameValue(a.result.newRank, rankList.names) : Value{};
         },
     .nullable = true},
    {.name = "percent",
     .kind = Kind::Integer,
     .value =
         [](const ResultAnswer &a) {
             return moved(a) ? integerValue(a.result.newProgress) : Value{};
         },
     .nullable = true},
};

inline constexpr std::array<std::string_view, 3> planOutcomes{"reachable", "already there",
                                                              "never"};

constexpr std::string_view outcomeWord(rating::PlanOutcome outcome)
{
    switch (outcome) {
    case rating::PlanOutcome::AlreadyThere:
        return planOutcomes[1];
    case rating::PlanOutcome::Never:
        return planOutcomes[2];
    case rating::PlanOutcome::Reachable:
        break;
    }
    return planOutcomes[0];
}

constexpr bool reachable(const PlanAnswer &a)
{
    return a.plan.outcome == rating::PlanOutcome::Reachable;
}

// A number of units, known where the plan reaches its target.
constexpr Value units(const PlanAnswer &a, std::int64_t count)
{
    return reachable(a) ? integerValue(count) : Value{};
}

// What JSON writes for each sale of a plan.
inline constexpr Field<rating::PlannedSale> saleFields[] = {
    {.name = "units",
     .kind = Kind::Integer,
     .value = [](const rating::PlannedSale &s) { return integerValue(s.units); }},
    {.name = "rank",
     .kind = Kind::Name,
     .value = [](const rating::PlannedSale &s) { return nameValue(s.rank, targetList.names); }},
    {.name = "progress",
     .kind = Kind::Integer,
     .value = [](const rating::PlannedSale &s) { return integerValue(s.progress); }},
};

// The plan of a player who enters the shown rank and progress before each next sale.
inline constexpr Field<PlanAnswer> windowFields[] = {
    {.name = "outcome",
     .kind = Kind::Word,
     .value = [](const PlanAnswer &a) { return textValue(outcomeWord(a.window.outcome)); },
     .label = "from the shown rank and progress",
     .csv = true,
     .words = planOutcomes},
    {.name = "units",
     .kind = Kind::Integer,
     .value =
         [](const PlanAnswer &a) {
             return a.window.outcome == rating::PlanOutcome::Reachable
                        ? integerValue(a.window.units)
                        : Value{};
         },
     .label = "from the shown values, units",
     .csv = true,
     .nullable = true},
    {.name = "sales",
     .kind = Kind::Sales,
     .value = [](const PlanAnswer &a) { return salesValue(a.window.sales); },
     .label = "from the shown values, sale",
     .csv = true},
};

inline constexpr Field<PlanAnswer> planFields[] = {
    {.name = "inputs", .kind = Kind::Group, .members = inputFields<PlanAnswer>},
    {.name = "target",
     .kind = Kind::Name,
     .value = [](const PlanAnswer &a) { return nameValue(a.target, targetList.names); },
     .label = "target",
     .csv = true},
    {.name = "outcome",
     .kind = Kind::Word,
     .value = [](const PlanAnswer &a) { return textValue(outcomeWord(a.plan.outcome)); },
     .label = "outcome",
     .csv = true,
     .words = planOutcomes},
    {.name = "units",
     .kind = Kind::Integer,
     .value = [](const PlanAnswer &a) { return units(a, a.plan.units); },
     .label = "units",
     .csv = true,
     .nullable = true},
    {.name = "full_sales",
     .kind = Kind::Integer,
     .value = [](const PlanAnswer &a) { return units(a, a.split.fullSales); },
     .label = "full sales",
     .csv = true,
     .nullable = true},
    {.name = "rest",
     .kind = Kind::Integer,
     .value = [](const PlanAnswer &a) { return units(a, a.split.rest); },
     .label = "rest",
     .csv = true,
     .nullable = true},
    // Beyond the count given; nothing more when this sale already gets there.
    {.name = "more",
     .kind = Kind::Integer,
     .value =
         [](const PlanAnswer &a) {
             const std::int64_t given = a.request.input.units;
             return a.request.hasCount ? units(a, std::max<std::int64_t>(a.plan.units - given, 0))
                                       : Value{};
         },
     .label = "more",
     .csv = true,
     .nullable = true},
    {.name = "sales",
     .kind = Kind::Sales,
     .value = [](const PlanAnswer &a) { return salesValue(a.sales); },
     .label = "with exact points, sale"},
    // Told in the text only beside a reachable plan: otherwise it repeats the outcome.
    {.name = "window",
     .kind = Kind::Group,
     .members = windowFields,
     .columnPrefix = "window_",
     .inText = reachable},
};

inline constexpr Field<CellAnswer> cellFields[] = {
    {.name = "ware",
     .kind = Kind::Name,
     .value = [](const CellAnswer &a) { return nameValue(a.request.input.ware, wareList.names); },
     .label = "ware",
     .csv = true},
    {.name = "race",
     .kind = Kind::Name,
     .value = [](const CellAnswer &a) { return nameValue(a.request.input.race, raceList.names); },
     .label = "race",
     .csv = true},
    {.name = "points",
     .kind = Kind::Points,
     .value = [](const CellAnswer &a) { return pointsValue(a.points); },
     .label = "points",
     .csv = true},
};

} // namespace fields

using fields::cellFields;
using fields::planFields;
using fields::resultFields;
using fields::saleFields;

} // namespace calc
