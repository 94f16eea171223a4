// The cost of one input change in the window, from the key event to the five refreshed result
// fields, on the offscreen platform.

#include "Main.h"
#include "NextRankHint.h"
#include "Shell.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace
{

TForm1 *form = nullptr;

QLineEdit *field(const char *name)
{
    return form->findChild<QLineEdit *>(QLatin1StringView(name));
}

// Up and Down in the count field: each press is a change of its text and one recalculation.
void BM_StepCountByKey(benchmark::State &state)
{
    QLineEdit *count = field("seGoods");
    QLineEdit *newRating = field("edNewRating");
    count->setFocus();
    count->setText(QStringLiteral("7000"));
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(count, up ? Qt::Key_Up : Qt::Key_Down);
        up = !up;
        benchmark::DoNotOptimize(newRating->text().size());
    }
}

// A typed digit and its Backspace: two changes per iteration.
void BM_TypeDigitAndErase(benchmark::State &state)
{
    QLineEdit *count = field("seGoods");
    count->setFocus();
    count->setText(QStringLiteral("12"));
    count->end(false);
    for (auto _ : state) {
        QTest::keyClick(count, Qt::Key_5);
        QTest::keyClick(count, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// Down and Up in the ware list.
void BM_PickWareByKey(benchmark::State &state)
{
    auto *wares = form->findChild<QComboBox *>(QStringLiteral("cbGoods"));
    wares->setFocus();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(wares, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
    }
}

// The new-rank field's hint as each recalculation refreshes it: the planner's answer, its text,
// the tooltip and the accessible description. Inputs on the far side of one sale, so the
// planner works hardest.
void BM_RefreshNextRankHint(benchmark::State &state)
{
    QLineEdit *newRank = field("edNewRank");
    const rating::TRatingInput input{28, 0, 6, 7000, 4};
    const rating::TRatingResult result = rating::ComputeRating(input);
    for (auto _ : state) {
        const QString hint = QString::fromStdString(NextRankHint(input, result));
        newRank->setToolTip(hint);
        newRank->setAccessibleDescription(hint);
    }
}

// What working the hint out only when the tooltip is asked for would cost each time: the same
// answer and text, without storing them in the field.
void BM_NextRankHintOnDemand(benchmark::State &state)
{
    const rating::TRatingInput input{28, 0, 6, 7000, 4};
    const rating::TRatingResult result = rating::ComputeRating(input);
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromStdString(NextRankHint(input, result)));
}

BENCHMARK(BM_StepCountByKey);
BENCHMARK(BM_TypeDigitAndErase);
BENCHMARK(BM_PickWareByKey);
BENCHMARK(BM_RefreshNextRankHint);
BENCHMARK(BM_NextRankHintOnDemand);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConfigureApplication();
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    form = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
