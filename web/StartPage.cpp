// Writes, as JSON, what the web page shows before its module is ready: the lists' names, the
// fields' texts and rules, the five results and the next rank's hint for the inputs the page
// starts with, the window's own (a default TRatingInput). The page is made with them at build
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

json Names(std::span<const std::string_view> names)
{
    json list = json::array();
    for (const std::string_view name : names)
        list.push_back(std::string(name));
    return list;
}

json Field(const TFieldRange &range, std::int32_t value)
{
    return {{"text", std::to_string(value)},
            {"minimum", range.Minimum},
            {"maximum", range.Maximum},
            {"maxLength", maxTextLength(range)}};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: pondrel-web-start-page START.json\n";
        return 2;
    }
    const TRatingInput start{};
    const std::string progressText = std::to_string(start.RankProc);
    const TRatingResult result = ComputeRating(start);
    const TResultTexts texts = MakeResultTexts(result, start.RankIndex, progressText);
    const NextRankAdvice advice = AdviseNextRank(start, result);

    const json page = {
        {"lists",
         {{"rank", {{"names", Names(RankNames)}, {"selected", start.RankIndex}}},
          {"ware", {{"names", Names(WareNames)}, {"selected", start.WareIndex}}},
          {"race", {{"names", Names(RaceNames)}, {"selected", start.RaceIndex}}}}},
        {"fields",
         {{"progress", Field(ProgressField, start.RankProc)},
          {"count", Field(CountField, start.WareCount)}}},
        {"results",
         {{"old-rating", texts.OldRatingText},
          {"delta", texts.DeltaText},
          {"new-rank", texts.NewRankText},
          // An echo is the progress field's text, which is the text given here.
          {"new-progress", texts.NewProcText},
          {"new-rating", texts.NewRatingText}}},
        // As the module gives it (pondrel.js words it in the page's language).
        {"hint",
         {{"answer", static_cast<int>(advice.Answer)},
          {"target", std::string(TargetName(advice.TargetRank))},
          {"more", advice.MoreUnits},
          {"total", advice.TotalUnits},
          {"fullSales", advice.Sales ? advice.Sales->FullSales : -1},
          {"rest", advice.Sales ? advice.Sales->Rest : 0},
          {"perSale", CountField.Maximum}}},
    };
    std::ofstream(argv[1]) << page.dump() << '\n';
}
