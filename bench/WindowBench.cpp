// The cost of one keystroke in the window, from the key event to the five refreshed result
// fields, on the offscreen platform; the "/repainted" variants go on until the changed fields
// are painted into the window's backing store, which is most of what a keystroke costs.
//
// Every case alternates between two inputs whose results differ, so each key really rewrites
// what the user sees: a rewarded ware, a count that moves the rating.

#include "CalculatorWindow.h"
#include "ControlNames.h"
#include "DesktopIdentity.h"
#include "NextRankHint.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace
{

CalculatorWindow *form = nullptr;

template <typename Widget = QLineEdit> Widget *control(const char *name)
{
    return form->findChild<Widget *>(QLatin1StringView(name));
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    long long count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Settles everything earlier cases left behind, then sets the inputs a case starts from.
void startFrom(int rank, const char *progress, int ware, const char *count, int race)
{
    control<QComboBox>(ControlNames::rankList)->setCurrentIndex(rank);
    control(ControlNames::progressField)->setText(QLatin1StringView(progress));
    control<QComboBox>(ControlNames::wareList)->setCurrentIndex(ware);
    control(ControlNames::unitsField)->setText(QLatin1StringView(count));
    control<QComboBox>(ControlNames::raceList)->setCurrentIndex(race);
    QApplication::processEvents();
}

// The window's pending paint, as the event loop would run it after the key.
void repaintChangedFields()
{
    QApplication::sendPostedEvents(form, QEvent::UpdateRequest);
}

// Runs one keystroke per iteration: key(true) and key(false) alternate, each changing the
// results. Checks once that the results change, and that the repaint really paints them.
template <typename Key> void measureKeystrokes(benchmark::State &state, Key key)
{
    const bool repaint = state.range(0) != 0;
    QLineEdit *newRating = control(ControlNames::newRatingField);
    PaintCounter painted(newRating);
    repaintChangedFields();

    const QString before = newRating->text();
    key(true);
    key(false);
    if (newRating->text() != before) {
        state.SkipWithError("the keys do not return to the starting inputs");
        return;
    }
    key(true);
    if (newRating->text() == before) {
        state.SkipWithError("the key changes nothing the user sees");
        return;
    }
    key(false);
    repaintChangedFields();
    const long long paintsBefore = painted.count;

    bool forth = true;
    for (auto _ : state) {
        key(forth);
        forth = !forth;
        if (repaint)
            repaintChangedFields();
    }
    if (repaint && painted.count - paintsBefore < state.iterations())
        state.SkipWithError("the changed result fields were not repainted");
}

// Up and Down in the count of 5MW Shields sold to Argon: 600 points a unit.
void BM_StepCountByKey(benchmark::State &state)
{
    startFrom(10, "40", 1, "7000", 0);
    QLineEdit *count = control(ControlNames::unitsField);
    count->setFocus();
    measureKeystrokes(
        state, [count](bool forth) { QTest::keyClick(count, forth ? Qt::Key_Up : Qt::Key_Down); });
}

// A typed digit and its Backspace in the count of GIRE sold to Teladi: 12 units, then 125.
void BM_TypeDigitAndErase(benchmark::State &state)
{
    startFrom(3, "45", 6, "12", 4);
    QLineEdit *count = control(ControlNames::unitsField);
    count->setFocus();
    count->end(false);
    measureKeystrokes(state, [count](bool forth) {
        QTest::keyClick(count, forth ? Qt::Key_5 : Qt::Key_Backspace);
    });
}

// Down and Up in the ware list between GIRE and APAC, both rewarded by Teladi.
void BM_PickWareByKey(benchmark::State &state)
{
    startFrom(3, "45", 6, "10", 4);
    auto *wares = control<QComboBox>(ControlNames::wareList);
    wares->setFocus();
    measureKeystrokes(
        state, [wares](bool forth) { QTest::keyClick(wares, forth ? Qt::Key_Down : Qt::Key_Up); });
}

// The new-rank field's hint as each recalculation refreshes it: the planner's answer, its text,
// and the tooltip and the accessible description where the text changed (changed: 1) or the
// comparison that finds it unchanged (changed: 0). Inputs on the far side of one sale, so the
// planner works hardest.
void BM_RefreshNextRankHint(benchmark::State &state)
{
    QLineEdit *newRank = control(ControlNames::newRankField);
    const bool changed = state.range(0) != 0;
    const rating::RatingInput input{28, 0, 6, 7000, 4};
    const rating::RatingResult result = rating::computeRating(input);
    for (auto _ : state) {
        if (changed)
            newRank->setAccessibleDescription(QString());
        const QString hint = nextRankHint(input, result);
        if (hint == newRank->accessibleDescription())
            continue;
        newRank->setToolTip(hint);
        newRank->setAccessibleDescription(hint);
    }
}

// What working the hint out only when the tooltip is asked for would cost each time: the same
// answer and text, without storing them in the field.
void BM_NextRankHintOnDemand(benchmark::State &state)
{
    const rating::RatingInput input{28, 0, 6, 7000, 4};
    const rating::RatingResult result = rating::computeRating(input);
    for (auto _ : state)
        benchmark::DoNotOptimize(nextRankHint(input, result));
}

BENCHMARK(BM_StepCountByKey)->ArgName("repainted")->Arg(0)->Arg(1);
BENCHMARK(BM_TypeDigitAndErase)->ArgName("repainted")->Arg(0)->Arg(1);
BENCHMARK(BM_PickWareByKey)->ArgName("repainted")->Arg(0)->Arg(1);
BENCHMARK(BM_RefreshNextRankHint)->ArgName("changed")->Arg(0)->Arg(1);
BENCHMARK(BM_NextRankHintOnDemand);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    configureApplication();
    CalculatorWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    form = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
