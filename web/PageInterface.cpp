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
constexpr std::array<TFieldRange, 2> Fields = {ProgressField, CountField};

// Room for a field's text: the page keeps each to its few characters, but a pasted text is
// read as it stands, up to this many bytes.
constexpr std::size_t FieldCapacity = 256;
std::array<std::array<char, FieldCapacity>, 2> fieldTexts;

std::string_view FieldView(int field, int length)
{
    const auto size =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), 0, FieldCapacity);
    return {fieldTexts[static_cast<std::size_t>(field)].data(), size};
}

// A new text for a field, written where the page reads it; its length.
int WriteField(int field, std::int64_t value)
{
    const std::string text = std::to_string(value);
    std::copy(text.begin(), text.end(), fieldTexts[static_cast<std::size_t>(field)].begin());
    return static_cast<int>(text.size());
}

// The texts of the last recalculation: the five results and the name the hint reaches for.
enum Text { OldRating, Delta, NewRank, NewProgress, NewRating, HintTarget, TextCount };
std::array<std::string, TextCount> texts;
bool progressIsEcho = false;
NextRankAdvice advice;

TRatingResult computed;

} // namespace

EXPORT("field_text") char *FieldText(int field)
{
    return fieldTexts[static_cast<std::size_t>(field)].data();
}

EXPORT("field_capacity") int FieldTextCapacity()
{
    return static_cast<int>(FieldCapacity);
}

EXPORT("field_minimum") int FieldMinimum(int field)
{
    return Fields[static_cast<std::size_t>(field)].Minimum;
}

EXPORT("field_maximum") int FieldMaximum(int field)
{
    return Fields[static_cast<std::size_t>(field)].Maximum;
}

EXPORT("field_max_length") int FieldMaxLength(int field)
{
    return maxTextLength(Fields[static_cast<std::size_t>(field)]);
}

// The value the field's text stands for: the integer it denotes, else the minimum; not clamped.
EXPORT("field_value") int FieldValue(int field, int length)
{
    return spin::SpinValue(FieldView(field, length), FieldMinimum(field));
}

// An arrow key or a stepper: the value plus steps, clamped into the range, as plain decimal
// text written back into the field's buffer; its length.
EXPORT("step_field") int StepField(int field, int length, int steps)
{
    const std::int64_t next = std::clamp<std::int64_t>(
        std::int64_t{FieldValue(field, length)} + steps, FieldMinimum(field), FieldMaximum(field));
    return WriteField(field, next);
}

// Leaving the field for another control of the page: a value out of the range becomes the
// nearest bound, written back; -1 where the text stays (in range, or no integer at all, which
// already stands for the minimum).
EXPORT("leave_field") int LeaveField(int field, int length)
{
    const auto parsed = spin::ParseSpinText(FieldView(field, length));
    if (!parsed)
        return -1;
    const std::int32_t clamped = std::clamp(*parsed, FieldMinimum(field), FieldMaximum(field));
    return clamped == *parsed ? -1 : WriteField(field, clamped);
}

// The window's recalculation: the inputs as the lists and the fields' texts stand, the five
// texts and the next rank's hint.
EXPORT("recalculate")
void Recalculate(int rank, int progressLength, int ware, int countLength, int race)
{
    const std::string_view progressText = FieldView(Progress, progressLength);
    const TRatingInput input{rank, FieldValue(Progress, progressLength), ware,
                             FieldValue(Count, countLength), race};
    const TRatingResult result = ComputeRating(input);
    TResultTexts made = MakeResultTexts(result, rank, progressText);
    texts[OldRating] = std::move(made.OldRatingText);
    texts[Delta] = std::move(made.DeltaText);
    texts[NewRank] = std::move(made.NewRankText);
    texts[NewProgress] = std::move(made.NewProcText);
    texts[NewRating] = std::move(made.NewRatingText);
    progressIsEcho = made.NewProcIsEcho;
    advice = AdviseNextRank(input, result);
    texts[HintTarget] = TargetName(advice.TargetRank);
}

EXPORT("text") const char *ResultText(int which)
{
    return texts[static_cast<std::size_t>(which)].data();
}

EXPORT("text_length") int ResultTextLength(int which)
{
    return static_cast<int>(texts[static_cast<std::size_t>(which)].size());
}

// The new progress echoes the progress field's text: the page shows its own copy of it.
EXPORT("progress_is_echo") int ProgressIsEcho()
{
    return progressIsEcho;
}

// The hint's answer (NextRankAnswer's order) and its numbers.
EXPORT("hint_answer") int HintAnswer()
{
    return static_cast<int>(advice.Answer);
}

EXPORT("hint_target") int HintTarget()
{
    return advice.TargetRank;
}

EXPORT("hint_more_units") std::int64_t HintMoreUnits()
{
    return advice.MoreUnits;
}

EXPORT("hint_total_units") int HintTotalUnits()
{
    return advice.TotalUnits;
}

// -1 where the whole count fits one sale.
EXPORT("hint_full_sales") int HintFullSales()
{
    return advice.Sales ? advice.Sales->FullSales : -1;
}

EXPORT("hint_rest") int HintRest()
{
    return advice.Sales ? advice.Sales->Rest : 0;
}

EXPORT("units_per_sale") int UnitsPerSale()
{
    return CountField.Maximum;
}

// The three lists, in the model's order: 0 ranks, 1 wares, 2 races.
EXPORT("list_size") int ListSize(int list)
{
    return list == 0 ? RankCount : list == 1 ? WareCount : RaceCount;
}

namespace
{
std::string_view ListName(int list, int index)
{
    const auto at = static_cast<std::size_t>(index);
    return list == 0 ? RankNames[at] : list == 1 ? WareNames[at] : RaceNames[at];
}
} // namespace

EXPORT("list_name") const char *ListNameText(int list, int index)
{
    return ListName(list, index).data();
}

EXPORT("list_name_length") int ListNameLength(int list, int index)
{
    return static_cast<int>(ListName(list, index).size());
}

// The calculation's own figures, which the texts round: for checks of this module against the
// model's pinned cases, to the bit.
EXPORT("compute") void Compute(int rank, int progress, int ware, int count, int race)
{
    computed = ComputeRating({rank, progress, ware, count, race});
}

// 0 the old rating, 1 the delta, 2 the new rating.
EXPORT("computed_points") double ComputedPoints(int which)
{
    return which == 0 ? computed.OldRating : which == 1 ? computed.Delta : computed.NewRating;
}

EXPORT("computed_mode") int ComputedMode()
{
    return static_cast<int>(computed.Mode);
}

EXPORT("computed_rank") int ComputedRank()
{
    return computed.NewRankIndex;
}

EXPORT("computed_progress") std::int64_t ComputedProgress()
{
    return computed.NewProc;
}
