// The web page's interface to the model and the spin field's value rule: plain functions on
// numbers, and on texts in the module's memory, which the page's script (pondrel.js) calls. The
// page writes a field's text as typed, UTF-8, where field_text points, and reads each text back
// by its address and length.

#include "NextRankAdvice.h"
#include "Rating.h"
#include "ResultTexts.h"
#include "SpinValue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#define EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace
{

using namespace rating;

// The two spin fields, as the page numbers them.
enum Field { Progress = 0, Count = 1 };
constexpr std::array<FieldRange, 2> Fields = {progressField, unitsField};

// Room for a field's text: the page keeps each to its few characters, but a pasted text is
// read as it stands, up to this many bytes.
constexpr std::size_t FieldCapacity = 256;
std::array<std::array<char, FieldCapacity>, 2> fieldTexts;

std::string_view fieldView(int field, int length)
{
    const auto size =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), 0, FieldCapacity);
    return {fieldTexts[static_cast<std::size_t>(field)].data(), size};
}

// A new text for a field, written where the page reads it; its length.
int writeField(int field, std::int64_t value)
{
    const std::string text = std::to_string(value);
    std::copy(text.begin(), text.end(), fieldTexts[static_cast<std::size_t>(field)].begin());
    return static_cast<int>(text.size());
}

// The texts of the last recalculation: the five results and the name the hint reaches for.
enum Text { OldRating, Delta, NewRank, NewProgress, NewRating, hintTarget, TextCount };
std::array<std::string, TextCount> texts;
bool progressIsEcho = false;
NextRankAdvice advice;

RatingResult computed;

} // namespace

EXPORT("field_text") char *fieldText(int field)
{
    return fieldTexts[static_cast<std::size_t>(field)].data();
}

EXPORT("field_capacity") int fieldTextCapacity()
{
    return static_cast<int>(FieldCapacity);
}

EXPORT("field_minimum") int fieldMinimum(int field)
{
    return Fields[static_cast<std::size_t>(field)].minimum;
}

EXPORT("field_maximum") int fieldMaximum(int field)
{
    return Fields[static_cast<std::size_t>(field)].maximum;
}

EXPORT("field_max_length") int fieldMaxLength(int field)
{
    return maxTextLength(Fields[static_cast<std::size_t>(field)]);
}

// The value the field's text stands for: the integer it denotes, else the minimum; not clamped.
EXPORT("field_value") int fieldValue(int field, int length)
{
    return spin::spinValue(fieldView(field, length), fieldMinimum(field));
}

// An arrow key or a stepper: the value plus steps, clamped into the range, as plain decimal
// text written back into the field's buffer; its length.
EXPORT("step_field") int stepField(int field, int length, int steps)
{
    const std::int64_t next = std::clamp<std::int64_t>(
        std::int64_t{fieldValue(field, length)} + steps, fieldMinimum(field), fieldMaximum(field));
    return writeField(field, next);
}

// Leaving the field for another control of the page: a value out of the range becomes the
// nearest bound, written back; -1 where the text stays (in range, or no integer at all, which
// already stands for the minimum).
EXPORT("leave_field") int leaveField(int field, int length)
{
    const auto parsed = spin::parseSpinText(fieldView(field, length));
    if (!parsed)
        return -1;
    const std::int32_t clamped = std::clamp(*parsed, fieldMinimum(field), fieldMaximum(field));
    return clamped == *parsed ? -1 : writeField(field, clamped);
}

// The window's recalculation: the inputs as the lists and the fields' texts stand, the five
// texts and the next rank's hint.
EXPORT("recalculate")
void recalculate(int rank, int progressLength, int ware, int countLength, int race)
{
    const std::string_view progressText = fieldView(Progress, progressLength);
    const RatingInput input{rank, fieldValue(Progress, progressLength), ware,
                            fieldValue(Count, countLength), race};
    const RatingResult result = computeRating(input);
    ResultTexts made = makeResultTexts(result, rank, progressText);
    texts[OldRating] = std::move(made.oldRatingText);
    texts[Delta] = std::move(made.deltaText);
    texts[NewRank] = std::move(made.newRankText);
    texts[NewProgress] = std::move(made.newProgressText);
    texts[NewRating] = std::move(made.newRatingText);
    progressIsEcho = made.newProgressIsEcho;
    advice = adviseNextRank(input, result);
    texts[hintTarget] = targetName(advice.targetRank);
}

EXPORT("text") const char *resultText(int which)
{
    return texts[static_cast<std::size_t>(which)].data();
}

EXPORT("text_length") int resultTextLength(int which)
{
    return static_cast<int>(texts[static_cast<std::size_t>(which)].size());
}

// The new progress echoes the progress field's text: the page shows its own copy of it.
EXPORT("progress_is_echo") int progressTextIsEcho()
{
    return progressIsEcho;
}

// The hint's answer (NextRankAnswer's order) and its numbers.
EXPORT("hint_answer") int hintAnswer()
{
    return static_cast<int>(advice.answer);
}

EXPORT("hint_target") int hintTarget()
{
    return advice.targetRank;
}

EXPORT("hint_more_units") std::int64_t hintMoreUnits()
{
    return advice.moreUnits;
}

EXPORT("hint_total_units") int hintTotalUnits()
{
    return advice.totalUnits;
}

// -1 where the whole count fits one sale.
EXPORT("hint_full_sales") int hintFullSales()
{
    return advice.sales ? advice.sales->fullSales : -1;
}

EXPORT("hint_rest") int hintRest()
{
    return advice.sales ? advice.sales->rest : 0;
}

EXPORT("units_per_sale") int unitsPerSale()
{
    return unitsField.maximum;
}

// The three lists, in the model's order: 0 ranks, 1 wares, 2 races.
EXPORT("list_size") int listSize(int list)
{
    return list == 0 ? rankCount : list == 1 ? wareCount : raceCount;
}

namespace
{
std::string_view listName(int list, int index)
{
    const auto at = static_cast<std::size_t>(index);
    return list == 0 ? rankNames[at] : list == 1 ? wareNames[at] : raceNames[at];
}
} // namespace

EXPORT("list_name") const char *listNameText(int list, int index)
{
    return listName(list, index).data();
}

EXPORT("list_name_length") int listNameLength(int list, int index)
{
    return static_cast<int>(listName(list, index).size());
}

// The calculation's own figures, which the texts round: for checks of this module against the
// model's pinned cases, to the bit.
EXPORT("compute") void computeSale(int rank, int progress, int ware, int count, int race)
{
    computed = computeRating({rank, progress, ware, count, race});
}

// 0 the old rating, 1 the delta, 2 the new rating.
EXPORT("computed_points") double computedPoints(int which)
{
    return which == 0 ? computed.oldRating : which == 1 ? computed.delta : computed.newRating;
}

EXPORT("computed_mode") int computedMode()
{
    return static_cast<int>(computed.mode);
}

EXPORT("computed_rank") int computedRank()
{
    return computed.newRank;
}

EXPORT("computed_progress") std::int64_t computedProgress()
{
    return computed.newProgress;
}
