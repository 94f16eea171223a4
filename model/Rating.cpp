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
    static Ext Stored(double value) { return static_cast<Ext>(value); }

    // Table entries and inputs enter the arithmetic exactly.
    static Ext Exact(std::int32_t value) { return static_cast<Ext>(value); }

    static TRatingResult Compute(const TRatingInput &input);
};

template <class Ext> TRatingResult Steps<Ext>::Compute(const TRatingInput &input)
{
    const int r = input.RankIndex;
    const int w = input.WareIndex;
    const int c = input.RaceIndex;

    TRatingResult result;

    // Product first, then the division: at double precision the other order stores different
    // ratings for some progress values (Advanced Salesman 19 %, for one).
    result.OldRating = static_cast<double>(
        Stored(RankWidth[r]) * Exact(input.RankProc) / Exact(100) + Exact(RankBase[r]));

    // RaceBuys is a factor, not a flag, so a ware the race ignores yields a zero delta (negative
    // zero for a negative count, which still counts as nothing earned).
    const Ext perUnit = Exact(WareValue[w]) / detail::FromBits<Ext>(RatingDivisor);
    result.Delta = static_cast<double>(Exact(input.WareCount) * perUnit * Exact(RaceBuys[c][w]));

    result.NewRating = static_cast<double>(Stored(result.OldRating) + Stored(result.Delta));

    // The cap is tested before the delta: a rating already at the cap shows the top display even
    // when the sale earns nothing.
    if (result.NewRating >= RatingCap) {
        result.Mode = TResultMode::rmCapped;
        return result;
    }
    if (result.Delta == 0) {
        result.Mode = TResultMode::rmUnchanged;
        return result;
    }

    result.Mode = TResultMode::rmMoved;

    // Searching from the bottom makes the new rank depend on the new rating alone, so a negative
    // delta can lower it. Below the cap the end row always stops the search.
    const Ext newRating = Stored(result.NewRating);
    int i = 0;
    while (Exact(RankBase[i + 1]) < newRating) {
        ++i;
    }
    const Ext x = (newRating - Exact(RankBase[i])) / Stored(RankWidth[i]) * Exact(100);

    // Ties go to even here, unlike the points texts. Held in 64 bits: a negative typed count can
    // drive x far below the 32-bit range, and the true figure beats a wrapped one.
    std::int64_t proc = detail::RoundTiesToEven(x);

    // A rating at a rank's very start, or in the last half percent below it, belongs to that rank.
    if (proc == 100) {
        ++i;
        proc = 0;
    }
    result.NewRankIndex = i;
    result.NewProc = proc;
    return result;
}

} // namespace

TRatingResult ComputeRating(const TRatingInput &input)
{
    const detail::TExtendedControl control;
    TRatingInput fenced = input;
    detail::Fence(fenced);
    TRatingResult result = Steps<Extended>::Compute(fenced);
    detail::Fence(result);
    return result;
}

namespace detail
{

TRatingResult ComputeRatingInSoftware(const TRatingInput &input)
{
    return Steps<SoftwareExtended>::Compute(input);
}

bool ComputeRatingUsesHardware()
{
    return !std::is_same_v<Extended, SoftwareExtended>;
}

} // namespace detail

} // namespace rating
