// The window at work: every change of an input refreshes the five results, and the two spin
// fields follow their typing, stepping, leaving and entering rules. Driven by key and mouse
// events only.

#include "CalculatorWindow.h"
#include "Rating.h"
#include "SpinField.h"
#include "SpinValue.h"
#include "WindowTest.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using user::leave;
using user::pick;
using user::retype;

class tst_WindowInput : public WindowTest
{
    Q_OBJECT

    static QToolButton *button(QLineEdit *field, const char *name)
    {
        return field->findChild<QToolButton *>(QLatin1StringView(name));
    }

private slots:
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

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
    void comingBackKeepsThePressSchedule_data();
    void comingBackKeepsThePressSchedule();
    void longResultShowsItsBeginning();
    void unchangedEchoesTheProgressTextExactly_data();
    void unchangedEchoesTheProgressTextExactly();
    void typingIsFiltered();
    void editingKeysAsX11SendsThem_data();
    void editingKeysAsX11SendsThem();
    void pasteIsNotFiltered();
    void enteringByTabSelectsByMouseDoesNot();
    void switchingWindowsCorrectsNothing();
    void everyChangeNotifiesOnce();
    void randomUseKeepsResultsCurrent();
};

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

// The moments, counted from just before a press, at which a field's text changes.
class StepTimes
{
public:
    explicit StepTimes(QLineEdit *field)
    {
        QObject::connect(field, &QLineEdit::textChanged, &context_,
                         [this] { times << clock_.elapsed(); });
    }
    void restart()
    {
        times.clear();
        clock_.start();
    }

    QList<qint64> times;

private:
    QObject context_;
    QElapsedTimer clock_;
};

// Every check on the repeat's timing is a lower bound, no step before it is due, which a busy
// machine can only make later and never break; that the steps come at all is waited for with
// time to spare.
void tst_WindowInput::heldButtonRepeats()
{
    QToolButton *up = button(seGoods, "upButton");
    QVERIFY(up);
    StepTimes steps(seGoods);
    steps.restart();
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps.times.size() >= 3, 10000);

    // 400 ms to the first repeat, then one every 100 ms.
    for (qsizetype k = 0; k < steps.times.size(); ++k) {
        QVERIFY2(steps.times[k] >= 400 + 100 * k,
                 qPrintable(QStringLiteral("repeat %1 after %2 ms").arg(k).arg(steps.times[k])));
    }
    const qsizetype repeats = steps.times.size();
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(steps.times.size(), repeats + 1);
    QCOMPARE(seGoods->text().toInt(), 1 + repeats + 1);
    QCOMPARE(results(), expectedResults());
}

// The repeat keeps its schedule while the pointer is off (comingBackKeepsThePressSchedule): its
// timer ticks when each repeat is due, and would step, had dragging off not paused it. Ticks
// waited for, rather than a time, so a busy machine can only make the check later.
void tst_WindowInput::draggingOffPausesTheRepeat()
{
    QToolButton *up = button(seRank, "upButton");
    QVERIFY(up);
    auto *repeatTimer = up->findChild<QTimer *>(QStringLiteral("repeatTimer"));
    QVERIFY2(repeatTimer, "the spin button's repeat timer must exist");
    QSignalSpy ticks(repeatTimer, &QTimer::timeout);
    const QPoint off(up->width() + 30, up->height() + 30);

    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseMove(up, off);
    QVERIFY2(repeatTimer->isActive(), "the held button must keep its repeat due");
    // A machine stalled before the pointer went off may have let a repeat through.
    const QString whenOff = seRank->text();
    const qsizetype ticksWhenOff = ticks.count();
    // The first repeat and those after it fall while the pointer is off (a timer that fires a
    // moment early ticks once more for the same repeat).
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= ticksWhenOff + 4, 10000);
    QCOMPARE(seRank->text(), whenOff);
    // Released away from the button: no step either.
    QTest::mouseRelease(up, Qt::LeftButton, {}, off);
    QCOMPARE(seRank->text(), whenOff);
}

void tst_WindowInput::comingBackKeepsThePressSchedule_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("repeatsBeforeLeaving");

    // Back before the first repeat: it still comes no sooner than the delay after the press.
    QTest::newRow("back before the first repeat") << 400 << 100 << 0;
    // Back after it, with a short delay and a long interval: a delay started anew on coming
    // back would show as a step long before the next one is due.
    QTest::newRow("back after the first repeat") << 50 << 600 << 1;
}

