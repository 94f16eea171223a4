// Writes the model's pinned cases (tests/model/RatingCases.h) as JSON, for the checks of builds
// of the model that GoogleTest does not reach (the web page's module, run in node), and beside
// them a seeded sample of sales typed into the fields, with the texts and the hint this native
// build gives for each. Doubles are written as their bits, so nothing is lost on the way.
//
//   export_cases [SAMPLE_SIZE] > cases.json

#include "NextRankAdvice.h"
#include "Rating.h"
#include "RatingCases.h"
#include "ResultTexts.h"
#include "SpinValue.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>

namespace
{

using namespace rating;
using nlohmann::json;

std::string bitsText(double value)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

json inputJson(const RatingInput &input)
{
    return {input.rank, input.progress, input.ware, input.units, input.race};
}

json textsJson(const ResultTexts &texts)
{
    return {texts.oldRatingText, texts.deltaText, texts.newRankText, texts.newProgressText,
            texts.newRatingText};
}

json adviceJson(const NextRankAdvice &advice)
{
    return {{"answer", static_cast<int>(advice.answer)},
            {"target", advice.targetRank},
            {"more", advice.moreUnits},
            {"total", advice.totalUnits},
            {"fullSales", advice.sales ? advice.sales->fullSales : -1},
            {"rest", advice.sales ? advice.sales->rest : 0}};
}

// A text as a player leaves it in a field of at most maxLength characters: digits with an
// optional sign, now and then empty or a lone sign.
std::string typedText(std::mt19937_64 &random, int maxLength)
{
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    const int k = kind(random);
    if (k == 0)
        return "";
    if (k == 1)
        return "-";
    std::string text = k == 2 ? "-" : k == 3 ? "+" : "";
    const int length =
        std::uniform_int_distribution<int>(1, maxLength - static_cast<int>(text.size()))(random);
    for (int i = 0; i < length; ++i)
        text += static_cast<char>('0' + digit(random));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    const int sampleSize = argc > 1 ? std::stoi(argv[1]) : 20000;
    json out;

    for (const auto &table : rating_cases::CaseTables) {
        json cases = json::array();
        for (const auto &tc : table.cases) {
            cases.push_back(
                {{"name", tc.name},
                 {"input", inputJson(tc.input)},
                 {"mode", static_cast<int>(tc.mode)},
                 {"points", {bitsText(tc.oldRating), bitsText(tc.delta), bitsText(tc.newRating)}},
                 {"rank", tc.newRank},
                 {"progress", tc.newProgress}});
        }
        out["ratings"].push_back({{"table", table.name},
                                  {"exact", table.bits == rating_cases::Bits::Exact},
                                  {"cases", cases}});
    }

    for (const auto &tc : rating_cases::TextsCases) {
        out["texts"].push_back({{"name", tc.name},
                                {"input", inputJson(tc.input)},
                                {"progressText", tc.progressText},
                                {"texts", textsJson(tc.texts)}});
    }

    for (const auto &tc : rating_cases::AdviceCases) {
        NextRankAdvice expected;
        expected.answer = tc.answer;
        expected.targetRank = tc.targetRank;
        expected.moreUnits = tc.moreUnits;
        expected.totalUnits = tc.totalUnits;
        if (tc.fullSales >= 0)
            expected.sales = SaleSplit{tc.fullSales, tc.rest};
        out["advice"].push_back(
            {{"name", tc.name}, {"input", inputJson(tc.input)}, {"advice", adviceJson(expected)}});
    }

    // The sample, answered by this build: the window's path, the x87 hardware on x86-64.
    std::mt19937_64 random(20261217);
    out["sample"] = json::array();
    for (int i = 0; i < sampleSize; ++i) {
        const int rank = std::uniform_int_distribution<int>(0, rankCount - 1)(random);
        const int ware = std::uniform_int_distribution<int>(0, wareCount - 1)(random);
        const int race = std::uniform_int_distribution<int>(0, raceCount - 1)(random);
        const std::string progressText = typedText(random, maxTextLength(progressField));
        const std::string countText = typedText(random, maxTextLength(unitsField));
        const RatingInput input{rank, spin::spinValue(progressText, progressField.minimum), ware,
                                spin::spinValue(countText, unitsField.minimum), race};
        const RatingResult result = computeRating(input);
        out["sample"].push_back({{"lists", {rank, ware, race}},
                                 {"fields", {progressText, countText}},
                                 {"texts", textsJson(makeResultTexts(result, rank, progressText))},
                                 {"advice", adviceJson(adviseNextRank(input, result))}});
    }
    std::cout << out.dump() << '\n';
}
