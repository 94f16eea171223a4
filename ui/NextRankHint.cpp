#include "NextRankHint.h"

#include "NextRankAdvice.h"

#include <QCoreApplication>

// The texts are looked up in the installed translators at every call, which about doubles the
// hint's cost: 1.9 us against 1.0 us with the Russian texts written in (window_bench
// BM_NextRankHintOnDemand, on a busy two-core machine), small beside the 20 us of a keystroke
// there (BM_StepCountByKey).
QString nextRankHint(const rating::RatingInput &input, const rating::RatingResult &result)
{
    using namespace rating;

    const NextRankAdvice advice = adviseNextRank(input, result);
    switch (advice.answer) {
    case NextRankAnswer::TopReached:
        return QCoreApplication::translate("NextRankHint", "Достигнута вершина рейтинга");
    case NextRankAnswer::SaleEarnsNothing:
        return QCoreApplication::translate("NextRankHint", "Эта продажа не даёт рейтинга");
    case NextRankAnswer::Unreachable:
    case NextRankAnswer::MoreUnits:
        break;
    }

    // Rank names are the game's own in every language.
    const std::string_view target = targetName(advice.targetRank);
    const QString name = QString::fromUtf8(target.data(), qsizetype(target.size()));
    if (advice.answer == NextRankAnswer::Unreachable)
        return QCoreApplication::translate("NextRankHint", "До «%1» этим товаром не дойти")
            .arg(name);

    QString hint = QCoreApplication::translate("NextRankHint", "До «%1»: ещё %n шт.", nullptr,
                                               int(advice.moreUnits))
                       .arg(name);
    if (advice.sales) {
        const QString units = QString::number(advice.totalUnits);
        const QString sales = QString::number(advice.sales->fullSales);
        const QString perSale = QString::number(unitsField.maximum);
        hint += advice.sales->rest > 0
                    ? QCoreApplication::translate("NextRankHint", " (всего %1 = %2 × %3 + %4)")
                          .arg(units, sales, perSale, QString::number(advice.sales->rest))
                    : QCoreApplication::translate("NextRankHint", " (всего %1 = %2 × %3)")
                          .arg(units, sales, perSale);
    }
    return hint;
}
