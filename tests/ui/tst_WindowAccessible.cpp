// What assistive technology is told of the window, read through Qt's accessibility
// interfaces: the window is a window, every field has a name of its own, and the spin fields
// are spin boxes whose actions step them exactly as the Up and Down keys do.

#include "CalculatorWindow.h"
#include "Rating.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using user::pick;
using user::retype;

// Each check finds a widget in the window by its object name, asks QAccessible for that widget's
// interface and compares what it reports with the widget's own state. Checks run on several fields
// or starting texts take their rows from the function of the same name ending in _data; the column
// names and types there must match the QFETCH lines. Actions and values are also sent through the
// interfaces, and the outcome is then read from the widget, so both directions are covered.
class tst_WindowAccessible : public WindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row as well as every plain test. The
    // starting values 0 and 1 expected in spinFieldIsASpinBox count on a window nobody has typed
    // into.
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void windowIsAWindow();
    void everyFieldHasItsOwnName();
    void listIsNamedByItsLabel_data();
    void listIsNamedByItsLabel();
    void spinFieldIsASpinBox_data();
    void spinFieldIsASpinBox();
    void actionsStepLikeTheArrowKeys_data();
    void actionsStepLikeTheArrowKeys();
    void settingTheValueClampsIt();
    void nothingClaimsToControlTheWindow();
};

void tst_WindowAccessible::windowIsAWindow()
{
    // Qt's accessibility cache owns the returned interface, so it must not be deleted here.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Торговый рейтинг"));
}

void tst_WindowAccessible::everyFieldHasItsOwnName()
{
    QStringList names;
    // These are object names, kept by hand: a field added to the window is checked only once it is
    // listed here.
    for (const char *name : {"cbRank", "seRank", "cbGoods", "seGoods", "cbRace", "edOldRating",
                             "edDelta", "edNewRank", "edNewProc", "edNewRating"}) {
        auto *field = form->findChild<QWidget *>(QLatin1StringView(name));
        QVERIFY2(field, name);
        const QString accessibleName = field->accessibleName();
        QVERIFY2(!accessibleName.isEmpty(), name);
        // A trailing colon belongs to a visible caption; read out as a name it would be noise.
        QVERIFY2(!accessibleName.endsWith(u':'), name);
        // The names met so far are collected, so a duplicate fails at its second field, and the
        // message shows the shared name rather than the object name.
        QVERIFY2(!names.contains(accessibleName), qPrintable(accessibleName));
        names << accessibleName;
    }
    // The visible captions are unchanged; the names are for the ear only.
    QCOMPARE(QAccessible::queryAccessibleInterface(seRank)->text(QAccessible::Name),
             QStringLiteral("Прогресс, %"));
}

void tst_WindowAccessible::listIsNamedByItsLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // The index of a second item to show; it must exist in that list and differ from 0, or the
    // name would be tested against one item only.
    QTest::addColumn<int>("other");
    QTest::newRow("rank") << "cbRank"
                          << "Исходный ранг" << 12;
    QTest::newRow("ware") << "cbGoods"
                          << "Товар" << 6;
    QTest::newRow("race") << "cbRace"
                          << "Раса" << 4;
}

// A list is named for what it holds, whichever item it shows; the item is its value, and its
// action opens and closes it.
void tst_WindowAccessible::listIsNamedByItsLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(int, other);

    auto *list = form->findChild<QComboBox *>(name);
    QVERIFY2(list, qPrintable(name + " must exist"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    // The name must stay the same while the value follows the item. The loop ends with "other"
    // selected, which the last check of this function relies on.
    for (const int index : {0, other}) {
        pick(list, index);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
        QCOMPARE(accessible->text(QAccessible::Value), list->currentText());
        QAccessibleTextInterface *shown = accessible->textInterface();
        QVERIFY2(shown, "the shown item is readable as text");
        QCOMPARE(shown->text(0, shown->characterCount()), list->currentText());
    }

    // The popup's view is the only child, and looking it up by index and back must agree.
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), list->view());
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(!accessible->state().expanded);
    // The same action toggles the popup: the first call opens it, the second closes it. Visibility
    // is waited for because the popup may need the event loop to run before it shows or hides.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(accessible->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!list->view()->isVisible());
    // Opening and closing the popup must not change the selection.
    QCOMPARE(list->currentIndex(), other);
}

void tst_WindowAccessible::spinFieldIsASpinBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // The ranges themselves live in the model, beside the calculation.
    QTest::newRow("progress") << "seRank" << 0 << rating::progressField.minimum
                              << rating::progressField.maximum;
    QTest::newRow("count") << "seGoods" << 1 << rating::unitsField.minimum
                           << rating::unitsField.maximum;
}

