// pondrel-calc's JSON read back and held against the model: the exact ratings, the window's
// texts, the outcome and the planner's answer, for inputs given by index, name and number.

#include "Arguments.h"
#include "Output.h"
#include "Planner.h"
#include "SpinValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace
{

using nlohmann::json;
using namespace rating;

// Lower-cases a name so that the rank operand is given in another case than the table's.
// std::tolower is undefined for negative values other than EOF, hence the step through unsigned
// char where char is signed.
std::string lowered(std::string_view text)
{
    std::string lowered(text);
    for (char &c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// Runs the program's own reading and output on the arguments, and parses what it prints.
json runCalc(const std::vector<std::string> &args)
{
    // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns one. After a failed parse the run goes on, and json::parse throws if
    // the output is no JSON, which GoogleTest reports as a failure of the test.
    const calc::ParsedArguments parsed = calc::parseArguments(args);
    EXPECT_EQ(parsed.next, calc::ParsedArguments::Next::Run) << parsed.error;
    std::string out;
    calc::writeAnswer(parsed.request, out);
    // Plain decimals: an exponent would read back as the same double and hide the fault.
    EXPECT_EQ(out.find("e+"), std::string::npos) << out;
    EXPECT_EQ(out.find("e-"), std::string::npos) << out;
    return json::parse(out);
}

// The words are spelled out here, so a changed word in the output fails the test. The switch has
// no default, which lets the compiler warn when a mode is added; Moved leaves the switch for the
// final return, so every path returns a text.
const char *outcomeName(ResultMode mode)
{
    switch (mode) {
    case ResultMode::Capped:
        return "capped";
    case ResultMode::Unchanged:
        return "unchanged";
    case ResultMode::Moved:
        break;
    }
    return "moved";
}

// Runs each combination through the command line and through computeRating with makeResultTexts,
// then compares member by member. The expectations come from the model, so this catches a record
// that departs from it, not a wrong formula.
TEST(CalcJson, ResultsAreTheModels)
{
    // The progress texts include forms the spin field reads but does not write.
    const char *const progressTexts[] = {"0", "07", "$31", "99"};
    const int counts[] = {1, 3, 896, 15000};
    for (int rank = 0; rank < rankCount; ++rank) {
        for (const char *progressText : progressTexts) {
            for (int ware = 0; ware < wareCount; ++ware) {
                for (const int count : counts) {
                    for (int race = 0; race < raceCount; ++race) {
                        // Even ranks go in by lower-cased name, odd ones by index: rank 1 is the
                        // argument "1". With the ware by name and the race by index, one run mixes
                        // both ways of naming. A name with a space needs no quotes, being one
                        // element of the vector.
                        const std::string rankArg =
                            rank % 2 ? std::to_string(rank) : lowered(rankNames[rank]);
                        SCOPED_TRACE(rankArg + " " + progressText + " " +
                                     std::string(wareNames[ware]) + " " + std::to_string(count) +
                                     " " + std::string(raceNames[race]));
                        // Kept const: on a non-const json, operator[] adds a missing key as null,
                        // and the is_null() checks below would then pass for a record that lacks
                        // the member.
                        const json out =
                            runCalc({"--json", rankArg, progressText, std::string(wareNames[ware]),
                                     std::to_string(count), std::to_string(race)});

                        // The number behind the text: "$31" is 3 * 16 + 1 = 49 and "07" is 7,
                        // while the record must still repeat the text as typed. All four texts
                        // parse, so the minimum of 0 is never the fallback.
                        const RatingInput input{rank, spin::spinValue(progressText, 0), ware, count,
                                                race};
                        const RatingResult result = computeRating(input);
                        const ResultTexts texts = makeResultTexts(result, rank, progressText);

                        EXPECT_EQ(out["inputs"]["rank"]["index"], rank);
                        EXPECT_EQ(out["inputs"]["rank"]["name"], rankNames[rank]);
                        EXPECT_EQ(out["inputs"]["progress"]["text"], progressText);
                        EXPECT_EQ(out["inputs"]["progress"]["value"], input.progress);
                        EXPECT_EQ(out["inputs"]["ware"]["index"], ware);
                        EXPECT_EQ(out["inputs"]["count"], count);
                        EXPECT_EQ(out["inputs"]["race"]["name"], raceNames[race]);

                        // Exact: the shortest text must still read back to the very double.
                        EXPECT_EQ(out["ratings"]["old"].get<double>(), result.oldRating);
                        // get<double>() also converts a number that parsed as a JSON integer. Zero
                        // and negative zero compare equal, so the sign of a zero is not checked
                        // here.
                        EXPECT_EQ(out["ratings"]["delta"].get<double>(), result.delta);
                        EXPECT_EQ(out["ratings"]["new"].get<double>(), result.newRating);

                        EXPECT_EQ(out["texts"]["old_rating"], texts.oldRatingText);
                        EXPECT_EQ(out["texts"]["delta"], texts.deltaText);
                        EXPECT_EQ(out["texts"]["new_rank"], texts.newRankText);
                        EXPECT_EQ(out["texts"]["new_progress"], texts.newProgressText);
                        EXPECT_EQ(out["texts"]["new_rating"], texts.newRatingText);

                        EXPECT_EQ(out["outcome"], outcomeName(result.mode));
                        // Only a moved result has a rank and a percentage to show, so newRank is
                        // used as an index in this branch alone.
                        if (result.mode == ResultMode::Moved) {
                            EXPECT_EQ(out["rank"]["index"], result.newRank);
                            EXPECT_EQ(out["rank"]["name"], rankNames[result.newRank]);
                            EXPECT_EQ(out["percent"], result.newProgress);
                        } else {
                            EXPECT_TRUE(out["rank"].is_null());
                            EXPECT_TRUE(out["percent"].is_null());
                        }
                    }
                }
            }
        }
    }
}

// Checks two answers in each record: the top-level members against unitsToReach, and "window"
// against planFromShown. Each is held to its own outcome, so the two may differ.
TEST(CalcJson, PlansAreThePlanners)
{
    for (int rank = 0; rank < rankCount; rank += 3) {
        for (int ware = 0; ware < wareCount; ++ware) {
            for (int race = 0; race < raceCount; ++race) {
                for (int target = 0; target <= topDisplay; target += 4) {
                    SCOPED_TRACE(std::string(rankNames[rank]) + ", " +
                                 std::string(wareNames[ware]) + " to " +
                                 std::string(raceNames[race]) + ", target " +
                                 std::to_string(target));
                    const json out =
                        runCalc({"--json", "--to", std::to_string(target), std::to_string(rank),
                                 "50", std::to_string(ware), "10", std::to_string(race)});
                    // The 50 and 10 here repeat the progress and count operands given to runCalc
                    // above; they have to change together, along with the 10 in the check of
                    // "more".
                    const UnitsPlan plan = unitsToReach({rank, 50, ware, 10, race}, target);
                    const ShownPlan window = planFromShown({rank, 50, ware, 10, race}, target);
                    EXPECT_EQ(out["window"]["units"].is_null(),
                              window.outcome != PlanOutcome::Reachable);
                    if (window.outcome == PlanOutcome::Reachable) {
                        EXPECT_EQ(out["window"]["units"], window.units);
                    }
                    EXPECT_EQ(out["window"]["sales"].size(), window.sales.size());
                    EXPECT_EQ(out["target"]["index"], target);
                    // A target may be the top display as well as a rank, so its name comes from
                    // targetName and not from rankNames.
                    EXPECT_EQ(out["target"]["name"], targetName(target));
                    switch (plan.outcome) {
                    case PlanOutcome::AlreadyThere:
                        EXPECT_EQ(out["outcome"], "already_there");
                        EXPECT_TRUE(out["sales"].empty());
                        EXPECT_TRUE(out["units"].is_null());
                        break;
                    case PlanOutcome::Never:
                        EXPECT_EQ(out["outcome"], "never");
                        EXPECT_TRUE(out["units"].is_null());
                        break;
                    case PlanOutcome::Reachable: {
                        EXPECT_EQ(out["outcome"], "reachable");
                        EXPECT_EQ(out["units"], plan.units);
                        const SaleSplit split = splitIntoSales(plan.units);
                        EXPECT_EQ(out["full_sales"], split.fullSales);
                        EXPECT_EQ(out["rest"], split.rest);
                        // The units still needed beyond the 10 entered, never below zero: a plan
                        // of 25 gives 15, a plan of 7 gives 0.
                        EXPECT_EQ(out["more"], plan.units > 10 ? plan.units - 10 : 0);
                        std::int64_t sold = 0;
                        for (const json &sale : out["sales"])
                            sold += sale["units"].get<std::int64_t>();
                        EXPECT_EQ(sold, plan.units);
                        // At least the target, not exactly it, since the last sale may carry the
                        // rank past it. back() needs a non-empty array.
                        EXPECT_GE(out["sales"].back()["rank"]["index"], target);
                        break;
                    }
                    }
                }
            }
        }
    }
}

} // namespace
