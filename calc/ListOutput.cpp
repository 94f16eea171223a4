#include "Output.h"

#include <cstddef>

namespace calc
{

namespace
{

// Names are plain words from the tables: no commas or quotes to escape.
template <typename Names> std::string CsvList(const Names &names)
{
    std::string row = "index,name\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        row += std::to_string(i) + "," + std::string(names[i]) + "\n";
    return row;
}

template <typename Names> std::string TextList(const Names &names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i < 10 ? " " : "") + std::to_string(i) + "  " + std::string(names[i]) + "\n";
    return text;
}

template <typename Names> std::string JsonList(const Names &names)
{
    std::string out;
    TJsonWriter json(out, false);
    json.BeginArray();
    for (std::size_t i = 0; i < names.size(); ++i)
        json.Named(static_cast<std::int32_t>(i), names[i]);
    json.EndArray();
    return out;
}

template <typename Names> std::string List(const Names &names, TFormat format)
{
    switch (format) {
    case TFormat::Json:
        return JsonList(names);
    case TFormat::Csv:
        return CsvList(names);
    case TFormat::Text:
        break;
    }
    return TextList(names);
}

} // namespace

void ListOutput(const TRequest &request, std::string &out)
{
    switch (request.Listed) {
    case TListed::Wares:
        out += List(rating::WareNames, request.Format);
        return;
    case TListed::Races:
        out += List(rating::RaceNames, request.Format);
        return;
    case TListed::Ranks:
        break;
    }
    out += List(rating::RankNames, request.Format);
}

} // namespace calc
