/*
 * Appends the names of one list, the one request.listed picks from listKinds, to the caller's text
 * as JSON, CSV or plain text. Each name goes with its position in the list, the index that
 * matchName takes in its place.
 */
#include "Output.h"

#include "FieldWriters.h"
#include "Names.h"

#include <cstddef>

namespace calc
{

void writeList(const Request &request, std::string &out)
{
    // Names are plain words from the tables: no commas or quotes to escape.
    const std::span<const std::string_view> names = listKinds[request.listed].names;
    switch (request.format) {
    case Format::Json: {
        std::string compact;
        {
            // json ends with this block, before compact is read: text may be held back until then.
            AnswerText json(compact);
            json.append('[');
            for (std::size_t i = 0; i < names.size(); ++i)
                appendJsonName(json.append(i == 0 ? "" : ","), static_cast<std::int64_t>(i),
                               names[i]);
            json.append(']');
        }
        out += indentedJson(compact);
        return;
    }
    case Format::Csv:
        out += "index,name\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            out += std::to_string(i) + "," + std::string(names[i]) + "\n";
        return;
    case Format::Text:
        break;
    }
    // A space before 0 to 9 lines them up with 10 to 99.
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i < 10 ? " " : "") + std::to_string(i) + "  " + std::string(names[i]) + "\n";
}

} // namespace calc
