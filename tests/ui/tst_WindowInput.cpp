// The window at work: every change of an input refreshes the five results, and the two spin
// fields follow their typing, stepping, leaving and entering rules. Driven by key and mouse
// events only.

#include "Main.h"
#include "Rating.h"
#include "SpinValue.h"
#include "WindowTest.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

using user::pick;
using user::retype;

class tst_WindowInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QComboBox *cbRank = nullptr;
    QComboBox *cbGoods = nullptr;
    QComboBox *cbRace = nullptr;
    QLineEdit *seRank = nullptr;
    QLineEdit *seGoods = nullptr;

    QStringList results() const
    {
        QStringList texts;
        for (const char *name : {"edOldRating", "edDelta", "edNewRank", "edNewProc", "edNewRating"})
            texts << form->findChild<QLineEdit *>(QLatin1StringView(name))->text();
        return texts;
    }

    // What the model gives for the inputs as the controls hold them now.
    QStringList expectedResults() const
    {
        const rating::TRatingInput input = modelInput(cbRank, seRank, cbGoods, seGoods, cbRace);
        const rating::TResultTexts texts = rating::MakeResultTexts(
            rating::ComputeRating(input), input.RankIndex, seRank->text().toStdString());
        return {fromModel(texts.OldRatingText), fromModel(texts.DeltaText),
                fromModel(texts.NewRankText), fromModel(texts.NewProcText),
                fromModel(texts.NewRatingText)};
    }

    static QToolButton *button(QLineEdit *field, const char *name)
    {
        return field->findChild<QToolButton *>(QLatin1StringView(name));
    }

    static void leave(QLineEdit *field) { QTest::keyClick(field, Qt::Key_Tab); }

private slots:
    void init();
    void cleanup() { form.reset(); }

    void startUp();
    void scenarios_data();
    void scenarios();
    void countAboveMaximumIsUsedUntilLeft();
    void emptiedCountStaysEmpty();
    void steppingStopsAtTheLimits_data();
    void steppingStopsAtTheLimits();
    void buttonsStepAndTakeTheFocus();
    void heldButtonRepeats();
    void draggingOffPausesTheRepeat();
    void comingBackResumesAtTheRepeatPace();
    void longResultShowsItsBeginning();
    void unchangedEchoesTheProgressTextExactly_data();
    void unchangedEchoesTheProgressTextExactly();
    void typingIsFiltered();
    void pasteIsNotFiltered();
    void enteringByTabSelectsByMouseDoesNot();
    void switchingWindowsCorrectsNothing();
    void everyChangeNotifiesOnce();
    void randomUseKeepsResultsCurrent();
};

void tst_WindowInput::init()
{
    form = std::make_unique<TForm1>();
    QVERIFY(activate(*form));
    cbRank = form->findChild<QComboBox *>(QStringLiteral("cbRank"));
    cbGoods = form->findChild<QComboBox *>(QStringLiteral("cbGoods"));
    cbRace = form->findChild<QComboBox *>(QStringLiteral("cbRace"));
    seRank = form->findChild<QLineEdit *>(QStringLiteral("seRank"));
    seGoods = form->findChild<QLineEdit *>(QStringLiteral("seGoods"));
    QVERIFY2(cbRank && cbGoods && cbRace && seRank && seGoods, "every input must exist");
}

void tst_WindowInput::startUp()
{
    QCOMPARE(cbRank->currentText(), QStringLiteral("Salesman"));
    QCOMPARE(cbGoods->currentText(), QStringLiteral("1MW Shield"));
    QCOMPARE(cbRace->currentText(), QStringLiteral("Argon"));
    QCOMPARE(seRank->text(), QStringLiteral("0"));
    QCOMPARE(seGoods->text(), QStringLiteral("1"));
    QCOMPARE(results(), (QStringList{"0", "0", "Salesman", "0", "0"}));
    QCOMPARE(QApplication::focusWidget(), cbRank);
}

