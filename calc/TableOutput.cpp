/*
 * Writes the points one unit of each ware earns with each race, as JSON, CSV or aligned text.
 * Every format goes ware by ware and, within a ware, race by race, and formats the result of
 * pointsPerUnit the same way. CSV is appended as it goes, JSON is built compactly and then
 * indented, and text collects its cells first, because the column width depends on the longest
 * one.
 */
#include "Output.h"

#include "FieldWriters.h"
#include "Fields.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace calc
{

namespace
{

// Lengths are in bytes, which equal columns for ASCII text. An empty list gives 0.
std::size_t widest(const auto &texts)
{
    std::size_t widest = 0;
    for (const auto &text : texts)
        widest = std::max(widest, std::string_view(text).size());
    return widest;
}

// Text wider than the column is written whole and unpadded; the comparison also keeps the unsigned
// subtraction from wrapping. With width 6, "ware" gets two spaces, after it when left is set and
// before it otherwise.
void padded(std::string &out, std::string_view text, std::size_t width, bool left)
{
    const std::size_t pad = width > text.size() ? width - text.size() : 0;
    if (!left)
        out.append(pad, ' ');
    out += text;
    if (left)
        out.append(pad, ' ');
}

} // namespace

void writeTable(const Request &request, std::string &out)
{
    using rating::raceCount;
    using rating::raceNames;
    using rating::wareCount;
    using rating::wareNames;

    if (request.format == Format::Json) {
        std::string compact;
        {
            // This writer's block ends before compact is read for indenting, so the text is
            // complete by then.
            AnswerText json(compact);
            json.append(R"({"format":)").appendInteger(jsonFormat).append(R"(,"wares":[)");
            for (std::int32_t w = 0; w < wareCount; ++w) {
                const auto ware = static_cast<std::size_t>(w);
                json.append(w == 0 ? "" : ",").append(R"({"index":)").appendInteger(w);
                json.append(R"(,"name":)");
                appendJsonString(json, wareNames[ware]);
                json.append(R"(,"value":)").appendNumber(rating::wareValue[ware]);
                json.append(R"(,"points":{)");
                for (std::int32_t c = 0; c < raceCount; ++c) {
                    json.append(c == 0 ? "" : ",");
                    appendJsonString(json, raceNames[static_cast<std::size_t>(c)]);
                    json.append(':').appendNumber(pointsPerUnit(w, c));
                }
                json.append("}}");
            }
            json.append("]}");
        }
        out += indentedJson(compact);
        return;
    }

    if (request.format == Format::Csv) {
        out += "ware";
        for (const auto race : raceNames)
            out += "," + std::string(race);
        out += "\n";
        for (std::int32_t w = 0; w < wareCount; ++w) {
            out += wareNames[static_cast<std::size_t>(w)];
            for (std::int32_t c = 0; c < raceCount; ++c) {
                out += ",";
                // The temporary writer is gone at the end of the statement, so the next direct
                // append to out lands after the number.
                AnswerText(out).appendNumber(pointsPerUnit(w, c));
            }
            out += "\n";
        }
        return;
    }

    // The same numbers as CSV and JSON give, in columns as wide as the widest.
    std::vector<std::string> cells;
    for (std::int32_t w = 0; w < wareCount; ++w) {
        // The reference from emplace_back is used up within the statement, before the next call
        // can move the strings.
        for (std::int32_t c = 0; c < raceCount; ++c)
            AnswerText(cells.emplace_back()).appendNumber(pointsPerUnit(w, c));
    }
    const std::size_t nameWidth = widest(wareNames);
    // All race columns share one width, fitted to the longest race name or number.
    const std::size_t columnWidth = std::max(widest(raceNames), widest(cells));
    padded(out, "ware", nameWidth, true);
    for (const auto race : raceNames) {
        out += "  ";
        padded(out, race, columnWidth, false);
    }
    out += "\n";
    for (std::int32_t w = 0; w < wareCount; ++w) {
        padded(out, wareNames[static_cast<std::size_t>(w)], nameWidth, true);
        for (std::int32_t c = 0; c < raceCount; ++c) {
            out += "  ";
            // Cells were stored row by row: with 3 races, ware 2 and race 1 are at 2 * 3 + 1 = 7.
            padded(out, cells[static_cast<std::size_t>(w * raceCount + c)], columnWidth, false);
        }
        out += "\n";
    }
}

} // namespace calc
