#include "Operands.h"

#include "Names.h"
#include "SpinValue.h"
#include "Text.h"

#include <algorithm>

namespace calc
{

namespace
{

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

// Reads the operands one by one and keeps the message of the first that cannot be read; the
// rest are then not read. Without exceptions: a batch line that cannot be read costs no more
// than one that can (a thrown failure took as long as forty answers).
class TOperandReader
{
public:
    std::optional<std::string> Failure;

    std::int32_t Name(const TNameList &list, std::string_view text)
    {
        if (Failure)
            return 0;
        TNameMatch match = MatchName(list, text);
        if (match.Index < 0)
            Failure = std::move(match.Error);
        return match.Index;
    }

    // The spin field's reading, but a text that denotes no integer is an error: nobody sees
    // the field here to notice that it stands for the minimum.
    std::int32_t Number(std::string_view what, std::string_view text,
                        const rating::TFieldRange &field)
    {
        if (Failure)
            return 0;
        const auto range = [&] {
            return " is out of range " + std::to_string(field.Minimum) + " to " +
                   std::to_string(field.Maximum);
        };
        const auto value = spin::ParseSpinText(text);
        if (!value) {
            Failure = std::string(what) + " " + Shown(text) +
                      (LooksWhole(text)
                           ? range()
                           : " is not a whole number (decimal, or hexadecimal after $, x or 0x)");
            return 0;
        }
        if (*value < field.Minimum || *value > field.Maximum) {
            Failure = std::string(what) + " " + std::to_string(*value) + range();
            return 0;
        }
        return *value;
    }
};

std::string Got(std::size_t count)
{
    return ", got " + std::to_string(count) + (count == 1 ? " operand" : " operands");
}

} // namespace

std::optional<std::string> ReadOperands(TRequest &request,
                                        const std::vector<std::string_view> &operands)
{
    rating::TRatingInput &input = request.Input;
    TOperandReader read;
    if (request.Task == TTask::Table) {
        if (operands.size() != 2)
            return "expected WARE RACE" + Got(operands.size());
        input = {0, 0, read.Name(WareList(), operands[0]), 1, read.Name(RaceList(), operands[1])};
        return read.Failure;
    }
    const bool plan = request.Task == TTask::Plan;
    if (operands.size() != 5 && !(plan && operands.size() == 4)) {
        return std::string("expected ") +
               (plan ? "RANK PROGRESS WARE [COUNT] RACE" : "RANK PROGRESS WARE COUNT RACE") +
               Got(operands.size());
    }
    request.HasCount = operands.size() == 5;
    input.RankIndex = read.Name(RankList(), operands[0]);
    request.ProcText = operands[1];
    input.RankProc = read.Number("progress", operands[1], rating::ProgressField);
    input.WareIndex = read.Name(WareList(), operands[2]);
    input.WareCount = request.HasCount ? read.Number("count", operands[3], rating::CountField) : 1;
    input.RaceIndex = read.Name(RaceList(), operands[request.HasCount ? 4 : 3]);
    return read.Failure;
}

} // namespace calc