void tst_WindowInput::scenarios_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("ware");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("race");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one 5MW Shield to Argon")
        << 0 << "0" << 1 << "1" << 0 << QStringList{"0", "600", "Advanced Privateer", "50", "600"};
    QTest::newRow("carry into the next rank at 100 %")
        << 10 << "0" << 1 << "1" << 0
        << QStringList{"200", "600", "Professional Privateer", "0", "800"};
    QTest::newRow("three GIRE to Teladi carry from 99.9 %")
        << 0 << "0" << 6 << "3" << 4 << QStringList{"0", "200", "Privateer", "0", "200"};
    QTest::newRow("capped past the top rank")
        << 29 << "99" << 12 << "5" << 0
        << QStringList{"9950000", "26390", "SUPRAVEL", "0", "10 000 000"};
    QTest::newRow("half points round up")
        << 0 << "25" << 0 << "1" << 0 << QStringList{"1", "0", "Salesman", "25", "1"};
    QTest::newRow("unrewarded sale echoes a leading zero")
        << 3 << "05" << 4 << "100" << 2 << QStringList{"11", "0", "Trader", "05", "11"};
    QTest::newRow("emptied progress with an unrewarded sale")
        << 0 << "" << 0 << "1" << 0 << QStringList{"0", "0", "Salesman", "", "0"};
    QTest::newRow("negative count while editing")
        << 0 << "0" << 1 << "-5" << 0 << QStringList{"0", "-3000", "Salesman", "-150000", "-3000"};
}

void tst_WindowInput::scenarios()
{
    QFETCH(int, rank);
    QFETCH(QString, progress);
    QFETCH(int, ware);
    QFETCH(QString, count);
    QFETCH(int, race);
    QFETCH(QStringList, expected);

    pick(cbRank, rank);
    pick(cbGoods, ware);
    pick(cbRace, race);
    retype(seRank, progress);
    retype(seGoods, count);
    QCOMPARE(cbRank->currentIndex(), rank);
    QCOMPARE(cbGoods->currentIndex(), ware);
    QCOMPARE(cbRace->currentIndex(), race);
    QCOMPARE(results(), expected);
}

void tst_WindowInput::countAboveMaximumIsUsedUntilLeft()
{
    pick(cbGoods, 6); // GIRE
    pick(cbRace, 4);  // Teladi: rewarded, and 16000 of them stay below the cap
    retype(seGoods, "16000");
    QCOMPARE(seGoods->text(), QStringLiteral("16000"));
    const QStringList typed = results();
    QCOMPARE(typed, expectedResults());

    leave(seGoods);
    QCOMPARE(QApplication::focusWidget(), cbRace);
    QCOMPARE(seGoods->text(), QStringLiteral("15000"));
    QCOMPARE(results(), expectedResults());
    QVERIFY(results() != typed);

    retype(seGoods, "-5");
    QCOMPARE(results()[1], QStringLiteral("-333"));
    leave(seGoods);
    QCOMPARE(seGoods->text(), QStringLiteral("1"));
    QCOMPARE(results()[1], QStringLiteral("67"));
}

void tst_WindowInput::emptiedCountStaysEmpty()
{
    pick(cbGoods, 1);
    retype(seGoods, "7");
    QCOMPARE(results()[1], QStringLiteral("4200"));
    retype(seGoods, "");
    QCOMPARE(seGoods->text(), QString());
    QCOMPARE(results()[1], QStringLiteral("600"));
    leave(seGoods);
    QCOMPARE(seGoods->text(), QString());
    QCOMPARE(results()[1], QStringLiteral("600"));
}

void tst_WindowInput::steppingStopsAtTheLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stepped");

    QTest::newRow("progress: Up at 99 stays") << "seRank"
                                              << "99" << int(Qt::Key_Up) << "99";
    QTest::newRow("progress: Down at 0 stays") << "seRank"
                                               << "0" << int(Qt::Key_Down) << "0";
    QTest::newRow("progress: Up from empty") << "seRank"
                                             << "" << int(Qt::Key_Up) << "1";
    QTest::newRow("progress: Up drops a zero") << "seRank"
                                               << "07" << int(Qt::Key_Up) << "8";
    QTest::newRow("progress: Down from minus") << "seRank"
                                               << "-7" << int(Qt::Key_Down) << "0";
    QTest::newRow("count: Down at 1 stays") << "seGoods"
                                            << "1" << int(Qt::Key_Down) << "1";
    QTest::newRow("count: Up at 15000 stays") << "seGoods"
                                              << "15000" << int(Qt::Key_Up) << "15000";
    QTest::newRow("count: Up past the maximum clamps") << "seGoods"
                                                       << "20000" << int(Qt::Key_Up) << "15000";
    QTest::newRow("count: Down from a fraction") << "seGoods"
                                                 << "1.5" << int(Qt::Key_Down) << "1";
    QTest::newRow("count: Up from a fraction") << "seGoods"
                                               << "2.5" << int(Qt::Key_Up) << "2";
}

