#pragma once

// Shared by the window tests: a headless test main that starts the application exactly as
// the program does, a guarded lookup of controls by their object name, and the ways a user
// sets an input.

#include "Rating.h"
#include "Shell.h"
#include "SpinValue.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <string_view>

// Whether Qt draws on a Wayland compositor, where only the compositor places and activates
// windows.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

// A Wayland compositor gives the clipboard to the client a seat's keyboard is in, and the
// headless one the tests run on has no seat: what a test puts there may never arrive.
#define POND_SKIP_WITHOUT_CLIPBOARD()                                                              \
    do {                                                                                           \
        if (onWayland())                                                                           \
            QSKIP("the headless Wayland compositor has no seat to hand the clipboard to");         \
    } while (false)

// Shows the window and gives it the keyboard focus, as a desktop does with a new window or a
// click on it. A Wayland compositor activates a window when its keyboard enters it, and the
// headless one the tests run on has no keyboard: there the test activates the shown window
// itself, as the keyboard's entering would.
inline bool activate(QWidget &window)
{
    window.show();
    if (!onWayland()) {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
    return QApplication::activeWindow() == &window;
}

// The model's UTF-8 texts as the window shows them.
inline QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The model's input for the window's inputs as they stand, the spin fields read by their value
// rule itself rather than by the fields, so the tests compare the window with the model.
inline rating::TRatingInput modelInput(const QComboBox *rank, const QLineEdit *progress,
                                       const QComboBox *ware, const QLineEdit *count,
                                       const QComboBox *race)
{
    return {rank->currentIndex(), spin::SpinValue(progress->text().toStdString(), 0),
            ware->currentIndex(), spin::SpinValue(count->text().toStdString(), 1),
            race->currentIndex()};
}

namespace user
{

// Picks a list item the way a user does with the keyboard: focus the list, then Home and
// Down until the item is current.
inline void pick(QComboBox *list, int index)
{
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// Enters the field by Tab from the control before it, which selects the whole text, so the
// typed text replaces it.
inline void retype(QLineEdit *field, const QString &text)
{
    QWidget *before = field->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), field->text());
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

} // namespace user

#define POND_FIND(Type, variable, window, name)                                                    \
    auto *variable = (window).findChild<Type *>(QStringLiteral(name));                             \
    QVERIFY2(variable, name " must exist")

#define POND_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        ConfigureApplication();                                                                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
