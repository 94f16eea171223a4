/*
 * Runs the hand-worked advice cases twice: once comparing the advice field by field, and once
 * feeding the named count back into computeRating to see that the target rank shows there and not
 * one unit earlier.
 */
#include "NextRankAdvice.h"
#include "RatingCases.h"

#include <gtest/gtest.h>

namespace
{

using namespace rating;
using rating_cases::AdviceCases;

TEST(adviseNextRank, AnswersWorkedByHand)
{
    for (const auto &tc : AdviceCases) {
        SCOPED_TRACE(tc.name);
        const NextRankAdvice advice = adviseNextRank(tc.input, computeRating(tc.input));
        ASSERT_EQ(advice.answer, tc.answer);
        if (tc.answer == NextRankAnswer::Unreachable || tc.answer == NextRankAnswer::MoreUnits) {
            EXPECT_EQ(advice.targetRank, tc.targetRank);
        }
        if (tc.answer != NextRankAnswer::MoreUnits) {
            continue;
        }
        EXPECT_EQ(advice.moreUnits, tc.moreUnits);
        EXPECT_EQ(advice.totalUnits, tc.totalUnits);
        // A fullSales of -1 marks a total that fits one sale, where no split is expected; 44787
        // units expect 2 full sales and 14787 left.
        ASSERT_EQ(advice.sales.has_value(), tc.fullSales >= 0);
        if (advice.sales) {
            EXPECT_EQ(advice.sales->fullSales, tc.fullSales);
            EXPECT_EQ(advice.sales->rest, tc.rest);
        }
    }
}

// The count the answer names, and one fewer, on either side of the rank it names: the model
// itself shows the target at exactly that count.
TEST(adviseNextRank, NamedCountIsTheFirstToShowTheTarget)
{
    for (const auto &tc : AdviceCases) {
        if (tc.answer != NextRankAnswer::MoreUnits) {
            continue;
        }
        SCOPED_TRACE(tc.name);
        const auto shownRank = [&](std::int32_t count) {
            RatingInput input = tc.input;
            input.units = count;
            const RatingResult result = computeRating(input);
            return result.mode == ResultMode::Capped  ? topDisplay
                   : result.mode == ResultMode::Moved ? result.newRank
                                                      : input.rank;
        };
        // At least rather than equal, since one unit can jump ranks: from Privateer with 5MW
        // Shields a count of 0 shows Privateer, past the target Advanced Salesman, while -1 still
        // shows Salesman.
        EXPECT_GE(shownRank(tc.totalUnits), tc.targetRank);
        EXPECT_LT(shownRank(tc.totalUnits - 1), tc.targetRank);
    }
}

} // namespace
