// The new-rank field's hint, asked for as a user does (a tooltip) and as a screen reader does
// (the accessible description), against hints worked by hand; and the count it names is the very
// count at which the field changes.

#include "CalculatorWindow.h"
#include "Planner.h"
#include "WindowLanguage.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>

namespace
{

// The rank a text of the new-rank field stands for, the top display above every rank.
int shownRank(const QString &text)
{
    for (int target = 0; target <= rating::topDisplay; ++target) {
        if (fromModel(rating::targetName(target)) == text)
            return target;
    }
    return -1;
}

} // namespace

using user::pick;
using user::retype;

class tst_NextRankHint : public WindowTest
{
    Q_OBJECT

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
    void init() { showWindow(); }
    void cleanup()
    {
        QToolTip::hideText();
        closeWindow();
        useWindowLanguage(chooseWindowLanguage(QLocale::system().uiLanguages()));
    }

    void startUpSaleEarnsNothing();
    void hint_data();
    void hint();
    void hintInEnglishAndGerman_data();
    void hintInEnglishAndGerman();
    void namedCountChangesTheRankField_data();
    void namedCountChangesTheRankField();
};

void tst_NextRankHint::startUpSaleEarnsNothing()
{
    // Nobody rewards 1MW Shields: no calculation has run yet, and the hint already says so.
    QCOMPARE(hoverText(), QStringLiteral("Эта продажа не даёт рейтинга"));
    QCOMPARE(spokenText(), QStringLiteral("Эта продажа не даёт рейтинга"));
}

// Each hint worked by hand from the rank and ware tables: one unit of 5MW Shield earns 600
// points, of GIRE 6736 / (1516 / 15) = 66.649... and of GHEPT 5278.047...; a rank shows from
// half a percent of the rank below its start, since the percent rounds up to 100 and carries.
void tst_NextRankHint::hint_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("ware");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("race");
    QTest::addColumn<QString>("hint");

    // 600 shows Advanced Privateer; Professional Privateer shows from 798, so 1200 for 2 units.
    QTest::newRow("one 5MW Shield to Argon")
        << 0 << "0" << 1 << "1" << 0 << QStringLiteral("До «Professional Privateer»: ещё 1 шт.");
    // From 200: 8 units reach 733.19, 9 reach 799.84, past the 798 that shows the next rank.
    QTest::newRow("five GIRE to Teladi from Privateer")
        << 10 << "0" << 6 << "5" << 4 << QStringLiteral("До «Professional Privateer»: ещё 4 шт.");
    // 200 + 600 lands on 800, shown as Professional Privateer at 0 %: the next is Industrialist
    // (from 1198), which 2 units (1400) pass.
    QTest::newRow("a sale that lands on a carry")
        << 10 << "0" << 1 << "1" << 0 << QStringLiteral("До «Industrialist»: ещё 1 шт.");
    QTest::newRow("Boron does not reward 5MW Shields")
        << 3 << "50" << 1 << "10" << 1 << QStringLiteral("Эта продажа не даёт рейтинга");
    // The cap is 9975000: from 5000000, 942 units reach 9971858.6 and 943 reach 9977136.6.
    QTest::newRow("the top rank: next is the top display")
        << 29 << "0" << 12 << "1" << 0 << QStringLiteral("До «SUPRAVEL»: ещё 942 шт.");
    QTest::newRow("capped") << 29 << "99" << 12 << "5" << 0
                            << QStringLiteral("Достигнута вершина рейтинга");
    // Pan-Galactic Tycoon shows from 4985000: 2985000 points past 2000000 take 44787 units
    // (44786 give 99.498 % of Shipping Tycoon, 44787 give 99.5004 %).
    QTest::newRow("past one sale: full sales and the rest")
        << 28 << "0" << 6 << "1" << 4
        << QStringLiteral(
               "До «Pan-Galactic Tycoon»: ещё 44786 шт. (всего 44787 = 2 × 15000 + 14787)");
    QTest::newRow("count typed above the maximum")
        << 28 << "0" << 6 << "20000" << 4
        << QStringLiteral(
               "До «Pan-Galactic Tycoon»: ещё 24787 шт. (всего 44787 = 2 × 15000 + 14787)");
    // A count typed below 1 counts as any other: the hint names the rank after the one shown.
    // -5 5MW Shields take 3000 points from Privateer's 200 and show Salesman; -1 (-400) still
    // does, and a count of 0 earns nothing and shows Privateer, past Advanced Salesman.
    QTest::newRow("negative count typed")
        << 10 << "0" << 1 << "-5" << 0 << QStringLiteral("До «Advanced Salesman»: ещё 5 шт.");
    // From Privateer, -5 GIRE show -133.25 and -3 show 0.053, Salesman at 3 %; -2 show 66.70,
    // Advanced Dealer, past Advanced Salesman.
    QTest::newRow("negative count: a smaller loss reaches the next rank")
        << 10 << "0" << 6 << "-5" << 4 << QStringLiteral("До «Advanced Salesman»: ещё 3 шт.");
    // Advanced Privateer at 50 % is 600; -1 GIRE shows 533.35, still Advanced Privateer, so the
    // next is Professional Privateer, from 798: 3 units (799.95) pass it, 2 (733.30) do not.
    QTest::newRow("negative count within the starting rank")
        << 11 << "50" << 6 << "-1" << 4 << QStringLiteral("До «Professional Privateer»: ещё 4 шт.");
    // One unit: 266.65, Privateer at 33 %; Advanced Privateer shows from 399, which 3 units
    // (399.95) pass and 2 (333.30) do not.
    QTest::newRow("emptied count stands for 1")
        << 10 << "0" << 6 << "" << 4 << QStringLiteral("До «Advanced Privateer»: ещё 2 шт.");
    // From 400, 2 units reach 10956.09, Entrepreneur at 99 %; Advanced Entrepreneur shows from
    // 10975, which the third unit passes (16234.14).
    QTest::newRow("emptied progress stands for 0")
        << 11 << "" << 12 << "2" << 2 << QStringLiteral("До «Advanced Entrepreneur»: ещё 1 шт.");
}

