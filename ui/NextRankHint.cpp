#include "NextRankHint.h"

#include "Planner.h"

#include <QCoreApplication>

#include <cstddef>

// The texts are looked up in the installed translators at every call, which about doubles the
// hint's cost: 1.9 us against 1.0 us with the Russian texts written in (window_bench
// BM_NextRankHintOnDemand, on a busy two-core machine), small beside the 20 us of a keystroke
// there (BM_StepCountByKey).
QString NextRankHint(const rating::TRatingInput &input, const rating::TRatingResult &result)
{
    using namespace rating;

    if (result.Mode == TResultMode::rmCapped)
        return QCoreApplication::translate("NextRankHint", "Достигнута вершина рейтинга");
    if (!raceRewards(input.RaceIndex, input.WareIndex))
        return QCoreApplication::translate("NextRankHint", "Эта продажа не даёт рейтинга");

    // The target lies above the shown rank, so the answer is always past the count as it stands
    // (a count typed below 1 included): the difference is what to add to the sale.
    const std::int32_t target = NextTarget(input, result);
    const TUnitsPlan plan = CountAboveToReach(input, target);
    // Rank names are the game's own in every language.
    const std::string_view targetName = TargetName(target);
    const QString name = QString::fromUtf8(targetName.data(), qsizetype(targetName.size()));
    if (plan.Outcome != TPlanOutcome::poReachable)
        return QCoreApplication::translate("NextRankHint", "До «%1» этим товаром не дойти")
            .arg(name);

    const std::int64_t more = std::int64_t{plan.Units} - input.WareCount;
    QString hint =
        QCoreApplication::translate("NextRankHint", "До «%1»: ещё %n шт.", nullptr, int(more))
            .arg(name);
    if (plan.Units > CountField.Maximum) {
        // More than the count field takes: the same units in sales it does take.
        const TSaleSplit split = SplitIntoSales(plan.Units);
        const QString units = QString::number(plan.Units);
        const QString sales = QString::number(split.FullSales);
        const QString perSale = QString::number(CountField.Maximum);
        hint += split.Rest > 0
                    ? QCoreApplication::translate("NextRankHint", " (всего %1 = %2 × %3 + %4)")
                          .arg(units, sales, perSale, QString::number(split.Rest))
                    : QCoreApplication::translate("NextRankHint", " (всего %1 = %2 × %3)")
                          .arg(units, sales, perSale);
    }
    return hint;
}
