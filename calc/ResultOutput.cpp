#include "Output.h"

#include <cstddef>

namespace calc
{

namespace
{

std::string_view OutcomeName(rating::TResultMode mode)
{
    switch (mode) {
    case rating::TResultMode::rmCapped:
        return "capped";
    case rating::TResultMode::rmUnchanged:
        return "unchanged";
    case rating::TResultMode::rmMoved:
        break;
    }
    return "moved";
}

} // namespace

TJson NamedJson(std::int32_t index, std::string_view name)
{
    return TJson{{"index", index}, {"name", name}};
}

TJson InputsJson(const TRequest &request)
{
    const rating::TRatingInput &input = request.Input;
    TJson inputs;
    inputs["rank"] =
        NamedJson(input.RankIndex, rating::RankNames[static_cast<std::size_t>(input.RankIndex)]);
    inputs["progress"] = TJson{{"value", input.RankProc}, {"text", request.ProcText}};
    inputs["ware"] =
        NamedJson(input.WareIndex, rating::WareNames[static_cast<std::size_t>(input.WareIndex)]);
    inputs["count"] = request.HasCount ? TJson(input.WareCount) : TJson();
    inputs["race"] =
        NamedJson(input.RaceIndex, rating::RaceNames[static_cast<std::size_t>(input.RaceIndex)]);
    return inputs;
}

std::string ResultOutput(const TRequest &request)
{
    const rating::TRatingResult result = rating::ComputeRating(request.Input);
    const rating::TResultTexts texts =
        rating::MakeResultTexts(result, request.Input.RankIndex, request.ProcText);

    if (request.Format != TFormat::fmJson) {
        return "old rating: " + texts.OldRatingText + "\ndelta: " + texts.DeltaText +
               "\nnew rank: " + texts.NewRankText + "\nnew progress: " + texts.NewProcText +
               "\nnew rating: " + texts.NewRatingText + "\n";
    }

    const bool moved = result.Mode == rating::TResultMode::rmMoved;
    TJson json;
    json["inputs"] = InputsJson(request);
    json["ratings"] =
        TJson{{"old", result.OldRating}, {"delta", result.Delta}, {"new", result.NewRating}};
    json["texts"] = TJson{{"old_rating", texts.OldRatingText},
                          {"delta", texts.DeltaText},
                          {"new_rank", texts.NewRankText},
                          {"new_progress", texts.NewProcText},
                          {"new_rating", texts.NewRatingText}};
    json["outcome"] = OutcomeName(result.Mode);
    json["rank"] = moved
                       ? NamedJson(result.NewRankIndex,
                                   rating::RankNames[static_cast<std::size_t>(result.NewRankIndex)])
                       : TJson();
    json["percent"] = moved ? TJson(result.NewProc) : TJson();
    return JsonText(json);
}

} // namespace calc
