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
    const calc::ParsedArguments parsed = calc::parseArguments(args);
    EXPECT_EQ(parsed.next, calc::ParsedArguments::Next::Run) << parsed.error;
    std::string out;
    calc::writeAnswer(parsed.request, out);
    // Plain decimals: an exponent would read back as the same double and hide the fault.
    EXPECT_EQ(out.find("e+"), std::string::npos) << out;
    EXPECT_EQ(out.find("e-"), std::string::npos) << out;
    return json::parse(out);
}

const char *outcomeName(TResultMode mode)
{
    switch (mode) {
    case TResultMode::rmCapped:
        return "capped";
    case TResultMode::rmUnchanged:
        return "unchanged";
    case TResultMode::rmMoved:
        break;
    }
    return "moved";
}

TEST(CalcJson, ResultsAreTheModels)
{
    // The progress texts include forms the spin field reads but does not write.
    const char *const procTexts[] = {"0", "07", "$31", "99"};
    const int counts[] = {1, 3, 896, 15000};
    for (int rank = 0; rank < RankCount; ++rank) {
        for (const char *procText : procTexts) {
            for (int ware = 0; ware < WareCount; ++ware) {
                for (const int count : counts) {
                    for (int race = 0; race < RaceCount; ++race) {
                        const std::string rankArg =
                            rank % 2 ? std::to_string(rank) : lowered(RankNames[rank]);
                        SCOPED_TRACE(rankArg + " " + procText + " " + std::string(WareNames[ware]) +
                                     " " + std::to_string(count) + " " +
                                     std::string(RaceNames[race]));
                        const json out =
                            runCalc({"--json", rankArg, procText, std::string(WareNames[ware]),
                                     std::to_string(count), std::to_string(race)});

                        const TRatingInput input{rank, spin::SpinValue(procText, 0), ware, count,
                                                 race};
                        const TRatingResult result = ComputeRating(input);
                        const TResultTexts texts = MakeResultTexts(result, rank, procText);

                        EXPECT_EQ(out["inputs"]["rank"]["index"], rank);
                        EXPECT_EQ(out["inputs"]["rank"]["name"], RankNames[rank]);
                        EXPECT_EQ(out["inputs"]["progress"]["text"], procText);
                        EXPECT_EQ(out["inputs"]["progress"]["value"], input.RankProc);
                        EXPECT_EQ(out["inputs"]["ware"]["index"], ware);
                        EXPECT_EQ(out["inputs"]["count"], count);
                        EXPECT_EQ(out["inputs"]["race"]["name"], RaceNames[race]);

                        // Exact: the shortest text must still read back to the very double.
                        EXPECT_EQ(out["ratings"]["old"].get<double>(), result.OldRating);
                        EXPECT_EQ(out["ratings"]["delta"].get<double>(), result.Delta);
                        EXPECT_EQ(out["ratings"]["new"].get<double>(), result.NewRating);

                        EXPECT_EQ(out["texts"]["old_rating"], texts.OldRatingText);
                        EXPECT_EQ(out["texts"]["delta"], texts.DeltaText);
                        EXPECT_EQ(out["texts"]["new_rank"], texts.NewRankText);
                        EXPECT_EQ(out["texts"]["new_progress"], texts.NewProcText);
                        EXPECT_EQ(out["texts"]["new_rating"], texts.NewRatingText);

                        EXPECT_EQ(out["outcome"], outcomeName(result.Mode));
                        if (result.Mode == TResultMode::rmMoved) {
                            EXPECT_EQ(out["rank"]["index"], result.NewRankIndex);
                            EXPECT_EQ(out["rank"]["name"], RankNames[result.NewRankIndex]);
                            EXPECT_EQ(out["percent"], result.NewProc);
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

TEST(CalcJson, PlansAreThePlanners)
{
    for (int rank = 0; rank < RankCount; rank += 3) {
        for (int ware = 0; ware < WareCount; ++ware) {
            for (int race = 0; race < RaceCount; ++race) {
                for (int target = 0; target <= TopDisplay; target += 4) {
                    SCOPED_TRACE(std::string(RankNames[rank]) + ", " +
                                 std::string(WareNames[ware]) + " to " +
                                 std::string(RaceNames[race]) + ", target " +
                                 std::to_string(target));
                    const json out =
                        runCalc({"--json", "--to", std::to_string(target), std::to_string(rank),
                                 "50", std::to_string(ware), "10", std::to_string(race)});
                    const TUnitsPlan plan = UnitsToReach({rank, 50, ware, 10, race}, target);
                    const TShownPlan window = PlanFromShown({rank, 50, ware, 10, race}, target);
                    EXPECT_EQ(out["window"]["units"].is_null(),
                              window.Outcome != TPlanOutcome::poReachable);
                    if (window.Outcome == TPlanOutcome::poReachable) {
                        EXPECT_EQ(out["window"]["units"], window.Units);
                    }
                    EXPECT_EQ(out["window"]["sales"].size(), window.Sales.size());
                    EXPECT_EQ(out["target"]["index"], target);
                    EXPECT_EQ(out["target"]["name"], TargetName(target));
                    switch (plan.Outcome) {
                    case TPlanOutcome::poAlreadyThere:
                        EXPECT_EQ(out["outcome"], "already_there");
                        EXPECT_TRUE(out["sales"].empty());
                        EXPECT_TRUE(out["units"].is_null());
                        break;
                    case TPlanOutcome::poNever:
                        EXPECT_EQ(out["outcome"], "never");
                        EXPECT_TRUE(out["units"].is_null());
                        break;
                    case TPlanOutcome::poReachable: {
                        EXPECT_EQ(out["outcome"], "reachable");
                        EXPECT_EQ(out["units"], plan.Units);
                        const TSaleSplit split = SplitIntoSales(plan.Units);
                        EXPECT_EQ(out["full_sales"], split.FullSales);
                        EXPECT_EQ(out["rest"], split.Rest);
                        EXPECT_EQ(out["more"], plan.Units > 10 ? plan.Units - 10 : 0);
                        std::int64_t sold = 0;
                        for (const json &sale : out["sales"])
                            sold += sale["units"].get<std::int64_t>();
                        EXPECT_EQ(sold, plan.Units);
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