void tst_NextRankHint::hint()
{
    QFETCH(int, rank);
    QFETCH(QString, progress);
    QFETCH(int, ware);
    QFETCH(QString, count);
    QFETCH(int, race);
    QFETCH(QString, hint);

    // The count is typed last and the field is not left, so a count out of its range is still
    // the one the hint counts from.
    pick(cbRank, rank);
    pick(cbGoods, ware);
    pick(cbRace, race);
    retype(seRank, progress);
    retype(seGoods, count);
    QCOMPARE(seGoods->text(), count);

    QCOMPARE(hoverText(), hint);
    QCOMPARE(spokenText(), hint);
}

// The same hints as a player with an English or a German desktop reads them: the count spoken in
// the plural it takes, the rank named as the game names it.
void tst_NextRankHint::hintInEnglishAndGerman_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("ware");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("race");
    QTest::addColumn<QString>("hint");

    QTest::newRow("English: one more unit")
        << QLocale::English << 0 << "0" << 1 << "1" << 0
        << QStringLiteral("1 more unit to reach “Professional Privateer”");
    QTest::newRow("English: more units")
        << QLocale::English << 10 << "0" << 6 << "5" << 4
        << QStringLiteral("4 more units to reach “Professional Privateer”");
    QTest::newRow("English: the sale earns nothing")
        << QLocale::English << 3 << "50" << 1 << "10" << 1
        << QStringLiteral("This sale earns no points");
    QTest::newRow("English: capped")
        << QLocale::English << 29 << "99" << 12 << "5" << 0 << QStringLiteral("Top rating reached");
    QTest::newRow("English: full sales and the rest")
        << QLocale::English << 28 << "0" << 6 << "1" << 4
        << QStringLiteral("44786 more units to reach “Pan-Galactic Tycoon” (44787 in all = 2 × "
                          "15000 + 14787)");
    QTest::newRow("German: one more unit")
        << QLocale::German << 0 << "0" << 1 << "1" << 0
        << QStringLiteral("Noch 1 Stück bis „Professional Privateer“");
    QTest::newRow("German: the top display") << QLocale::German << 29 << "0" << 12 << "1" << 0
                                             << QStringLiteral("Noch 942 Stück bis „SUPRAVEL“");
    QTest::newRow("German: the sale earns nothing")
        << QLocale::German << 3 << "50" << 1 << "10" << 1
        << QStringLiteral("Dieser Verkauf bringt keine Punkte");
    QTest::newRow("German: capped") << QLocale::German << 29 << "99" << 12 << "5" << 0
                                    << QStringLiteral("Höchster Rang erreicht");
    QTest::newRow("German: full sales and the rest")
        << QLocale::German << 28 << "0" << 6 << "20000" << 4
        << QStringLiteral(
               "Noch 24787 Stück bis „Pan-Galactic Tycoon“ (insgesamt 44787 = 2 × 15000 + 14787)");
}

