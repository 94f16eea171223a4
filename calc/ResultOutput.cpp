/*
 * Computes the rating of one sale and writes it as JSON, CSV or text. The three formats share one
 * result and one set of display texts, so they cannot disagree. CSV and text give just the five
 * texts, while JSON adds the inputs, the raw numbers and the outcome.
 */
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

// Also used for a plan, whose request may lack a count; null then keeps the WareCount field from
// passing for something the user gave. The indices go into the name tables unchecked, so they must
// be valid before this is called.
void InputsJson(TJsonWriter &json, const TRequest &request)
{
    const rating::TRatingInput &input = request.Input;
    json.BeginObject();
    json.Key("rank").Named(RankJson[static_cast<std::size_t>(input.RankIndex)]);
    json.Key("progress").BeginObject();
    // Progress appears twice: as the number the model calculates with and as the text that was
    // given.
    json.Key("value").Integer(input.RankProc).Key("text").String(request.ProcText).EndObject();
    json.Key("ware").Named(WareJson[static_cast<std::size_t>(input.WareIndex)]);
    json.Key("count");
    if (request.HasCount)
        json.Integer(input.WareCount);
    else
        json.Null();
    json.Key("race").Named(RaceJson[static_cast<std::size_t>(input.RaceIndex)]);
    json.EndObject();
}

void ResultOutput(const TRequest &request, std::string &out)
{
    const rating::TRatingResult result = rating::ComputeRating(request.Input);
    // Built from result and the request's ProcText, which both live until the function returns, so
    // the texts can be used in each branch below.
    const rating::TResultTextViews texts(result, request.Input.RankIndex, request.ProcText);

    switch (request.Format) {
    case TFormat::Json: {
        TJsonWriter json(out, request.Batch);
        BeginRecord(json, request);
        json.Key("inputs");
        InputsJson(json, request);
        json.Key("ratings").BeginObject();
        json.Key("old").Number(result.OldRating).Key("delta").Number(result.Delta);
        json.Key("new").Number(result.NewRating).EndObject();
        json.Key("texts").BeginObject();
        json.Key("old_rating").PlainString(texts.OldRatingText);
        json.Key("delta").PlainString(texts.DeltaText);
        json.Key("new_rank").PlainString(texts.NewRankText);
        json.Key("new_progress").String(texts.NewProcText);
        json.Key("new_rating").PlainString(texts.NewRatingText);
        json.EndObject();
        json.Key("outcome").PlainString(OutcomeName(result.Mode));
        // A new rank and percent exist just for a moved result. The other outcomes write null
        // under the same keys, so a reader finds the same shape in every record.
        const bool moved = result.Mode == rating::TResultMode::rmMoved;
        json.Key("rank");
        if (moved)
            json.Named(RankJson[static_cast<std::size_t>(result.NewRankIndex)]);
        else
            json.Null();
        json.Key("percent");
        if (moved)
            json.Integer(result.NewProc);
        else
            json.Null();
        json.EndObject();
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
        // The comma goes before each field but the first, so five fields get four. A batch row
        // adds one after the line number and one before the error: "7,a,b,c,d,e,".
        bool first = true;
        for (const std::string_view text : {texts.OldRatingText, texts.DeltaText, texts.NewRankText,
                                            texts.NewProcText, texts.NewRatingText}) {
            if (!first)
                csv.Char(',');
            first = false;
            CsvField(csv, text);
        }
        if (request.Batch)
            csv.Char(','); // the error's column, empty
        csv.Char('\n');
        return;
    }
    case TFormat::Text:
        break;
    }
    // The buffer is named so that it outlives the temporary writer, which lasts to the end of the
    // chained statement.
    TAnswerBuffer buffer(out);
    TTextAnswer(buffer, request)
        .Field("old rating", texts.OldRatingText)
        .Field("delta", texts.DeltaText)
        .Field("new rank", texts.NewRankText)
        .Field("new progress", texts.NewProcText)
        .Field("new rating", texts.NewRatingText)
        .End();
}

} // namespace calc
