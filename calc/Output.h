#pragma once

// What the command line prints for each task, as UTF-8 text for the standard output, appended
// to out. In a batch (request.Batch) each answer is one line: the text's lines joined by "; ",
// a CSV row after the line number, or one JSON object with the line number first.

#include "AnswerBuffer.h"
#include "JsonWriter.h"
#include "Names.h"
#include "Request.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc
{

// The answer the request asks for, by its task.
void AnswerOutput(const TRequest &request, std::string &out);

// The five results of the sale: labelled lines with the window's texts, CSV or JSON.
void ResultOutput(const TRequest &request, std::string &out);

// How many units reach the target (--to) or the next rank (--next).
void PlanOutput(const TRequest &request, std::string &out);

// The points one unit of each ware earns with each race; in a batch, of one ware with one race.
void TableOutput(const TRequest &request, std::string &out);

// The names of the ranks, wares or races with their indices.
void ListOutput(const TRequest &request, std::string &out);

// A batch's record of a line that cannot be read.
void ErrorOutput(const TRequest &request, std::string_view message, std::string &out);

// The CSV header of the task's answers; in a batch with the line number first and the error
// last.
std::string CsvHeader(const TRequest &request);

// The game's names as JSON, by index.
inline constexpr auto RankJson = NamedJsonList(rating::RankNames);
inline constexpr auto WareJson = NamedJsonList(rating::WareNames);
inline constexpr auto RaceJson = NamedJsonList(rating::RaceNames);
inline constexpr auto TargetJson = NamedJsonList(TargetNames);

// The version of the JSON records' layout (docs/pondrel-calc.schema.json), raised when a
// member changes meaning or goes; new members may come without it.
inline constexpr int JsonFormat = 1;

// Opens a JSON record: its format, and in a batch the input's line number.
void BeginRecord(TJsonWriter &json, const TRequest &request);

// The inputs of a sale as JSON: each name with its index, the progress as read and as given.
void InputsJson(TJsonWriter &json, const TRequest &request);

// A CSV field, quoted when it holds a comma, a quote or a line end.
void CsvField(TAnswerBuffer &out, std::string_view field);

// The lines of a text answer, each "label: value": one a line, or in a batch all on one line
// after the input's line number, as an error record has it, joined by "; ".
class TTextAnswer
{
public:
    TTextAnswer(TAnswerBuffer &out, const TRequest &request);
    // A new line, to be appended to.
    TAnswerBuffer &Line()
    {
        if (!First) {
            if (Batch)
                Out.Literal("; ");
            else
                Out.Char('\n');
        }
        First = false;
        return Out;
    }
    template <std::size_t Size>
    TTextAnswer &Field(const char (&label)[Size], std::string_view value)
    {
        Line().Literal(label).Literal(": ").Text(value);
        return *this;
    }
    template <std::size_t Size> TTextAnswer &Field(const char (&label)[Size], std::int64_t value)
    {
        Line().Literal(label).Literal(": ").Integer(value);
        return *this;
    }
    // Ends the last line.
    void End() { Out.Char('\n'); }

private:
    TAnswerBuffer &Out;
    bool Batch;
    bool First = true;
};

} // namespace calc
