// The new-rank field's hint, asked for as a user does (a tooltip) and as a screen reader does
// (the accessible description), held against the planner; and the count it names is the very
// count at which the field changes.

#include "Main.h"
#include "Planner.h"
#include "SpinValue.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>

#include <memory>

namespace
{

// The rank a text of the new-rank field stands for, the top display above every rank.
int shownRank(const QString &text)
{
    for (int target = 0; target <= rating::TopDisplay; ++target) {
        if (fromModel(rating::TargetName(target)) == text)
            return target;
    }
    return -1;
}

} // namespace

using user::pick;
using user::retype;

class tst_NextRankHint : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QComboBox *cbRank = nullptr;
    QComboBox *cbGoods = nullptr;
    QComboBox *cbRace = nullptr;
    QLineEdit *seRank = nullptr;
    QLineEdit *seGoods = nullptr;
    QLineEdit *edNewRank = nullptr;

    rating::TRatingInput input() const
    {
        return modelInput(cbRank, seRank, cbGoods, seGoods, cbRace);
    }

    // What the pointer resting on the field shows.
    QString hoverText() const
    {
        const QPoint inside = edNewRank->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, edNewRank->mapToGlobal(inside));
        QApplication::sendEvent(edNewRank, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QString spokenText() const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edNewRank);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

private slots:
    void init();
    void cleanup()
    {
        QToolTip::hideText();
        form.reset();
    }

    void startUpSaleEarnsNothing();
    void hint_data();
    void hint();
    void namedCountChangesTheRankField_data();
    void namedCountChangesTheRankField();
};

void tst_NextRankHint::init()
{
    form = std::make_unique<TForm1>();
    QVERIFY(activate(*form));
    POND_FIND(QComboBox, rank, *form, "cbRank");
    POND_FIND(QComboBox, goods, *form, "cbGoods");
    POND_FIND(QComboBox, race, *form, "cbRace");
    POND_FIND(QLineEdit, proc, *form, "seRank");
    POND_FIND(QLineEdit, count, *form, "seGoods");
    POND_FIND(QLineEdit, newRank, *form, "edNewRank");
    cbRank = rank;
    cbGoods = goods;
    cbRace = race;
    seRank = proc;
    seGoods = count;
    edNewRank = newRank;
}

void tst_NextRankHint::startUpSaleEarnsNothing()
{
    // Nobody rewards 1MW Shields: no calculation has run yet, and the hint already says so.
    QCOMPARE(hoverText(), QStringLiteral("Эта продажа не даёт рейтинга"));
    QCOMPARE(spokenText(), QStringLiteral("Эта продажа не даёт рейтинга"));
}

void tst_NextRankHint::hint_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("proc");
    QTest::addColumn<int>("ware");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("race");

    QTest::newRow("one 5MW Shield to Argon") << 0 << "0" << 1 << "1" << 0;
    QTest::newRow("five GIRE to Teladi from Privateer") << 10 << "0" << 6 << "5" << 4;
    QTest::newRow("a sale that lands on a carry") << 10 << "0" << 1 << "1" << 0;
    QTest::newRow("Boron does not reward 5MW Shields") << 3 << "50" << 1 << "10" << 1;
    QTest::newRow("the top rank: next is the top display") << 29 << "0" << 12 << "1" << 0;
    QTest::newRow("capped") << 29 << "99" << 12 << "5" << 0;
    QTest::newRow("past one sale: full sales and the rest") << 28 << "0" << 6 << "1" << 4;
    QTest::newRow("count typed above the maximum") << 28 << "0" << 6 << "20000" << 4;
    QTest::newRow("negative count typed") << 10 << "0" << 1 << "-5" << 0;
    QTest::newRow("emptied count stands for 1") << 10 << "0" << 6 << "" << 4;
    QTest::newRow("emptied progress stands for 0") << 11 << "" << 12 << "2" << 2;
}

void tst_NextRankHint::hint()
{
    QFETCH(int, rank);
    QFETCH(QString, proc);
    QFETCH(int, ware);
    QFETCH(QString, count);
    QFETCH(int, race);

    pick(cbRank, rank);
    retype(seRank, proc);
    pick(cbGoods, ware);
    retype(seGoods, count);
    pick(cbRace, race);

    const rating::TRatingInput in = input();
    const rating::TRatingResult result = rating::ComputeRating(in);
    QString expected;
    if (result.Mode == rating::TResultMode::rmCapped) {
        expected = QStringLiteral("Достигнута вершина рейтинга");
    } else if (rating::RaceBuys[race][ware] == 0) {
        expected = QStringLiteral("Эта продажа не даёт рейтинга");
    } else {
        const std::int32_t target = rating::NextTarget(in, result);
        const rating::TUnitsPlan plan = rating::UnitsToReach(in, target);
        QCOMPARE(plan.Outcome, rating::TPlanOutcome::poReachable);
        expected = QStringLiteral("До «%1»: ещё %2 шт.")
                       .arg(fromModel(rating::TargetName(target)))
                       .arg(qint64(plan.Units) - in.WareCount);
        if (plan.Units > rating::SaleLimit) {
            const rating::TSaleSplit split = rating::SplitIntoSales(plan.Units);
            expected += QStringLiteral(" (всего %1 = %2 × 15000 + %3)")
                            .arg(plan.Units)
                            .arg(split.FullSales)
                            .arg(split.Rest);
        }
    }
    QCOMPARE(hoverText(), expected);
    QCOMPARE(spokenText(), expected);
}

void tst_NextRankHint::namedCountChangesTheRankField_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("ware");
    QTest::addColumn<int>("race");

    QTest::newRow("5MW Shields to Argon from Salesman: a carry past the named rank") << 0 << 1 << 0;
    QTest::newRow("GIRE to Teladi from Magnate: on a carry") << 22 << 6 << 4;
    QTest::newRow("GHEPT to Argon from Pan-Galactic Tycoon: the top display") << 29 << 12 << 0;
    QTest::newRow("GIRE to Teladi from Shipping Tycoon: past one sale") << 28 << 6 << 4;
}

// Typing the count the hint names, less one and then exactly, lifts the rank field to the rank
// the hint names, or past it on a carry, at exactly that count.
void tst_NextRankHint::namedCountChangesTheRankField()
{
    QFETCH(int, rank);
    QFETCH(int, ware);
    QFETCH(int, race);

    pick(cbRank, rank);
    pick(cbGoods, ware);
    pick(cbRace, race);

    const int before = shownRank(edNewRank->text());
    const QRegularExpression pattern(QStringLiteral("^До «(.+)»: ещё (\\d+) шт\\."));
    const QRegularExpressionMatch match = pattern.match(hoverText());
    QVERIFY2(match.hasMatch(), qPrintable(hoverText()));
    const int named = shownRank(match.captured(1));
    QVERIFY2(named > before, qPrintable(match.captured(1)));
    const int units = seGoods->text().toInt() + match.captured(2).toInt();
    QVERIFY2(units <= 99999, "the count field takes five digits");

    retype(seGoods, QString::number(units - 1));
    QCOMPARE(shownRank(edNewRank->text()), before);
    retype(seGoods, QString::number(units));
    QVERIFY2(shownRank(edNewRank->text()) >= named, qPrintable(edNewRank->text()));
}

POND_TEST_MAIN(tst_NextRankHint)
#include "tst_NextRankHint.moc"
