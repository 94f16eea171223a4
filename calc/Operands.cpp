/*
 * Turns the operands of a request into the numbers of its RatingInput. readOperands checks their
 * count for the task, then passes them in order through one OperandReader, which looks names up
 * and reads numbers within their field's range. The reader holds the first failure, and that
 * message is the result.
 */
#include "Operands.h"

#include "Names.h"
#include "SpinValue.h"

namespace calc
{

namespace
{

// Reads the operands one by one and keeps the message of the first that cannot be read; the
// rest are then not read.
class OperandReader
{
public:
    // memory may be null, and names are then matched afresh; otherwise it must outlive the reader.
    explicit OperandReader(NameMemory *memory) : memory_(memory) {}

    std::optional<std::string> failure;

    std::int32_t name(const NameList &list, std::string_view text)
    {
        if (failure)
            return 0;
        NameMatch match = memory_ ? memory_->match(list, text) : matchName(list, text);
        // The -1 of a failed match is still returned, so the result counts only while failure is
        // empty.
        if (match.index < 0)
            failure = std::move(match.error);
        return match.index;
    }

    // The spin field's reading, but a text that denotes no integer is an error: nobody sees
    // the field here to notice that it stands for the minimum.
    std::int32_t number(std::string_view what, std::string_view text,
                        const rating::FieldRange &field)
    {
        if (failure)
            return 0;
        const auto range = [&] {
            return " is out of range " + std::to_string(field.minimum) + " to " +
                   std::to_string(field.maximum);
        };
        const auto value = spin::parseSpinText(text);
        if (!value) {
            // A text in integer form that still gave no value is reported as out of range, not as
            // a mistyped number.
            failure = std::string(what) + " " + shown(text) +
                      (spin::hasIntegerForm(text)
                           ? range()
                           : " is not a whole number (decimal, or hexadecimal after $, x or 0x)");
            return 0;
        }
        if (*value < field.minimum || *value > field.maximum) {
            // Shows the value read, not the text: $ffff outside the range appears as 65535.
            failure = std::string(what) + " " + std::to_string(*value) + range();
            return 0;
        }
        return *value;
    }

private:
    NameMemory *memory_;
};

std::string got(std::size_t count)
{
    return ", got " + std::to_string(count) + (count == 1 ? " operand" : " operands");
}

} // namespace

std::optional<std::string>
readOperands(Request &request, const std::vector<std::string_view> &operands, NameMemory *memory)
{
    rating::RatingInput &input = request.input;
    OperandReader read(memory);
    if (request.task == Task::Table) {
        if (operands.size() != 2)
            return "expected WARE RACE" + got(operands.size());
        // A braced list is evaluated left to right, so a bad ware is reported before a bad race.
        // Rank and progress stay 0, for one unit.
        input = {0, 0, read.name(wareList, operands[0]), 1, read.name(raceList, operands[1])};
        return read.failure;
    }
    const bool plan = request.task == Task::Plan;
    if (operands.size() != 5 && !(plan && operands.size() == 4)) {
        return std::string("expected ") +
               (plan ? "RANK PROGRESS WARE [COUNT] RACE" : "RANK PROGRESS WARE COUNT RACE") +
               got(operands.size());
    }
    request.hasCount = operands.size() == 5;
    input.rank = read.name(rankList, operands[0]);
    request.progressText = operands[1];
    input.progress = read.number("progress", operands[1], rating::progressField);
    input.ware = read.name(wareList, operands[2]);
    input.units = request.hasCount ? read.number("count", operands[3], rating::unitsField) : 1;
    // Without a count the race moves up from operand 4 to 3.
    input.race = read.name(raceList, operands[request.hasCount ? 4 : 3]);
    // After a failure input is only partly read and must not be used.
    return read.failure;
}

} // namespace calc