void tst_WindowInput::steppingStopsAtTheLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, stepped);

    QLineEdit *edit = field == "seRank" ? seRank : seGoods;
    pick(cbGoods, 1); // a rewarded sale, so the count shows in the results
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text.replace('.', QLocale().decimalPoint()));
    const QString before = edit->text();

    QSignalSpy changes(edit, &QLineEdit::textChanged);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), stepped);
    QCOMPARE(changes.count(), stepped == before ? 0 : 1);
    QCOMPARE(results(), expectedResults());
}

void tst_WindowInput::buttonsStepAndTakeTheFocus()
{
    QToolButton *up = button(seGoods, "upButton");
    QToolButton *down = button(seGoods, "downButton");
    QVERIFY(up && down);
    QCOMPARE(QApplication::focusWidget(), cbRank);

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), seGoods);
    QCOMPARE(seGoods->selectedText(), QString());
    QCOMPARE(seGoods->text(), QStringLiteral("2"));
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(seGoods->text(), QStringLiteral("2"));

    // A press alone steps nothing: the step is made on release over the button.
    QTest::mousePress(down, Qt::LeftButton);
    QCOMPARE(seGoods->text(), QStringLiteral("2"));
    QTest::mouseRelease(down, Qt::LeftButton);
    QCOMPARE(seGoods->text(), QStringLiteral("1"));
    QCOMPARE(results(), expectedResults());
}

void tst_WindowInput::heldButtonRepeats()
{
    QToolButton *up = button(seGoods, "upButton");
    QVERIFY(up);
    QElapsedTimer held;
    QTest::mousePress(up, Qt::LeftButton);
    held.start();

    QTest::qWait(250);
    if (held.elapsed() < 380)
        QCOMPARE(seGoods->text(), QStringLiteral("1"));

    // 400 ms to the first repeat, then one every 100 ms: about six after a second. The
    // bounds are loose, since a busy machine delivers timers late but never early.
    QTest::qWait(1000 - int(held.elapsed()));
    const int repeats = seGoods->text().toInt() - 1;
    QVERIFY2(repeats >= 2 && repeats <= 7 + int(held.elapsed() - 1000) / 100,
             qPrintable(QString::number(repeats) + " repeats in " +
                        QString::number(held.elapsed()) + " ms"));

    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(seGoods->text().toInt(), repeats + 2);
    QCOMPARE(results(), expectedResults());
}

void tst_WindowInput::draggingOffPausesTheRepeat()
{
    QToolButton *up = button(seRank, "upButton");
    QVERIFY(up);
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseMove(up, QPoint(up->width() + 30, up->height() + 30));
    QTest::qWait(700);
    QCOMPARE(seRank->text(), QStringLiteral("0"));
    // Released away from the button: no step either.
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(up->width() + 30, up->height() + 30));
    QCOMPARE(seRank->text(), QStringLiteral("0"));
}

void tst_WindowInput::comingBackResumesAtTheRepeatPace()
{
    QToolButton *up = button(seGoods, "upButton");
    QVERIFY(up);
    const QPoint off(up->width() + 30, up->height() + 30);
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseMove(up, off);
    QTest::qWait(600);
    QCOMPARE(seGoods->text(), QStringLiteral("1"));

    // Back on the button the repeat goes on 100 ms later, not after another 400 ms. Timers
    // come late on a busy machine, and early by at most 5 %, so 380 ms or more means a
    // restarted delay.
    QElapsedTimer back;
    QTest::mouseMove(up, up->rect().center());
    back.start();
    QTRY_VERIFY_WITH_TIMEOUT(seGoods->text() != QStringLiteral("1"), 2000);
    const qint64 waited = back.elapsed();
    QVERIFY2(waited < 380, qPrintable(QString::number(waited) + " ms to the first step"));
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(results(), expectedResults());

    // A new press waits the full delay again.
    const QString before = seGoods->text();
    QElapsedTimer pressed;
    QTest::mousePress(up, Qt::LeftButton);
    pressed.start();
    QTRY_VERIFY_WITH_TIMEOUT(seGoods->text() != before, 2000);
    QVERIFY2(pressed.elapsed() >= 380,
             qPrintable(QString::number(pressed.elapsed()) + " ms to the first repeat"));
    QTest::mouseRelease(up, Qt::LeftButton, {}, off);
}

