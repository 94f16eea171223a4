// What the user sees of the window before touching it: controls, geometry, texts, lists,
// focus order, the read-only results, and the ways to leave.

#include "CalculatorWindow.h"
#include "RatingTables.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace
{

// The order in which the exit button is let go and the window is asked to close.
class CloseOrder : public QObject
{
public:
    // Nothing is stored from the arguments. The filter and the connection both end with this
    // object, and `this` as the connection's context keeps the lambda from running after it is
    // gone.
    CloseOrder(QWidget &window, QAbstractButton &exitButton)
    {
        // A filter sees the window's events before the window does, so a close is logged when it
        // is asked for, whether or not the window then accepts it.
        window.installEventFilter(this);
        connect(&exitButton, &QAbstractButton::released, this,
                [this] { events << QStringLiteral("released"); });
    }

    // Filled in order of arrival. leaving() compares the whole list, so a repeated, missing or
    // swapped entry fails the test.
    QStringList events;

protected:
    // Returning false passes the event on to the window. With true the close would be swallowed
    // here and the window would stay open.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            events << QStringLiteral("close");
        return false;
    }
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just around every function, so a
// row may leave the window closed, minimised or with another focus. A slot whose name ends in
// _data fills the table for the slot of the same name without that ending, and each row is one run
// of it.
class tst_WindowLayout : public WindowTest
{
    Q_OBJECT

private slots:
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void controlGeometry_data();
    void controlGeometry();
    void labels_data();
    void labels();
    void windowSettings();
    void listItems_data();
    void listItems();
    void initialTexts();
    void spinFieldShape_data();
    void spinFieldShape();
    void focusOrder();
    void resultFieldsAreReadOnlyButCopyable_data();
    void resultFieldsAreReadOnlyButCopyable();
    void listPopupRows_data();
    void listPopupRows();
    void leaving_data();
    void leaving();
    void acceleratorIgnoresLetterCase_data();
    void acceleratorIgnoresLetterCase();
    void applicationIdentity();
    void textFieldsLookAsTheStyleDrawsThem_data();
    void textFieldsLookAsTheStyleDrawsThem();
};

void tst_WindowLayout::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // The control's name doubles as the row's tag, so a failure names the control.
    const auto row = [](const char *name, const char *parent, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry;
    };
    // The panels tile the window without gap or overlap: 0 + 83 = 83, 83 + 30 = 113 and 113 + 33 =
    // 146, the window height that windowSettings() expects. A change to one height moves the
    // panels below it and the window size too.
    row("Panel1", "Form1", {0, 0, 458, 83});
    row("Panel2", "Form1", {0, 83, 458, 30});
    row("Panel3", "Form1", {0, 113, 458, 33});
    // From here on positions count from the panel's corner, not the window's. cbRank ends at 110 +
    // 145 = 255, which leaves 6 pixels before seRank at 261.
    row("cbRank", "Panel1", {110, 6, 145, 21});
    row("seRank", "Panel1", {261, 6, 57, 22});
    row("edOldRating", "Panel1", {362, 6, 70, 21});
    row("cbGoods", "Panel1", {110, 31, 145, 21});
    row("seGoods", "Panel1", {261, 31, 57, 22});
    row("edDelta", "Panel1", {362, 30, 70, 21});
    row("cbRace", "Panel1", {110, 56, 145, 21});
    row("edNewRank", "Panel2", {110, 5, 144, 21});
    row("edNewProc", "Panel2", {261, 5, 56, 21});
    row("edNewRating", "Panel2", {362, 4, 70, 21});
    row("BitBtn1", "Panel3", {190, 4, 75, 25});
}

void tst_WindowLayout::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    CalculatorWindow &w = *form;
    auto *control = w.findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name + " must exist"));
    // findChild() searches all levels below the window, so finding the control does not tell which
    // panel holds it. The geometry means something only together with the right parent.
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
}

