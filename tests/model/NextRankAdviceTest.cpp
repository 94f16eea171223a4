#include "NextRankAdvice.h"
#include "RatingCases.h"

#include <gtest/gtest.h>

namespace
{

using namespace rating;
using rating_cases::AdviceCases;

TEST(AdviseNextRank, AnswersWorkedByHand)
{
    for (const auto &tc : AdviceCases) {
        SCOPED_TRACE(tc.name);
        const NextRankAdvice advice = AdviseNextRank(tc.input, ComputeRating(tc.input));
        ASSERT_EQ(advice.Answer, tc.answer);
        if (tc.answer == NextRankAnswer::Unreachable || tc.answer == NextRankAnswer::MoreUnits) {
            EXPECT_EQ(advice.TargetRank, tc.targetRank);
        }
        if (tc.answer != NextRankAnswer::MoreUnits) {
            continue;
        }
        EXPECT_EQ(advice.MoreUnits, tc.moreUnits);
        EXPECT_EQ(advice.TotalUnits, tc.totalUnits);
        ASSERT_EQ(advice.Sales.has_value(), tc.fullSales >= 0);
        if (advice.Sales) {
            EXPECT_EQ(advice.Sales->FullSales, tc.fullSales);
            EXPECT_EQ(advice.Sales->Rest, tc.rest);
        }
    }
}

// The count the answer names, and one fewer, on either side of the rank it names: the model
// itself shows the target at exactly that count.
TEST(AdviseNextRank, NamedCountIsTheFirstToShowTheTarget)
{
    for (const auto &tc : AdviceCases) {
        if (tc.answer != NextRankAnswer::MoreUnits) {
            continue;
        }
        SCOPED_TRACE(tc.name);
        const auto shownRank = [&](std::int32_t count) {
            TRatingInput input = tc.input;
            input.WareCount = count;
            const TRatingResult result = ComputeRating(input);
            return result.Mode == TResultMode::rmCapped  ? TopDisplay
                   : result.Mode == TResultMode::rmMoved ? result.NewRankIndex
                                                         : input.RankIndex;
        };
        EXPECT_GE(shownRank(tc.totalUnits), tc.targetRank);
        EXPECT_LT(shownRank(tc.totalUnits - 1), tc.targetRank);
    }
}

} // namespace