void tst_WindowAccessible::spinFieldIsASpinBox()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    auto *field = form->findChild<QLineEdit *>(name);
    QVERIFY2(field, qPrintable(name + " must exist"));
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(field);
    QVERIFY(spin);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *range = spin->valueInterface();
    QVERIFY2(range, "a spin box reports its value");
    QCOMPARE(range->currentValue().toInt(), value);
    QCOMPARE(range->minimumValue().toInt(), minimum);
    QCOMPARE(range->maximumValue().toInt(), maximum);
    QCOMPARE(range->minimumStepSize().toInt(), 1);
    QVERIFY2(spin->textInterface(), "the field's text stays readable");
    QCOMPARE(spin->textInterface()->text(0, spin->textInterface()->characterCount()),
             field->text());
    QVERIFY(spin->state().editable);

    // The arrow buttons are named for what they do.
    QStringList buttons;
    // Both the number and the order of the children count: the increasing button first, then the
    // decreasing one, and nothing else.
    for (int i = 0; i < spin->childCount(); ++i)
        buttons << spin->child(i)->text(QAccessible::Name);
    QCOMPARE(buttons, (QStringList{"Больше", "Меньше"}));
}

void tst_WindowAccessible::actionsStepLikeTheArrowKeys_data()
{
    // No column holds an expected result: the rows give only a starting text and a direction, and
    // what the arrow key makes of them is the expectation.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("increase");

    QTest::newRow("progress up from 98") << "seRank"
                                         << "98" << true;
    QTest::newRow("progress up at 99 stays") << "seRank"
                                             << "99" << true;
    QTest::newRow("progress down at 0 stays") << "seRank"
                                              << "0" << false;
    QTest::newRow("progress down from -5") << "seRank"
                                           << "-5" << false;
    QTest::newRow("count up from empty") << "seGoods"
                                         << "" << true;
    QTest::newRow("count down from 20000") << "seGoods"
                                           << "20000" << false;
    QTest::newRow("count up from 015") << "seGoods"
                                       << "015" << true;
    QTest::newRow("count down at 1 stays") << "seGoods"
                                           << "1" << false;
}

void tst_WindowAccessible::actionsStepLikeTheArrowKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, increase);

    auto *field = form->findChild<QLineEdit *>(name);
    QVERIFY2(field, qPrintable(name + " must exist"));
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(field)->actionInterface();
    QVERIFY(actions);
    const QString action = increase ? QAccessibleActionInterface::increaseAction()
                                    : QAccessibleActionInterface::decreaseAction();
    QVERIFY(actions->actionNames().contains(action));

    // First by the key, then the same from the same text by the action.
    retype(field, text);
    // Typing may be filtered or cut short by the length limit; this makes sure the step starts
    // from the row's text.
    QCOMPARE(field->text(), text);
    // The spy is created after the typing, so it counts only the changes made by the step.
    QSignalSpy keyChanges(field, &QLineEdit::textChanged);
    QTest::keyClick(field, increase ? Qt::Key_Up : Qt::Key_Down);
    const QString byKey = field->text();
    // A step that alters the text must signal exactly once, and one stopped at a limit not at all:
    // "98" to "99" gives 1, "99" staying "99" gives 0.
    QCOMPARE(keyChanges.count(), byKey == text ? 0 : 1);

    // The text is put back first, since the action would otherwise start from the key's result:
    // from "98" the key leaves "99", where a further step up changes nothing and the count would
    // be 0 instead of 1.
    retype(field, text);
    QCOMPARE(field->text(), text);
    QSignalSpy actionChanges(field, &QLineEdit::textChanged);
    actions->doAction(action);
    QCOMPARE(field->text(), byKey);
    QCOMPARE(actionChanges.count(), byKey == text ? 0 : 1);
}

void tst_WindowAccessible::settingTheValueClampsIt()
{
    POND_FIND(QLineEdit, edNewProc, *form, "edNewProc");
    QAccessibleValueInterface *range =
        QAccessible::queryAccessibleInterface(seRank)->valueInterface();
    QVERIFY(range);
    QSignalSpy changes(seRank, &QLineEdit::textChanged);
    // 150 is above the maximum, so the field goes from "0" straight to "99". The single change
    // counted below means 150 never shows in between.
    range->setCurrentValue(150);
    QCOMPARE(seRank->text(), QStringLiteral("99"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(edNewProc->text(), QStringLiteral("99")); // recalculated: nothing earned, echoed
    // The lower limit holds in the same way: -3 becomes 0.
    range->setCurrentValue(-3);
    QCOMPARE(seRank->text(), QStringLiteral("0"));
}

void tst_WindowAccessible::nothingClaimsToControlTheWindow()
{
    for (const char *name : {"seRank", "seGoods", "BitBtn1"}) {
        auto *control = form->findChild<QWidget *>(QLatin1StringView(name));
        QVERIFY2(control, name);
        // Qt's widget interfaces list the receivers of signals such as textChanged and clicked
        // under this relation, so connecting a control with the window itself as receiver can make
        // the window appear here.
        const auto relations =
            QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Controlled);
        // A control that reports no relations passes; only one that names the window fails.
        for (const auto &[other, relation] : relations)
            QVERIFY2(other->object() != form.get(), name);
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included at the
// end, after the definition it needs.
POND_TEST_MAIN(tst_WindowAccessible)
#include "tst_WindowAccessible.moc"