void tst_WindowInput::comingBackKeepsThePressSchedule()
{
    QFETCH(int, delay);
    QFETCH(int, interval);
    QFETCH(int, repeatsBeforeLeaving);

    auto *field = qobject_cast<SpinField *>(seGoods);
    QVERIFY(field);
    field->setRepeatTiming(std::chrono::milliseconds(delay), std::chrono::milliseconds(interval));
    QToolButton *up = button(seGoods, "upButton");
    QVERIFY(up);
    const QPoint off(up->width() + 30, up->height() + 30);
    StepTimes steps(seGoods);

    steps.restart();
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps.times.size() >= repeatsBeforeLeaving, 10000);
    QTest::mouseMove(up, off);
    // A stalled machine may have let more repeats through; the next one is due all the same.
    const qsizetype next = steps.times.size();
    QTest::qWait(30);
    QTest::mouseMove(up, up->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(steps.times.size() > next, 10000);
    const qint64 due = delay + next * interval;
    QVERIFY2(steps.times[next] >= due,
             qPrintable(QStringLiteral("the step due after %1 ms came after %2 ms")
                            .arg(due)
                            .arg(steps.times[next])));
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(results(), expectedResults());

    // A new press waits the full delay again.
    steps.restart();
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!steps.times.isEmpty(), 10000);
    QVERIFY2(steps.times.first() >= delay,
             qPrintable(QString::number(steps.times.first()) + " ms to the first repeat"));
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

namespace
{

// Keys as Qt's xcb plugin delivers them from a US keyboard, logged from a text field on Xvfb
// driven by xdotool. Editing keys carry control characters (Delete is U+007F), Ctrl+letter
// carries the letter's control character, and the keypad carries KeypadModifier: digits and
// signs while NumLock is on, navigation keys without text while it is off (or with Shift).
struct TX11Key {
    const char *name; // the X keysym, as xdotool names it
    Qt::Key key;
    char16_t text; // 0 for none
    Qt::KeyboardModifiers modifiers;
};

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

const TX11Key X11Keys[] = {
    {"BackSpace", Qt::Key_Backspace, 0x08, {}},
    {"Delete", Qt::Key_Delete, 0x7F, {}},
    {"shift+Delete", Qt::Key_Delete, 0x7F, Shift},
    {"ctrl+BackSpace", Qt::Key_Backspace, 0x08, Ctrl},
    {"ctrl+Delete", Qt::Key_Delete, 0x7F, Ctrl},
    {"ctrl+a", Qt::Key_A, 0x01, Ctrl},
    {"ctrl+x", Qt::Key_X, 0x18, Ctrl},
    {"ctrl+v", Qt::Key_V, 0x16, Ctrl},
    {"ctrl+y", Qt::Key_Y, 0x19, Ctrl},
    {"ctrl+z", Qt::Key_Z, 0x1A, Ctrl},
    {"ctrl+shift+z", Qt::Key_Z, 0x1A, Ctrl | Shift},
    {"Insert", Qt::Key_Insert, 0, {}},
    {"shift+Insert", Qt::Key_Insert, 0, Shift},
    {"ctrl+Insert", Qt::Key_Insert, 0, Ctrl},
    {"Home", Qt::Key_Home, 0, {}},
    {"Left", Qt::Key_Left, 0, {}},
    {"shift+Left", Qt::Key_Left, 0, Shift},
    {"9", Qt::Key_9, u'9', {}},
    {"Return", Qt::Key_Return, 0x0D, {}},
    {"KP_Enter", Qt::Key_Enter, 0x0D, Keypad},
    // NumLock on
    {"KP_0", Qt::Key_0, u'0', Keypad},
    {"KP_1", Qt::Key_1, u'1', Keypad},
    {"KP_Add", Qt::Key_Plus, u'+', Keypad},
    {"KP_Subtract", Qt::Key_Minus, u'-', Keypad},
    {"KP_Decimal", Qt::Key_Period, u'.', Keypad},
    {"KP_Multiply", Qt::Key_Asterisk, u'*', Keypad},
    {"KP_Divide", Qt::Key_Slash, u'/', Keypad},
    // NumLock off, or Shift with it on
    {"KP_Home", Qt::Key_Home, 0, Keypad},
    {"KP_End", Qt::Key_End, 0, Keypad},
    {"KP_Delete", Qt::Key_Delete, 0, Keypad},
    {"KP_Insert", Qt::Key_Insert, 0, Keypad},
    {"shift+KP_End", Qt::Key_End, 0, Shift | Keypad},
    {"shift+KP_Delete", Qt::Key_Delete, 0, Shift | Keypad},
};

void pressAsX11(QWidget *widget, const QString &name)
{
    const auto key = std::find_if(std::begin(X11Keys), std::end(X11Keys), [&](const TX11Key &k) {
        return name == QLatin1StringView(k.name);
    });
    QVERIFY2(key != std::end(X11Keys), qPrintable("no X11 key " + name));
    QTest::sendKeyEvent(QTest::Click, widget, key->key,
                        key->text ? QString(QChar(key->text)) : QString(), key->modifiers);
}

} // namespace

