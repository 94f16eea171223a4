#include "Output.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace calc
{

namespace
{

// What one unit earns, as the model computes the delta of a one-unit sale.
double PointsPerUnit(std::int32_t ware, std::int32_t race)
{
    return rating::ComputeRating({0, 0, ware, 1, race}).Delta;
}

std::string Shortest(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string TwoDecimals(double value)
{
    char buffer[32];
    return std::string(
        buffer,
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr);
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

} // namespace

std::string TableOutput(const TRequest &request)
{
    using rating::RaceCount;
    using rating::RaceNames;
    using rating::WareCount;
    using rating::WareNames;

    if (request.Format == TFormat::fmJson) {
        TJson wares = TJson::array();
        for (std::int32_t w = 0; w < WareCount; ++w) {
            TJson points;
            for (std::int32_t c = 0; c < RaceCount; ++c)
                points[std::string(RaceNames[static_cast<std::size_t>(c)])] = PointsPerUnit(w, c);
            TJson ware = NamedJson(w, WareNames[static_cast<std::size_t>(w)]);
            ware["value"] = rating::WareValue[static_cast<std::size_t>(w)];
            ware["points"] = std::move(points);
            wares.push_back(std::move(ware));
        }
        return JsonText(TJson{{"wares", std::move(wares)}});
    }

    if (request.Format == TFormat::fmCsv) {
        std::string csv = "ware";
        for (const auto race : RaceNames)
            csv += "," + std::string(race);
        csv += "\n";
        for (std::int32_t w = 0; w < WareCount; ++w) {
            csv += WareNames[static_cast<std::size_t>(w)];
            for (std::int32_t c = 0; c < RaceCount; ++c)
                csv += "," + Shortest(PointsPerUnit(w, c));
            csv += "\n";
        }
        return csv;
    }

    // Points to two decimals; a ware the race does not reward shows a dash.
    const std::size_t nameWidth = Widest(WareNames);
    const std::size_t columnWidth = std::max<std::size_t>(Widest(RaceNames), 9);
    std::string text = PadRight("ware", nameWidth);
    for (const auto race : RaceNames)
        text += "  " + PadLeft(std::string(race), columnWidth);
    text += "\n";
    for (std::int32_t w = 0; w < WareCount; ++w) {
        text += PadRight(std::string(WareNames[static_cast<std::size_t>(w)]), nameWidth);
        for (std::int32_t c = 0; c < RaceCount; ++c) {
            const double points = PointsPerUnit(w, c);
            text += "  " + PadLeft(points == 0 ? "-" : TwoDecimals(points), columnWidth);
        }
        text += "\n";
    }
    return text;
}

} // namespace calc
