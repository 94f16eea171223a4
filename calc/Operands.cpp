#include "Operands.h"

#include "Failure.h"
#include "Names.h"
#include "SpinValue.h"
#include "Text.h"

#include <algorithm>

namespace calc
{

namespace
{

std::int32_t Name(const TNameList &list, std::string_view text)
{
    TNameMatch match = MatchName(list, text);
    if (match.Index < 0)
        throw TFailure{std::move(match.Error)};
    return match.Index;
}

// Signed decimal digits, or hexadecimal ones after a prefix: a number the field's 32 bits
// cannot hold, rather than no number at all.
bool LooksWhole(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto hex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix) && text.size() > prefix.size())
            return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                               text.end(), hex);
    }
    return IsSignedDecimal(text);
}

// The spin field's reading, but a text that denotes no integer is an error: nobody sees the
// field here to notice that it stands for the minimum.
std::int32_t Number(std::string_view what, std::string_view text, const rating::TFieldRange &field)
{
    const std::int32_t minimum = field.Minimum;
    const std::int32_t maximum = field.Maximum;
    const auto range = [&] {
        return " is out of range " + std::to_string(minimum) + " to " + std::to_string(maximum);
    };
    const auto value = spin::ParseSpinText(text);
    if (!value) {
        if (LooksWhole(text))
            throw TFailure{std::string(what) + " " + Shown(text) + range()};
        throw TFailure{std::string(what) + " " + Shown(text) +
                       " is not a whole number (decimal, or hexadecimal after $, x or 0x)"};
    }
    if (*value < minimum || *value > maximum)
        throw TFailure{std::string(what) + " " + std::to_string(*value) + range()};
    return *value;
}

std::string Got(std::size_t count)
{
    return ", got " + std::to_string(count) + (count == 1 ? " operand" : " operands");
}

} // namespace

std::optional<std::string> ReadOperands(TRequest &request,
                                        const std::vector<std::string_view> &operands)
{
    rating::TRatingInput &input = request.Input;
    try {
        if (request.Task == TTask::Table) {
            if (operands.size() != 2)
                throw TFailure{"expected WARE RACE" + Got(operands.size())};
            input = {0, 0, Name(WareList(), operands[0]), 1, Name(RaceList(), operands[1])};
            return {};
        }
        const bool plan = request.Task == TTask::Plan;
        if (operands.size() != 5 && !(plan && operands.size() == 4)) {
            throw TFailure{
                std::string("expected ") +
                (plan ? "RANK PROGRESS WARE [COUNT] RACE" : "RANK PROGRESS WARE COUNT RACE") +
                Got(operands.size())};
        }
        request.HasCount = operands.size() == 5;
        input.RankIndex = Name(RankList(), operands[0]);
        request.ProcText = operands[1];
        input.RankProc = Number("progress", operands[1], rating::ProgressField);
        input.WareIndex = Name(WareList(), operands[2]);
        input.WareCount = request.HasCount ? Number("count", operands[3], rating::CountField) : 1;
        input.RaceIndex = Name(RaceList(), operands[request.HasCount ? 4 : 3]);
    } catch (TFailure &failure) {
        return std::move(failure.Message);
    }
    return {};
}

} // namespace calc