void tst_WindowLayout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("buddy");

    // The captions hold Cyrillic letters and so are read as UTF-8; the object names are plain
    // ASCII. There is no size column, because a label's size depends on the font in use.
    const auto row = [](const char *name, const char *parent, QPoint topLeft, const char *caption,
                        const char *buddy) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << topLeft
                            << QString::fromUtf8(caption) << QString::fromLatin1(buddy);
    };
    row("Label1", "Panel1", {7, 8}, "Исходный рейтинг:", "cbRank");
    row("Label4", "Panel1", {325, 10}, "%", "seRank");
    // The signs "=" and "+" stand between fields and belong to no control, so their rows expect no
    // buddy.
    row("Label13", "Panel1", {351, 9}, "=", "");
    row("Label11", "Panel1", {434, 10}, "pts", "edOldRating");
    row("Label2", "Panel1", {7, 34}, "Товар:", "cbGoods");
    row("Label5", "Panel1", {324, 35}, "шт.", "seGoods");
    row("Label10", "Panel1", {352, 34}, "+", "");
    row("Label8", "Panel1", {434, 34}, "pts", "edDelta");
    row("Label3", "Panel1", {7, 59}, "Раса:", "cbRace");
    row("Label6", "Panel2", {7, 9}, "Итоговый рейтинг:", "edNewRank");
    row("Label7", "Panel2", {325, 9}, "%", "edNewProc");
    row("Label12", "Panel2", {351, 9}, "=", "");
    row("Label9", "Panel2", {434, 9}, "pts", "edNewRating");
}

void tst_WindowLayout::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, caption);
    QFETCH(QString, buddy);

    CalculatorWindow &w = *form;
    auto *label = w.findChild<QLabel *>(name);
    QVERIFY2(label, qPrintable(name + " must exist"));
    QCOMPARE(label->parentWidget()->objectName(), parentName);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), topLeft);
    // The label must be exactly as large as its caption needs in the current font; a fixed size
    // would cut the text or leave slack with another font.
    QCOMPARE(label->size(), label->sizeHint());
    // buddy() is null for a label tied to no control, so the name is asked for only after that
    // check.
    QCOMPARE(label->buddy() ? label->buddy()->objectName() : QString(), buddy);

    // Sized to its caption in the font in use, the label must still keep clear of every
    // control beside it and stay inside its panel's bevel.
    const QRect panelInside = label->parentWidget()->rect().adjusted(2, 2, -2, -2);
    // In Panel1, 458 by 83, the allowed area runs from x = 2 to x = 455. Label11 starts at 434, so
    // its "pts" may be at most 22 pixels wide.
    QVERIFY2(panelInside.contains(label->geometry()), "the caption runs out of its panel");
    // Direct children alone share the label's coordinate system. The buttons inside a spin field
    // are placed relative to that field, and comparing them here would give false overlaps.
    const auto siblings =
        label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *other : siblings) {
        // Labels are not checked against each other, only against controls. Label13, for example,
        // starts at 351 and edOldRating at 362, so its "=" has 11 pixels of room.
        if (other == label || qobject_cast<const QLabel *>(other))
            continue;
        QVERIFY2(!label->geometry().intersects(other->geometry()),
                 qPrintable(name + " overlaps " + other->objectName()));
    }
}

void tst_WindowLayout::windowSettings()
{
    CalculatorWindow &w = *form;
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Торговый рейтинг"));
    QVERIFY(w.isWindow());
    QVERIFY2(!w.inherits("QDialog"), "a dialog would close on Escape");
    QCOMPARE(w.size(), QSize(458, 146));
    // With minimum and maximum both equal to the size, the user cannot resize the window, which
    // the fixed positions in controlGeometry_data() rely on.
    QCOMPARE(w.minimumSize(), QSize(458, 146));
    QCOMPARE(w.maximumSize(), QSize(458, 146));
#ifdef Q_OS_WIN
    // The frame where Windows has it, which is what the player sees: Qt's own measure of the
    // frame can be wrong (under Wine 8 it is narrower than the client area).
    RECT frame;
    QVERIFY(GetWindowRect(HWND(w.winId()), &frame));
    QCOMPARE(QPoint(frame.left, frame.top), QPoint(287, 164));
#else
    // Wayland lets only the compositor place a window.
    if (!onWayland())
        QCOMPARE(w.pos(), QPoint(287, 164));
#endif

    // These are the flags the window asks for. A window manager may still draw its frame
    // differently, so the test reads the request and not the result on screen.
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // Minimising goes through the window system and may take effect later, hence the waiting
    // check. The font and palette checks below do not need the window on screen.
    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());

    // pixelSize() is -1 for a font set in points, so this also proves that the size is given in
    // pixels and does not follow the screen's resolution.
    QCOMPARE(w.font().pixelSize(), 11);
    // QFont holds what was asked for, QFontInfo what the system really found. If the found family
    // is not among those asked for, the system has substituted one of its own, and text widths
    // could differ.
    const QString family = QFontInfo(w.font()).family();
    QVERIFY2(w.font().families().contains(family),
             qPrintable("no font of the fallback list is installed; got " + family));
    QCOMPARE(w.backgroundRole(), QPalette::Button);
}