void tst_WindowInput::longResultShowsItsBeginning()
{
    // Minus 9999 GHEPT to Teladi: the resulting progress is "-2638726866", wider than its
    // field, and must show its sign.
    auto *edNewProc = form->findChild<QLineEdit *>(QStringLiteral("edNewProc"));
    QVERIFY2(edNewProc, "edNewProc must exist");
    pick(cbGoods, 12);
    pick(cbRace, 4);
    retype(seGoods, "-9999");
    const QString text = edNewProc->text();
    QCOMPARE(text, QStringLiteral("-2638726866"));
    QVERIFY2(edNewProc->fontMetrics().horizontalAdvance(text) > edNewProc->width(),
             "the text must be longer than its field");
    QCOMPARE(edNewProc->cursorPosition(), 0);
    QCOMPARE(edNewProc->cursorPositionAt(QPoint(4, edNewProc->height() / 2)), 0);
    // The field typed in still follows its caret to the end.
    QCOMPARE(seGoods->cursorPosition(), seGoods->text().size());
}

void tst_WindowInput::unchangedEchoesTheProgressTextExactly_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00));
    QTest::newRow("digit and lone surrogate") << (QStringLiteral("7") + QChar(0xD800));
    QTest::newRow("leading zero") << QStringLiteral("07");
}

