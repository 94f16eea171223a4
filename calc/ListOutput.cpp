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

template <typename Names> TJson JsonList(const Names &names)
{
    TJson list = TJson::array();
    for (std::size_t i = 0; i < names.size(); ++i)
        list.push_back(NamedJson(static_cast<std::int32_t>(i), names[i]));
    return list;
}

template <typename Names> std::string List(const Names &names, TFormat format)
{
    switch (format) {
    case TFormat::fmJson:
        return JsonText(JsonList(names));
    case TFormat::fmCsv:
        return CsvList(names);
    case TFormat::fmText:
        break;
    }
    return TextList(names);
}

} // namespace

std::string ListOutput(const TRequest &request)
{
    switch (request.Listed) {
    case TListed::lsWares:
        return List(rating::WareNames, request.Format);
    case TListed::lsRaces:
        return List(rating::RaceNames, request.Format);
    case TListed::lsRanks:
        break;
    }
    return List(rating::RankNames, request.Format);
}

} // namespace calc