void tst_WindowLayout::listItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    // The expected items come from the model's tables, so the test checks that the lists agree
    // with the tables in content and order, not that the names are spelt right. The generic lambda
    // accepts tables of differing types and lengths.
    const auto names = [](const auto &table) {
        QStringList list;
        for (const auto &name : table)
            list << fromModel(name);
        return list;
    };
    QTest::newRow("ranks") << "cbRank" << names(rating::rankNames);
    QTest::newRow("wares") << "cbGoods" << names(rating::wareNames);
    QTest::newRow("races") << "cbRace" << names(rating::raceNames);
}

void tst_WindowLayout::listItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    CalculatorWindow &w = *form;
    auto *list = w.findChild<QComboBox *>(name);
    QVERIFY2(list, qPrintable(name + " must exist"));
    QVERIFY2(!list->isEditable(), "the lists only offer their items");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    QCOMPARE(shown, items);
    // An empty combo box has index -1. Passing this line therefore means there is at least one
    // item, and items.first() below is never called on an empty list.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), items.first());
}

void tst_WindowLayout::initialTexts()
{
    CalculatorWindow &w = *form;
    const QList<QPair<const char *, const char *>> expected = {
        {"seRank", "0"},           {"seGoods", "1"},   {"edOldRating", "0"}, {"edDelta", "0"},
        {"edNewRank", "Salesman"}, {"edNewProc", "0"}, {"edNewRating", "0"},
    };
    for (const auto &[name, text] : expected) {
        // All seven are looked up as QLineEdit, the two spin fields included: they are line edits
        // with buttons inside, not QSpinBox widgets.
        auto *field = w.findChild<QLineEdit *>(QLatin1StringView(name));
        QVERIFY2(field, name);
        QCOMPARE(field->text(), QLatin1StringView(text));
    }
    POND_FIND(QPushButton, exitButton, w, "BitBtn1");
    // The ampersand makes ы the button's mnemonic, the key that acceleratorIgnoresLetterCase()
    // presses together with Alt.
    QCOMPARE(exitButton->text(), QStringLiteral("В&ыход"));
    QVERIFY2(!exitButton->icon().isNull(), "the exit button shows a close glyph");
    QVERIFY(!exitButton->isDefault());
}

void tst_WindowLayout::spinFieldShape_data()
{
    // The limit counts characters: two digits reach 99 at most, five digits 99999.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("progress") << "seRank" << 2;
    QTest::newRow("count") << "seGoods" << 5;
}

void tst_WindowLayout::spinFieldShape()
{
    QFETCH(QString, name);
    QFETCH(int, maxLength);

    CalculatorWindow &w = *form;
    auto *field = w.findChild<QLineEdit *>(name);
    QVERIFY2(field, qPrintable(name + " must exist"));
    QCOMPARE(field->maxLength(), maxLength);
    QVERIFY(!field->isReadOnly());

    // The buttons are children of the field, so all positions below count from the field's own
    // corner.
    POND_FIND(QToolButton, up, *field, "upButton");
    POND_FIND(QToolButton, down, *field, "downButton");
    QCOMPARE(up->width(), 15);
    QCOMPARE(down->width(), 15);
    QCOMPARE(up->x(), down->x());
    // bottom() is the last row inside the rectangle, so buttons that touch still pass: an upper
    // one ending in row 10 and a lower one starting in row 11.
    QVERIFY2(up->geometry().bottom() < down->geometry().top(), "up sits above down");
    QVERIFY2(field->rect().contains(up->geometry().united(down->geometry())),
             "the buttons sit inside the field's right edge");
    // right() is the last column inside the button. For a field 57 wide, right() must be at least
    // 53, and the check above caps it at 56, so a button 15 wide starts between 39 and 42.
    QVERIFY2(field->width() - up->geometry().right() <= 4, "the buttons hug the right edge");
    // A click on the arrow must not take the focus away from the field, and Tab must not stop
    // there, as focusOrder() expects.
    QCOMPARE(up->focusPolicy(), Qt::NoFocus);
}

