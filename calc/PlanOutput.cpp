/*
 * Works out how many units bring a sale to a target rank and writes the plan as JSON, CSV or text.
 * The target is settled first, because both plans aim at it: one from the exact points, then one
 * from the rank and progress shown after each sale. Each plan has its own outcome, and that
 * outcome decides which numbers are written: an unknown one is null in JSON, an empty column in
 * CSV and no line in text.
 */
#include "Output.h"

#include "Planner.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace calc
{

namespace
{

// A target given outright wins over a derived one. Without a count, a player at rank index 4 gets
// target 5, and the minimum keeps the result from passing TopDisplay.
std::int32_t Target(const TRequest &request)
{
    if (request.Target)
        return *request.Target;
    // --next: above the rank this sale reaches, as the window's hint counts; without a count,
    // above the rank the player holds.
    if (request.HasCount)
        return rating::NextTarget(request.Input, rating::ComputeRating(request.Input));
    return std::min(request.Input.RankIndex + 1, rating::TopDisplay);
}

constexpr std::string_view OutcomeName(rating::TPlanOutcome outcome)
{
    switch (outcome) {
    case rating::TPlanOutcome::poAlreadyThere:
        return "already there";
    case rating::TPlanOutcome::poNever:
        return "never";
    case rating::TPlanOutcome::poReachable:
        break;
    }
    return "reachable";
}

// JSON's names are keys: "already_there". Made at compile time, not looked up each answer.
struct TKeyText {
    // The longest name, "already there", takes 13 of the 16 characters. Size marks where the key
    // ends.
    std::array<char, 16> Text{};
    std::size_t Size = 0;
};
// Each key sits at its enumerator's value, so the order of the list below is free. A new outcome
// needs a place in that list and a larger array; at() turns an index out of range into a compile
// error, since this runs in a constant expression.
constexpr auto OutcomeKeys = [] {
    std::array<TKeyText, 3> keys{};
    for (const auto each : {rating::TPlanOutcome::poAlreadyThere, rating::TPlanOutcome::poReachable,
                            rating::TPlanOutcome::poNever}) {
        TKeyText &key = keys.at(static_cast<std::size_t>(each));
        for (const char c : OutcomeName(each))
            key.Text.at(key.Size++) = c == ' ' ? '_' : c;
    }
    return keys;
}();

// The view points into the constant table, so it stays valid after the return. The index is not
// checked and relies on the table covering the outcome.
std::string_view KeyName(rating::TPlanOutcome outcome)
{
    const TKeyText &key = OutcomeKeys[static_cast<std::size_t>(outcome)];
    return {key.Text.data(), key.Size};
}

// No sales give an empty array, not null. The rank is looked up among the targets because a sale
// that ends capped carries the top display as its rank.
void SalesJson(TJsonWriter &json, const std::vector<rating::TPlannedSale> &sales)
{
    json.BeginArray();
    for (const rating::TPlannedSale &sale : sales) {
        json.BeginObject().Key("units").Integer(sale.Units);
        json.Key("rank").Named(TargetJson[static_cast<std::size_t>(sale.RankIndex)]);
        json.Key("progress").Integer(sale.Proc).EndObject();
    }
    json.EndArray();
}

// "label 2 of 3: 15000 units, then Mogul 12"
template <std::size_t Size>
void SalesText(TTextAnswer &text, const char (&label)[Size],
               const std::vector<rating::TPlannedSale> &sales)
{
    // Sales are counted from 1 for the reader, and an empty list writes no line at all.
    for (std::size_t i = 0; i < sales.size(); ++i) {
        text.Line()
            .Literal(label)
            .Integer(static_cast<std::int64_t>(i + 1))
            .Literal(" of ")
            .Integer(static_cast<std::int64_t>(sales.size()))
            .Literal(": ")
            .Integer(sales[i].Units)
            .Literal(" units, then ")
            .Text(rating::TargetName(sales[i].RankIndex))
            .Char(' ')
            .Integer(sales[i].Proc);
    }
}

} // namespace

void PlanOutput(const TRequest &request, std::string &out)
{
    const std::int32_t target = Target(request);
    // Units is 0 unless the outcome is reachable, so the outcome has to be tested before the
    // number is shown; a bare 0 would not tell "already there" from "never".
    const rating::TUnitsPlan plan = rating::UnitsToReach(request.Input, target);
    const bool reachable = plan.Outcome == rating::TPlanOutcome::poReachable;
    const rating::TSaleSplit split = rating::SplitIntoSales(plan.Units);
    const std::vector<rating::TPlannedSale> sales =
        reachable ? rating::SplitSales(request.Input, plan.Units)
                  : std::vector<rating::TPlannedSale>{};
    // This plan goes on from the rounded values each sale shows, so its total can differ from the
    // exact one. It can even be "never" where the exact plan succeeds, when a full sale rounds
    // back to the same rank and progress; hence the separate test below.
    const rating::TShownPlan window = rating::PlanFromShown(request.Input, target, plan);
    const bool windowReachable = window.Outcome == rating::TPlanOutcome::poReachable;
    // Beyond the count given; nothing more when this sale already gets there.
    const std::int32_t more =
        plan.Units > request.Input.WareCount ? plan.Units - request.Input.WareCount : 0;

    switch (request.Format) {
    case TFormat::Json: {
        TJsonWriter json(out, request.Batch);
        // Completes a key already written, so each call must follow its Key. The value is worked
        // out even when it is not known, and then dropped.
        const auto orNull = [&](bool known, std::int64_t value) -> TJsonWriter & {
            return known ? json.Integer(value) : json.Null();
        };
        BeginRecord(json, request);
        json.Key("inputs");
        InputsJson(json, request);
        json.Key("target").Named(TargetJson[static_cast<std::size_t>(target)]);
        json.Key("outcome").PlainString(KeyName(plan.Outcome));
        json.Key("units");
        orNull(reachable, plan.Units);
        json.Key("full_sales");
        orNull(reachable, split.FullSales);
        json.Key("rest");
        orNull(reachable, split.Rest);
        json.Key("more");
        // With 500 units needed and a count of 200 this is 300; with a count of 800 it is 0.
        // Without a count there is nothing to subtract from, so it is null.
        orNull(reachable && request.HasCount, more);
        json.Key("sales");
        SalesJson(json, sales);
        json.Key("window").BeginObject();
        json.Key("outcome").PlainString(KeyName(window.Outcome));
        json.Key("units");
        orNull(windowReachable, window.Units);
        json.Key("sales");
        SalesJson(json, window.Sales);
        json.EndObject().EndObject();
        if (request.Batch)
            out += '\n';
        return;
    }
    case TFormat::Csv: {
        TAnswerBuffer csv(out);
        if (request.Batch)
            csv.Integer(request.Line).Char(',');
        else
            csv.Text(CsvHeader(request));
        // A number and its comma; the number left out where it is not known.
        const auto number = [&](bool known, std::int64_t value) {
            // The comma is written in both cases so that later columns keep their place: a known
            // 12 gives "12,", an unknown one just ",".
            if (known)
                csv.Integer(value);
            csv.Char(',');
        };
        csv.Text(rating::TargetName(target)).Char(',').Text(OutcomeName(plan.Outcome)).Char(',');
        number(reachable, plan.Units);
        number(reachable, split.FullSales);
        number(reachable, split.Rest);
        number(reachable && request.HasCount, more);
        csv.Text(OutcomeName(window.Outcome)).Char(',');
        number(windowReachable, window.Units);
        // The number of sales is the last column of the answer, so it bypasses number, whose comma
        // would start another column.
        if (windowReachable)
            csv.Integer(static_cast<std::int64_t>(window.Sales.size()));
        if (request.Batch)
            csv.Char(','); // the error's column, empty
        csv.Char('\n');
        return;
    }
    case TFormat::Text:
        break;
    }

    TAnswerBuffer buffer(out);
    // The text writer works on buffer, which is declared first and therefore outlives it.
    TTextAnswer text(buffer, request);
    text.Field("target", rating::TargetName(target)).Field("outcome", OutcomeName(plan.Outcome));
    // A target already reached or never reached ends after the outcome. The plan from the shown
    // values is then left out too, unlike in JSON and CSV, which give its outcome each time.
    if (reachable) {
        text.Field("units", plan.Units)
            .Field("full sales", split.FullSales)
            .Field("rest", split.Rest);
        if (request.HasCount)
            text.Field("more", more);
        SalesText(text, "with exact points, sale ", sales);
        text.Field("from the shown rank and progress", OutcomeName(window.Outcome));
        if (windowReachable) {
            text.Field("from the shown values, units", window.Units);
            SalesText(text, "from the shown values, sale ", window.Sales);
        }
    }
    text.End();
}

} // namespace calc
