#include "Rating.h"

#include <cmath>

namespace rating
{

namespace
{

// The rating scheme works at 80-bit extended precision and rounds each figure to a double when
// it is stored. Where long double has no more digits than double (MSVC, for one), this same
// code runs in plain double arithmetic and a figure may differ in its last bits.
using Extended = long double;

// Every later step reads the figure as stored, not the wider intermediate it came from.
Extended Stored(double value)
{
    return static_cast<Extended>(value);
}

} // namespace

TRatingResult ComputeRating(const TRatingInput &input)
{
    const int r = input.RankIndex;
    const int w = input.WareIndex;
    const int c = input.RaceIndex;

    TRatingResult result;

    // Product first, then the division: at double precision the other order stores different
    // ratings for some progress values (Advanced Salesman 19 %, for one).
    result.OldRating =
        static_cast<double>(Stored(RankWidth[r]) * static_cast<Extended>(input.RankProc) / 100 +
                            static_cast<Extended>(RankBase[r]));

    // RaceBuys is a factor, not a flag, so a ware the race ignores yields a zero delta (negative
    // zero for a negative count, which still counts as nothing earned).
    const Extended perUnit = static_cast<Extended>(WareValue[w]) / RatingDivisor;
    result.Delta = static_cast<double>(static_cast<Extended>(input.WareCount) * perUnit *
                                       static_cast<Extended>(RaceBuys[c][w]));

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
    const Extended newRating = Stored(result.NewRating);
    int i = 0;
    while (static_cast<Extended>(RankBase[i + 1]) < newRating) {
        ++i;
    }
    const Extended x =
        (newRating - static_cast<Extended>(RankBase[i])) / Stored(RankWidth[i]) * 100;

    // Ties go to even here (llrint under the default rounding mode), unlike the points texts.
    // Held in 64 bits: a negative typed count can drive x far below the 32-bit range, and the true
    // figure beats a wrapped one.
    std::int64_t proc = std::llrint(x);

    // A rating at a rank's very start, or in the last half percent below it, belongs to that rank.
    if (proc == 100) {
        ++i;
        proc = 0;
    }
    result.NewRankIndex = i;
    result.NewProc = proc;
    return result;
}

} // namespace rating