void tst_WindowLayout::focusOrder()
{
    CalculatorWindow &w = *form;
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cbRank"));

    // The last entry is the starting control again, which proves that the order is a closed ring.
    // The result fields are missing on purpose: Tab passes over them.
    const QStringList forward = {"seRank", "cbGoods", "seGoods", "cbRace", "BitBtn1", "cbRank"};
    for (const QString &next : forward) {
        // Each key goes to whichever control has the focus now, so every step starts where the
        // previous one ended, and the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    const QStringList backward = {"BitBtn1", "cbRace", "seGoods", "cbGoods", "seRank", "cbRank"};
    for (const QString &previous : backward) {
        // Qt reports Shift+Tab as the separate key Backtab with Shift still held, so a plain Tab
        // with Shift would not be the same event.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), previous);
    }
    QVERIFY(w.isActiveWindow());
}

void tst_WindowLayout::resultFieldsAreReadOnlyButCopyable_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"edOldRating", "edDelta", "edNewRank", "edNewProc", "edNewRating"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_WindowLayout::resultFieldsAreReadOnlyButCopyable()
{
    QFETCH(QString, name);

    CalculatorWindow &w = *form;
    auto *field = w.findChild<QLineEdit *>(name);
    QVERIFY2(field, qPrintable(name + " must exist"));
    QVERIFY(field->isReadOnly());
    QVERIFY2(!(field->focusPolicy() & Qt::TabFocus), "Tab never stops in a result");
    // A result is filled with the button colour instead of the usual text background, which sets
    // it apart from fields that take input.
    QCOMPARE(field->palette().color(QPalette::Base), field->palette().color(QPalette::Button));

    const QString before = field->text();
    QTest::mouseClick(field, Qt::LeftButton);
    // The focus policy must lack Tab but keep clicks, or the user could not select the text in
    // order to copy it.
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(field, "75");
    // Both keys are needed: with the cursor at the end only Backspace could remove something, with
    // the cursor at the start only Delete.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), before);

    // The typing checks stand above this line, so they have already run whatever it decides.
    POND_SKIP_WITHOUT_CLIPBOARD();
    // A paste is refused only if there was something else to paste.
    const QString offered = QStringLiteral("12345");
    QGuiApplication::clipboard()->setText(offered);
    // Reading the text back proves that the clipboard really took it; otherwise a paste that
    // changes nothing would say nothing about the field.
    QCOMPARE(QGuiApplication::clipboard()->text(), offered);
    QVERIFY(before != offered);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(field->text(), before);

    // The clipboard still holds 12345 from the paste. Once it is cleared, the text found at the
    // end must have come from Ctrl+C.
    QGuiApplication::clipboard()->clear();
    // Ctrl+C copies the selection, so everything has to be selected first.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
}

void tst_WindowLayout::listPopupRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("ranks: 12 of 30") << "cbRank" << 12 << true;
    QTest::newRow("wares: all 13") << "cbGoods" << 13 << false;
    QTest::newRow("races: all 5") << "cbRace" << 5 << false;
}

void tst_WindowLayout::listPopupRows()
{
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(bool, scrolls);

    CalculatorWindow &w = *form;
    auto *list = w.findChild<QComboBox *>(name);
    QVERIFY2(list, qPrintable(name + " must exist"));
    list->showPopup();
    QAbstractItemView *view = list->view();
    // The popup may appear a little after showPopup() returns, and the row positions are read only
    // once it is visible.
    QTRY_VERIFY(view->isVisible());

    int whole = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = view->visualRect(list->model()->index(i, 0));
        // A row counts only if it is wholly in view. bottom() is inclusive, hence the - 1: with
        // rows 16 high, the twelfth covers 176 to 191 and fits a viewport of 192, but in one of
        // 190 the count would be 11.
        if (row.top() >= 0 && row.bottom() <= view->viewport()->height() - 1)
            ++whole;
    }
    QCOMPARE(whole, rows);
    // A scroll bar's maximum is 0 when everything fits. The rows alone would not show that nothing
    // is left over below them.
    QCOMPARE(view->verticalScrollBar()->maximum() > 0, scrolls);
    list->hidePopup();
}

