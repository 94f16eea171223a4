#include "Rating.h"

#include "Extended.h"
#include "SoftwareRating.h"

#include <type_traits>

namespace rating
{

namespace
{

using detail::Extended;
using detail::SoftwareExtended;

// The steps below are written once for both arithmetic types: the hardware's long double where it
// is the extended type, and the software type, which every build compiles and its tests check
// against the hardware.
template <class Ext> struct Steps {
    // Every later step reads the figure as stored, not the wider intermediate it came from.
    static Ext stored(double value) { return static_cast<Ext>(value); }

    // Table entries and inputs enter the arithmetic exactly.
    static Ext exact(std::int32_t value) { return static_cast<Ext>(value); }

    static RatingResult compute(const RatingInput &input);
};

template <class Ext> RatingResult Steps<Ext>::compute(const RatingInput &input)
{
    const int r = input.rank;
    const int w = input.ware;
    const int c = input.race;

    RatingResult result;

    // Product first, then the division: at double precision the other order stores different
    // ratings for some progress values (Advanced Salesman 19 %, for one).
    result.oldRating = static_cast<double>(
        stored(rankWidth[r]) * exact(input.progress) / exact(100) + exact(rankBase[r]));

    // raceBuys is a factor, not a flag, so a ware the race ignores yields a zero delta (negative
    // zero for a negative count, which still counts as nothing earned).
    const Ext perUnit = exact(wareValue[w]) / detail::fromBits<Ext>(ratingDivisor);
    result.delta = static_cast<double>(exact(input.units) * perUnit * exact(raceBuys[c][w]));

    result.newRating = static_cast<double>(stored(result.oldRating) + stored(result.delta));

    // The cap is tested before the delta: a rating already at the cap shows the top display even
    // when the sale earns nothing.
    if (result.newRating >= ratingCap) {
        result.mode = ResultMode::Capped;
        return result;
    }
    if (result.delta == 0) {
        result.mode = ResultMode::Unchanged;
        return result;
    }

    result.mode = ResultMode::Moved;

    // Searching from the bottom makes the new rank depend on the new rating alone, so a negative
    // delta can lower it. Below the cap the end row always stops the search.
    const Ext newRating = stored(result.newRating);
    int i = 0;
    while (exact(rankBase[i + 1]) < newRating) {
        ++i;
    }
    const Ext x = (newRating - exact(rankBase[i])) / stored(rankWidth[i]) * exact(100);

    // Ties go to even here, unlike the points texts. Held in 64 bits: a negative typed count can
    // drive x far below the 32-bit range, and the true figure beats a wrapped one.
    std::int64_t progress = detail::roundTiesToEven(x);

    // A rating at a rank's very start, or in the last half percent below it, belongs to that rank.
    if (progress == 100) {
        ++i;
        progress = 0;
    }
    result.newRank = i;
    result.newProgress = progress;
    return result;
}

} // namespace

// Started on a 64-byte boundary: where the linker happened to place it, its x87 steps (the
// control-word loads of floor and of the integer conversion) ran at two speeds, and a change
// elsewhere in pondrel-calc moved its plans by a quarter of their processor time. Aligned,
// pondrel-calc --next takes 6 % less processor time than at the faster of the two placements
// seen, 31 % less than at the slower (bench/calc/batch_throughput's input, best of 15 runs).
[[gnu::aligned(64)]] RatingResult computeRating(const RatingInput &input)
{
    const detail::ExtendedControl control;
    RatingInput fenced = input;
    detail::fence(fenced);
    RatingResult result = Steps<Extended>::compute(fenced);
    detail::fence(result);
    return result;
}

namespace detail
{

RatingResult computeRatingInSoftware(const RatingInput &input)
{
    return Steps<SoftwareExtended>::compute(input);
}

bool computeRatingUsesHardware()
{
    return !std::is_same_v<Extended, SoftwareExtended>;
}

} // namespace detail

} // namespace rating
