#pragma once

// Shared by the window tests: a headless test main that starts the application exactly as
// the program does, a guarded lookup of controls by their object name, the window with its
// inputs as every test meets it, and the ways a user sets an input.

#include "CalculatorWindow.h"
#include "DesktopIdentity.h"
#include "Rating.h"
#include "SpinValue.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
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

#define POND_FIND(Type, variable, window, name)                                                    \
    auto *variable = (window).findChild<Type *>(QStringLiteral(name));                             \
    QVERIFY2(variable, name " must exist")

// The base of every window test: a new window for each test function, shown and active, its
// five inputs and the resulting rank found by name, and its results held against the model. A test
// class calls showWindow() from its init() and closeWindow() from its cleanup().
class WindowTest : public QObject
{
protected:
    std::unique_ptr<CalculatorWindow> form;
    QComboBox *cbRank = nullptr;
    QLineEdit *seRank = nullptr;
    QComboBox *cbGoods = nullptr;
    QLineEdit *seGoods = nullptr;
    QComboBox *cbRace = nullptr;
    QLineEdit *edNewRank = nullptr;

    void showWindow()
    {
        form = std::make_unique<CalculatorWindow>();
        form->show();
        QVERIFY(activate(*form));
        POND_FIND(QComboBox, rank, *form, "cbRank");
        POND_FIND(QLineEdit, progress, *form, "seRank");
        POND_FIND(QComboBox, ware, *form, "cbGoods");
        POND_FIND(QLineEdit, count, *form, "seGoods");
        POND_FIND(QComboBox, race, *form, "cbRace");
        POND_FIND(QLineEdit, newRank, *form, "edNewRank");
        cbRank = rank;
        seRank = progress;
        cbGoods = ware;
        seGoods = count;
        cbRace = race;
        edNewRank = newRank;
    }

    void closeWindow() { form.reset(); }

    // The model's input for the window's inputs as they stand, the spin fields read by their
    // value rule itself rather than by the fields, so the tests compare the window with the
    // model.
    rating::RatingInput modelInput() const
    {
        return {cbRank->currentIndex(), spin::spinValue(seRank->text().toStdString(), 0),
                cbGoods->currentIndex(), spin::spinValue(seGoods->text().toStdString(), 1),
                cbRace->currentIndex()};
    }

    // The five result fields, in the order the window fills them.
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
        const rating::RatingInput input = modelInput();
        const rating::ResultTexts texts = rating::makeResultTexts(
            rating::computeRating(input), input.rank, seRank->text().toStdString());
        return {fromModel(texts.oldRatingText), fromModel(texts.deltaText),
                fromModel(texts.newRankText), fromModel(texts.newProgressText),
                fromModel(texts.newRatingText)};
    }
};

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

// Leaves the field for the next control by Tab.
inline void leave(QLineEdit *field)
{
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace user

#define POND_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        configureApplication();                                                                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