void tst_WindowLayout::leaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("click") << "click" << true;
    QTest::newRow("Space on the button") << "space" << true;
    QTest::newRow("Enter on the button") << "enter" << true;
    QTest::newRow("Return on the button") << "return" << true;
    QTest::newRow("Escape closes nothing") << "escape" << false;
    QTest::newRow("Enter elsewhere closes nothing") << "enter elsewhere" << false;
}

void tst_WindowLayout::leaving()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);

    CalculatorWindow &w = *form;
    POND_FIND(QPushButton, exitButton, w, "BitBtn1");
    POND_FIND(QComboBox, rank, w, "cbRank");
    const CloseOrder order(w, *exitButton);

    if (how == "click") {
        QTest::mouseClick(exitButton, Qt::LeftButton);
    } else if (how == "space" || how == "enter" || how == "return") {
        // The three keys act on the button because it has the focus. The rows that must close
        // nothing send their key to cbRank instead.
        exitButton->setFocus(Qt::TabFocusReason);
        const Qt::Key key = how == "space"   ? Qt::Key_Space
                            : how == "enter" ? Qt::Key_Enter
                                             : Qt::Key_Return;
        QTest::keyClick(exitButton, key);
    } else if (how == "escape") {
        QTest::keyClick(rank, Qt::Key_Escape);
    } else {
        QTest::keyClick(rank, Qt::Key_Enter);
    }

    if (!closes) {
        // A key can close the window some time after it is handled: an accelerator holds the
        // button down for 100 ms before it clicks. So the button is then clicked in that same
        // delayed way, and the first close must be the one that click brings: whatever the key
        // set off would have come due before it.
        exitButton->animateClick();
    }
    QTRY_VERIFY(!w.isVisible());
    // A button emits released before clicked, so a close brought by the click comes second. Had
    // Escape closed the window by itself, "close" would stand in the list without "released"
    // before it, and the comparison would fail.
    QCOMPARE(order.events, QStringList({QStringLiteral("released"), QStringLiteral("close")}));
}

void tst_WindowLayout::acceleratorIgnoresLetterCase_data()
{
    // As X11 delivers the key of Ы: always the upper-case key, the text in the case it types,
    // and Shift among the modifiers whenever it is held.
    QTest::addColumn<QString>("text");
    // The type in each row must match the column's exactly. A single modifier is a plain
    // enumerator and is wrapped; two joined by | already have the flags type.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Alt+Ы") << "ы" << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt+Shift+Ы") << "Ы" << (Qt::AltModifier | Qt::ShiftModifier);
    // Caps Lock is not among Qt's modifiers and shows only in the text. It reverses the case, so
    // Shift with Caps Lock types the small letter again.
    QTest::newRow("Alt+Ы with Caps Lock") << "Ы" << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt+Shift+Ы with Caps Lock") << "ы" << (Qt::AltModifier | Qt::ShiftModifier);
}

void tst_WindowLayout::acceleratorIgnoresLetterCase()
{
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    CalculatorWindow &w = *form;
    POND_FIND(QComboBox, rank, w, "cbRank");
    // 0x042B is the Unicode code of the capital Ы, which Qt uses as the key code. sendKeyEvent()
    // takes the text separately, so the two may differ in case. The event goes to cbRank, so the
    // button can answer only through its accelerator.
    QTest::sendKeyEvent(QTest::Click, rank, Qt::Key(0x042B), text, modifiers);
    // The accelerator holds the button down for a moment before clicking, so the window is still
    // open when the key event returns.
    QTRY_VERIFY(!w.isVisible());
}