void tst_WindowInput::editingKeysAsX11SendsThem_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("clipboard");

    // The clipboard holds "45" before the keys; the caret stands after the typed text.
    const auto row = [](const char *tag, const char *field, const char *typed, const char *keys,
                        const QString &edited, const char *clipboard = "45") {
        QTest::newRow(tag) << field << typed << keys << edited << clipboard;
    };
    row("Delete after the caret", "seGoods", "123", "Home Delete", "23");
    row("Delete in the progress field", "seRank", "12", "Home Delete", "2");
    row("Delete over a selection", "seGoods", "123", "shift+Left Delete", "12");
    row("Backspace", "seGoods", "123", "BackSpace", "12");
    row("Ctrl+Backspace deletes the word before", "seGoods", "123", "ctrl+BackSpace", "");
    row("Ctrl+Delete deletes the word after", "seGoods", "123", "Home ctrl+Delete", "");
    row("Shift+Delete cuts", "seGoods", "123", "shift+Left shift+Delete", "12", "3");
    row("Ctrl+X cuts", "seGoods", "123", "ctrl+a ctrl+x", "", "123");
    row("Ctrl+V pastes", "seGoods", "123", "ctrl+v", "12345");
    row("Shift+Insert pastes", "seGoods", "123", "Home shift+Insert", "45123");
    row("Ctrl+Insert copies", "seGoods", "123", "ctrl+a ctrl+Insert", "123", "123");
    row("Insert keeps inserting", "seGoods", "123", "Home Insert 9", "9123");
    row("Ctrl+Z undoes the typing", "seGoods", "123", "ctrl+z", "1");
    row("Ctrl+Y redoes it", "seGoods", "123", "ctrl+z ctrl+y", "123");
    row("Ctrl+Shift+Z redoes it", "seGoods", "123", "ctrl+z ctrl+shift+z", "123");
    row("keypad digits and signs", "seGoods", "", "KP_1 KP_0 KP_Add KP_Subtract", "10+-");
    row("keypad decimal point only where it is the locale's", "seGoods", "1", "KP_Decimal",
        QLocale().decimalPoint() == u"." ? "1." : "1");
    row("keypad operators and Enter are refused", "seGoods", "12",
        "KP_Multiply KP_Divide KP_Enter Return", "12");
    row("keypad without NumLock moves and deletes", "seGoods", "123", "KP_Home KP_Delete KP_Insert",
        "23");
    row("keypad with Shift selects and cuts", "seGoods", "123",
        "KP_Home shift+KP_End shift+KP_Delete", "", "123");
}

// Every key that edits a text field edits a spin field too, delivered as X11 delivers it;
// only characters outside digits, signs and the decimal separator are refused.
void tst_WindowInput::editingKeysAsX11SendsThem()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, edited);
    QFETCH(QString, clipboard);
    POND_SKIP_WITHOUT_CLIPBOARD();

    QLineEdit *edit = field == "seRank" ? seRank : seGoods;
    pick(cbGoods, 1); // a rewarded sale, so the count shows in the results
    retype(edit, typed);
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    for (const QString &key : keys.split(u' '))
        pressAsX11(edit, key);
    QCOMPARE(edit->text(), edited);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(results(), expectedResults());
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