void tst_WindowInput::unchangedEchoesTheProgressTextExactly()
{
    QFETCH(QString, pasted);
    POND_SKIP_WITHOUT_CLIPBOARD();
    auto *edNewProc = form->findChild<QLineEdit *>(QStringLiteral("edNewProc"));
    QVERIFY2(edNewProc, "edNewProc must exist");

    // The starting ware earns nothing from the starting race: the unchanged outcome.
    QTest::mouseClick(seRank, Qt::LeftButton);
    QTest::keyClick(seRank, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(seRank, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(seRank->text(), pasted);
    QCOMPARE(edNewProc->text(), pasted);
}

void tst_WindowInput::typingIsFiltered()
{
    retype(seGoods, "12");
    QSignalSpy changes(seGoods, &QLineEdit::textChanged);
    QTest::keyClicks(seGoods, "a x$ ");
    QTest::keyClick(seGoods, Qt::Key_Return);
    QTest::keyClick(seGoods, Qt::Key_Enter);
    QCOMPARE(seGoods->text(), QStringLiteral("12"));
    QCOMPARE(changes.count(), 0);

    QTest::keyClicks(seGoods, QStringLiteral("+-") + QLocale().decimalPoint());
    QCOMPARE(seGoods->text(), QStringLiteral("12+-") + QLocale().decimalPoint());
    QCOMPARE(changes.count(), 3);
    QCOMPARE(results(), expectedResults());

    // The length limit holds for typing as for pasting.
    retype(seRank, "1234");
    QCOMPARE(seRank->text(), QStringLiteral("12"));
}

void tst_WindowInput::pasteIsNotFiltered()
{
    POND_SKIP_WITHOUT_CLIPBOARD();
    pick(cbGoods, 1);
    retype(seGoods, "1");
    QTest::keyClick(seGoods, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral(" $1F"));
    QTest::keyClick(seGoods, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(seGoods->text(), QStringLiteral(" $1F"));
    QCOMPARE(results()[1], QStringLiteral("18600")); // 31 units

    QTest::keyClick(seGoods, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("seven hundred"));
    QTest::keyClick(seGoods, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(seGoods->text(), QStringLiteral("seven"));
    QCOMPARE(results()[1], QStringLiteral("600")); // no integer: the minimum, 1
    leave(seGoods);
    QCOMPARE(seGoods->text(), QStringLiteral("seven"));

    // Cut empties the field and is a change like any other.
    QTest::mouseClick(seRank, Qt::LeftButton);
    QTest::keyClick(seRank, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(seRank, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(seRank->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0"));
    QCOMPARE(results(), expectedResults());
}

void tst_WindowInput::enteringByTabSelectsByMouseDoesNot()
{
    retype(seGoods, "345");
    leave(seGoods);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), seGoods);
    QCOMPARE(seGoods->selectedText(), QStringLiteral("345"));

    QTest::mouseClick(cbRace, Qt::LeftButton);
    QTest::keyClick(cbRace, Qt::Key_Escape);
    QTest::mouseClick(seGoods, Qt::LeftButton, {}, QPoint(4, seGoods->height() / 2));
    QCOMPARE(QApplication::focusWidget(), seGoods);
    QCOMPARE(seGoods->selectedText(), QString());
}

void tst_WindowInput::switchingWindowsCorrectsNothing()
{
    retype(seRank, "-9");
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    QVERIFY(activate(other));
    QCOMPARE(seRank->text(), QStringLiteral("-9"));
    other.close();

    QVERIFY(activate(*form));
    QCOMPARE(QApplication::focusWidget(), seRank);
    QCOMPARE(seRank->text(), QStringLiteral("-9"));
    QTest::mouseClick(cbGoods, Qt::LeftButton);
    QTest::keyClick(cbGoods, Qt::Key_Escape);
    QCOMPARE(seRank->text(), QStringLiteral("0"));
    QCOMPARE(results(), expectedResults());
}

void tst_WindowInput::everyChangeNotifiesOnce()
{
    POND_SKIP_WITHOUT_CLIPBOARD();
    pick(cbGoods, 1);
    QSignalSpy changes(seGoods, &QLineEdit::textChanged);

    retype(seGoods, "99999"); // select-all then five keys: five changes
    QCOMPARE(changes.count(), 5);
    leave(seGoods); // the correction to 15000
    QCOMPARE(changes.count(), 6);
    QCOMPARE(changes.last().first().toString(), QStringLiteral("15000"));
    QCOMPARE(results(), expectedResults());

    // Stepping, pasting and cutting are one change each.
    changes.clear();
    QTest::keyClick(seGoods, Qt::Key_Down);
    QTest::keyClick(seGoods, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(seGoods, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(seGoods, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(seGoods->text(), QStringLiteral("14999"));
    QCOMPARE(results(), expectedResults());
}

// A long seeded run of mixed user actions; after each one the five results must describe
// the inputs as they stand.
void tst_WindowInput::randomUseKeepsResultsCurrent()
{
    QRandomGenerator random(20261215);
    QComboBox *const lists[] = {cbRank, cbGoods, cbRace};
    QLineEdit *const spins[] = {seRank, seGoods};
    const QString typeable = QStringLiteral("0123456789+-") + QLocale().decimalPoint() + "a $x";
    const QString pasteable = QStringLiteral(" 0123456789+-$xXabcdefABCDEF.,");
    const Qt::Key listKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};

    for (int step = 0; step < 3000; ++step) {
        QWidget *focus = QApplication::focusWidget();
        switch (random.bounded(9)) {
        case 0: { // a list key on some list
            QComboBox *list = lists[random.bounded(3)];
            list->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list, listKeys[random.bounded(int(std::size(listKeys)))]);
            break;
        }
        case 1: // typing into whatever field has the focus
        case 2: {
            QLineEdit *field = spins[random.bounded(2)];
            if (focus != field)
                QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, typeable.at(random.bounded(typeable.size())).toLatin1());
            break;
        }
        case 3: { // editing keys
            QLineEdit *field = spins[random.bounded(2)];
            const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(field, keys[random.bounded(4)]);
            break;
        }
        case 4: { // pasting arbitrary text over a selection
            QLineEdit *field = spins[random.bounded(2)];
            QString text;
            for (int i = random.bounded(7); i > 0; --i)
                text += pasteable.at(random.bounded(pasteable.size()));
            QGuiApplication::clipboard()->setText(text);
            if (random.bounded(2))
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 5: { // stepping by keys
            QLineEdit *field = spins[random.bounded(2)];
            QTest::keyClick(field, random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 6: { // stepping by the buttons
            QLineEdit *field = spins[random.bounded(2)];
            QTest::mouseClick(button(field, random.bounded(2) ? "upButton" : "downButton"),
                              Qt::LeftButton);
            break;
        }
        case 7: // Tab and Backtab through the window
            if (focus)
                QTest::keyClick(focus, random.bounded(2) ? Qt::Key_Tab : Qt::Key_Backtab,
                                random.bounded(2) ? Qt::NoModifier : Qt::ShiftModifier);
            break;
        default: { // the mouse moves the focus to another input
            QWidget *target = random.bounded(2) ? static_cast<QWidget *>(lists[random.bounded(3)])
                                                : spins[random.bounded(2)];
            QTest::mouseClick(target, Qt::LeftButton);
            if (QComboBox *list = qobject_cast<QComboBox *>(target))
                list->hidePopup();
            break;
        }
        }
        if (results() != expectedResults()) {
            QFAIL(qPrintable(QStringLiteral("step %1: fields %2, model %3 for rank %4 '%5', "
                                            "ware %6 '%7', race %8")
                                 .arg(step)
                                 .arg(results().join('|'), expectedResults().join('|'))
                                 .arg(cbRank->currentIndex())
                                 .arg(seRank->text())
                                 .arg(cbGoods->currentIndex())
                                 .arg(seGoods->text())
                                 .arg(cbRace->currentIndex())));
        }
    }
}

POND_TEST_MAIN(tst_WindowInput)
#include "tst_WindowInput.moc"