void tst_NextRankHint::hintInEnglishAndGerman()
{
    QFETCH(QLocale::Language, language);

    // The window reads its texts as it is built, so it is built anew in the language; then the
    // row's inputs are typed and its hint read exactly as hint() does with its own rows.
    closeWindow();
    useWindowLanguage(language);
    showWindow();
    hint();
}

void tst_NextRankHint::namedCountChangesTheRankField_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("ware");
    QTest::addColumn<int>("race");
    QTest::addColumn<QString>("count");

    QTest::newRow("5MW Shields to Argon from Salesman: a carry past the named rank")
        << 0 << 1 << 0 << "1";
    QTest::newRow("GIRE to Teladi from Magnate: on a carry") << 22 << 6 << 4 << "1";
    QTest::newRow("GHEPT to Argon from Pan-Galactic Tycoon: the top display")
        << 29 << 12 << 0 << "1";
    QTest::newRow("GIRE to Teladi from Shipping Tycoon: past one sale") << 28 << 6 << 4 << "1";
    QTest::newRow("GIRE to Teladi from Privateer, a loss typed") << 10 << 6 << 4 << "-50";
    QTest::newRow("5MW Shields to Argon from Privateer, a loss typed: up to a sale of none")
        << 10 << 1 << 0 << "-5";
}

// Typing the count the hint names, less one and then exactly, lifts the rank field to the rank
// the hint names, or past it on a carry, at exactly that count.
void tst_NextRankHint::namedCountChangesTheRankField()
{
    QFETCH(int, rank);
    QFETCH(int, ware);
    QFETCH(int, race);
    QFETCH(QString, count);

    pick(cbRank, rank);
    pick(cbGoods, ware);
    pick(cbRace, race);
    retype(seGoods, count);

    const int before = shownRank(edNewRank->text());
    const QRegularExpression pattern(QStringLiteral("^До «(.+)»: ещё (\\d+) шт\\."));
    const QRegularExpressionMatch match = pattern.match(hoverText());
    QVERIFY2(match.hasMatch(), qPrintable(hoverText()));
    const int named = shownRank(match.captured(1));
    QVERIFY2(named > before, qPrintable(match.captured(1)));
    const int units = seGoods->text().toInt() + match.captured(2).toInt();
    QVERIFY2(units <= 99999, "the count field takes five digits");
    QVERIFY2(units > count.toInt(), "the named count lies above the typed one");

    retype(seGoods, QString::number(units - 1));
    QCOMPARE(shownRank(edNewRank->text()), before);
    retype(seGoods, QString::number(units));
    QVERIFY2(shownRank(edNewRank->text()) >= named, qPrintable(edNewRank->text()));
}

POND_TEST_MAIN(tst_NextRankHint)
#include "tst_NextRankHint.moc"
