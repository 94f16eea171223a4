#include "Output.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace calc
{

namespace
{

// What one unit earns, as the model computes the delta of a one-unit sale.
double PointsPerUnit(std::int32_t ware, std::int32_t race)
{
    return rating::ComputeRating({0, 0, ware, 1, race}).Delta;
}

std::string PadLeft(const std::string &text, std::size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string PadRight(std::string text, std::size_t width)
{
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

template <typename Names> std::size_t Widest(const Names &names)
{
    std::size_t widest = 0;
    for (const auto &name : names)
        widest = std::max(widest, name.size());
    return widest;
}

// One cell of the table, for a line of a batch.
void CellOutput(const TRequest &request, std::string &out)
{
    const std::int32_t ware = request.Input.WareIndex, race = request.Input.RaceIndex;
    const std::string_view wareName = rating::WareNames[static_cast<std::size_t>(ware)];
    const std::string_view raceName = rating::RaceNames[static_cast<std::size_t>(race)];
    const double points = PointsPerUnit(ware, race);
    switch (request.Format) {
    case TFormat::Json: {
        TJsonWriter json(out, true);
        BeginRecord(json, request);
        json.Key("ware").Named(WareJson[static_cast<std::size_t>(ware)]);
        json.Key("race").Named(RaceJson[static_cast<std::size_t>(race)]);
        json.Key("points").Number(points).EndObject();
        break;
    }
    case TFormat::Csv:
        out += std::to_string(request.Line) + "," + std::string(wareName) + "," +
               std::string(raceName) + ",";
        AppendNumber(out, points);
        out += ',';
        break;
    case TFormat::Text:
        out += "ware: " + std::string(wareName) + "; race: " + std::string(raceName) + "; points: ";
        AppendNumber(out, points);
        break;
    }
    out += '\n';
}

} // namespace

void TableOutput(const TRequest &request, std::string &out)
{
    if (request.Batch)
        return CellOutput(request, out);

    using rating::RaceCount;
    using rating::RaceNames;
    using rating::WareCount;
    using rating::WareNames;

    if (request.Format == TFormat::Json) {
        TJsonWriter json(out, false);
        BeginRecord(json, request);
        json.Key("wares").BeginArray();
        for (std::int32_t w = 0; w < WareCount; ++w) {
            json.BeginObject().Key("index").Integer(w);
            json.Key("name").PlainString(WareNames[static_cast<std::size_t>(w)]);
            json.Key("value").Number(rating::WareValue[static_cast<std::size_t>(w)]);
            json.Key("points").BeginObject();
            for (std::int32_t c = 0; c < RaceCount; ++c)
                json.Key(RaceNames[static_cast<std::size_t>(c)]).Number(PointsPerUnit(w, c));
            json.EndObject().EndObject();
        }
        json.EndArray().EndObject();
        return;
    }

    if (request.Format == TFormat::Csv) {
        std::string &csv = out;
        csv += "ware";
        for (const auto race : RaceNames)
            csv += "," + std::string(race);
        csv += "\n";
        for (std::int32_t w = 0; w < WareCount; ++w) {
            csv += WareNames[static_cast<std::size_t>(w)];
            for (std::int32_t c = 0; c < RaceCount; ++c) {
                csv += ",";
                AppendNumber(csv, PointsPerUnit(w, c));
            }
            csv += "\n";
        }
        return;
    }

    // The same numbers as CSV and JSON give, in columns as wide as the widest.
    std::vector<std::string> cells;
    for (std::int32_t w = 0; w < WareCount; ++w) {
        for (std::int32_t c = 0; c < RaceCount; ++c)
            AppendNumber(cells.emplace_back(), PointsPerUnit(w, c));
    }
    const std::size_t nameWidth = Widest(WareNames);
    const std::size_t columnWidth = std::max(Widest(RaceNames), Widest(cells));
    std::string &text = out;
    text += PadRight("ware", nameWidth);
    for (const auto race : RaceNames)
        text += "  " + PadLeft(std::string(race), columnWidth);
    text += "\n";
    for (std::int32_t w = 0; w < WareCount; ++w) {
        text += PadRight(std::string(WareNames[static_cast<std::size_t>(w)]), nameWidth);
        for (std::int32_t c = 0; c < RaceCount; ++c)
            text += "  " + PadLeft(cells[static_cast<std::size_t>(w * RaceCount + c)], columnWidth);
        text += "\n";
    }
}

} // namespace calc