void tst_WindowLayout::applicationIdentity()
{
    CalculatorWindow &w = *form;
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Pondrel v1.02"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.0.0"));
    const QIcon icon = QApplication::windowIcon();
    QVERIFY2(!icon.isNull(), "the icon is compiled in");
#ifdef Q_OS_WIN
    // Every size the title bar, the taskbar and Alt+Tab ask for at 100 % to 200 %, and more.
    const QList<int> sizes{16, 24, 32, 48, 64, 256};
#else
    // The desktop takes the larger ones from the installed icon theme.
    const QList<int> sizes{32};
#endif
    QList<int> available;
    for (const QSize size : icon.availableSizes()) {
        QCOMPARE(size.height(), size.width());
        available.append(size.width());
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        QVERIFY2(image.hasAlphaChannel(), "the icon's background is transparent");
        // An alpha channel only means that the format can hold transparency. The corner pixel
        // shows that the background really uses it.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
    // The order in which the icon reports its sizes is not relied on. Comparing the sorted lists
    // whole catches a missing size as well as a surplus or repeated one.
    std::sort(available.begin(), available.end());
    QCOMPARE(available, sizes);
    // Equal cache keys mean that both icons share the same data, so the window uses the
    // application's icon and not a lookalike of its own.
    QCOMPARE(w.windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(w.windowTitle(), QStringLiteral("Торговый рейтинг"));
}

void tst_WindowLayout::textFieldsLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focused");
    // Every text field gets two rows, without and with focus, because the frame is drawn
    // differently in the two states.
    for (const char *name :
         {"seRank", "seGoods", "edOldRating", "edDelta", "edNewRank", "edNewProc", "edNewRating"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 focused").arg(QLatin1StringView(name))))
            << QString::fromLatin1(name) << true;
    }
}

// The window copies each text field's frame from a drawing it made once; the copy must be
// what Fusion itself draws, for every field and with the focus frame too. The frame's
// antialiased edges are drawn onto a transparent pixmap and then laid over the panel, which
// rounds their premultiplied colour once more than drawing them onto the panel: a channel may
// be one step off there, as with Windows' highlight colour, and no more.
void tst_WindowLayout::textFieldsLookAsTheStyleDrawsThem()
{
    QFETCH(QString, name);
    QFETCH(bool, focused);

    CalculatorWindow &w = *form;
    auto *field = w.findChild<QLineEdit *>(name);
    QVERIFY2(field, qPrintable(name + " must exist"));
    if (focused) {
        // With a Tab reason QLineEdit would select its whole text; the mouse reason gives the
        // focus without that selection.
        field->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field->hasFocus());
    }
    // Twice: the first drawing may fill the cache, the second is copied from it.
    field->grab();
    const QImage copied = field->grab().toImage();

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // setStyle() does not take ownership, so the style must live as long as the field uses it.
    field->setStyle(fusion.get());
    const QImage drawn = field->grab().toImage();
    // Taking the style off again must come before the comparisons. They return from the function
    // on failure, and the field would be left pointing at a style that the unique_ptr has deleted.
    field->setStyle(nullptr);

    // The loops run over drawn's size, so equal sizes are what keeps copied.pixel() inside its
    // image.
    QCOMPARE(copied.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb was = copied.pixel(x, y);
            const QRgb is = drawn.pixel(x, y);
            // The largest difference over the four channels decides, not their sum: ff308cc6
            // against ff318dc7 is off by 1 and passes, ff308cc6 against ff328cc6 is off by 2 and
            // fails.
            const int off =
                std::max({std::abs(qRed(was) - qRed(is)), std::abs(qGreen(was) - qGreen(is)),
                          std::abs(qBlue(was) - qBlue(is)), std::abs(qAlpha(was) - qAlpha(is))});
            QVERIFY2(off <= 1, qPrintable(QStringLiteral("pixel %1,%2: copied #%3, drawn #%4")
                                              .arg(x)
                                              .arg(y)
                                              .arg(was, 8, 16, QLatin1Char('0'))
                                              .arg(is, 8, 16, QLatin1Char('0'))));
        }
    }
}

// The test class has Q_OBJECT in a .cpp file, so the code that moc generates for it is included
// below, after the class is fully defined.
POND_TEST_MAIN(tst_WindowLayout)
#include "tst_WindowLayout.moc"
