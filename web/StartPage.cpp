// Writes, as JSON, what the web page shows before its module is ready: the lists' names, the
// fields' texts and rules, the five results and the next rank's hint for the inputs the page
// starts with, the window's own (a default RatingInput). The page is made with them at build
// time (make_site.py), so its first paint already holds the results the module then recomputes;
// the page's checks hold both to each other.
//
//   pondrel-web-start-page START.json

#include "NextRankAdvice.h"
#include "Rating.h"
#include "ResultTexts.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

namespace
{

using namespace rating;
using nlohmann::json;

json nameList(std::span<const std::string_view> names)
{
    json list = json::array();
    for (const std::string_view name : names)
        list.push_back(std::string(name));
    return list;
}

json fieldJson(const FieldRange &range, std::int32_t value)
{
    return {{"text", std::to_string(value)},
            {"minimum", range.minimum},
            {"maximum", range.maximum},
            {"maxLength", maxTextLength(range)}};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: pondrel-web-start-page START.json\n";
        return 2;
    }
    const RatingInput start{};
    const std::string progressText = std::to_string(start.progress);
    const RatingResult result = computeRating(start);
    const ResultTexts texts = makeResultTexts(result, start.rank, progressText);
    const NextRankAdvice advice = adviseNextRank(start, result);

    const json page = {
        {"lists",
         {{"rank", {{"names", nameList(rankNames)}, {"selected", start.rank}}},
          {"ware", {{"names", nameList(wareNames)}, {"selected", start.ware}}},
          {"race", {{"names", nameList(raceNames)}, {"selected", start.race}}}}},
        {"fields",
         {{"progress", fieldJson(progressField, start.progress)},
          {"count", fieldJson(unitsField, start.units)}}},
        {"results",
         {{"old-rating", texts.oldRatingText},
          {"delta", texts.deltaText},
          {"new-rank", texts.newRankText},
          // An echo is the progress field's text, which is the text given here.
          {"new-progress", texts.newProgressText},
          {"new-rating", texts.newRatingText}}},
        // As the module gives it (pondrel.js words it in the page's language).
        {"hint",
         {{"answer", static_cast<int>(advice.answer)},
          {"target", std::string(targetName(advice.targetRank))},
          {"more", advice.moreUnits},
          {"total", advice.totalUnits},
          {"fullSales", advice.sales ? advice.sales->fullSales : -1},
          {"rest", advice.sales ? advice.sales->rest : 0},
          {"perSale", unitsField.maximum}}},
    };
    std::ofstream(argv[1]) << page.dump() << '\n';
}
