// Every rank name shows in full, in the list and in the resulting rank, and every caption in its
// place, at the scale the test runs at: ctest runs it at 100 %, 125 %, 150 % and 200 % through
// QT_SCALE_FACTOR, in each language of the window (POND_EXPECTED_LANGUAGE names it). A name is
// measured in the face it is actually drawn in, against the room the style leaves for it.
// Under Wine, which passes no QT_ variable to a Windows program, the screen's resolution sets
// the scale, as Windows' display scaling does, and POND_EXPECTED_SCALE names it.

#include "CalculatorStyle.h"
#include "CalculatorWindow.h"
#include "RatingTables.h"
#include "WindowLanguage.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QtMath>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using user::pick;

namespace
{

QString expectedScale()
{
    return qEnvironmentVariable("POND_EXPECTED_SCALE",
                                qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
}

} // namespace

class tst_WindowScale : public WindowTest
{
    Q_OBJECT

    static void rankRows()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        for (int i = 0; i < int(std::size(rating::rankNames)); ++i) {
            const auto name = rating::rankNames[std::size_t(i)];
            const QString text = fromModel(name);
            QTest::newRow(qPrintable(text)) << i << text;
        }
    }

private slots:
    void initTestCase();
    void init();
    void cleanup() { closeWindow(); }

    void rankNameFitsTheList_data() { rankRows(); }
    void rankNameFitsTheList();
    void rankNameFitsTheResult_data() { rankRows(); }
    void rankNameFitsTheResult();
    void openListShowsEveryNameInFull();
    void nameCutShortIsWholeInTheTooltip();
    void windowStaysOnTheScreen();
    void captionFitsItsPlace_data();
    void captionFitsItsPlace();
    void exitButtonShowsItsCaptionWhole();
};

void tst_WindowScale::initTestCase()
{
    const QString language =
        QLocale::languageToCode(chooseWindowLanguage(QLocale::system().uiLanguages()));
    qInfo("scale %s, language %s", qPrintable(expectedScale()), qPrintable(language));
    if (qEnvironmentVariableIsSet("POND_EXPECTED_LANGUAGE"))
        QCOMPARE(language, qEnvironmentVariable("POND_EXPECTED_LANGUAGE"));
}

void tst_WindowScale::init()
{
    showWindow();
    QCOMPARE(form->devicePixelRatioF(), expectedScale().toDouble());
}

void tst_WindowScale::rankNameFitsTheList()
{
    QFETCH(int, index);
    QFETCH(QString, name);

    pick(cbRank, index);
    QCOMPARE(cbRank->currentText(), name);
    QCOMPARE(cbRank->size(), QSize(145, 21));

    QStyleOptionComboBox option;
    option.initFrom(cbRank);
    option.editable = false;
    const QRect room = cbRank->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, cbRank);
    const QRect button = cbRank->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, cbRank);
    QVERIFY2(room.right() < button.left(), "the text runs under the drop button");

    const CalculatorStyle::FittedText shown =
        CalculatorStyle::fitText(cbRank->font(), name, room.width());
    QCOMPARE(shown.text, name); // in full, not elided
    // The face asked for is the face drawn: no fallback with other metrics stands in.
    QCOMPARE(QFontInfo(shown.font).family(), shown.font.families().first());
    const QFontMetricsF metrics(shown.font);
    const qreal width =
        std::max(metrics.horizontalAdvance(name), metrics.boundingRect(name).right());
    QVERIFY2(width <= room.width(), qPrintable(QStringLiteral("%1 px in %2, %3 px of room")
                                                   .arg(width)
                                                   .arg(QFontInfo(shown.font).family())
                                                   .arg(room.width())));
    // The window's own face wherever it fits; a tooltip only for a name cut short.
    if (QFontMetricsF(cbRank->font()).horizontalAdvance(name) <= room.width())
        QCOMPARE(shown.font, cbRank->font());
    QCOMPARE(cbRank->toolTip(), QString());
}

void tst_WindowScale::rankNameFitsTheResult()
{
    QFETCH(int, index);
    QFETCH(QString, name);

    // The starting ware earns nothing, so the resulting rank is the one picked.
    pick(cbRank, index);
    QCOMPARE(edNewRank->text(), name);
    QCOMPARE(edNewRank->size(), QSize(144, 21));

    // What QLineEdit::initStyleOption gives a framed read-only field.
    QStyleOptionFrame option;
    option.initFrom(edNewRank);
    option.lineWidth =
        edNewRank->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edNewRank);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QRect contents =
        edNewRank->style()->subElementRect(QStyle::SE_LineEditContents, &option, edNewRank);
    // QLineEdit keeps 2 px clear on either side of its text.
    const QRect room = contents.marginsRemoved(edNewRank->textMargins()).adjusted(2, 0, -2, 0);

    const QFontMetricsF metrics(edNewRank->font());
    const qreal width =
        std::max(metrics.horizontalAdvance(name), metrics.boundingRect(name).right());
    QVERIFY2(width <= room.width(),
             qPrintable(QStringLiteral("%1 px in %2 px of room").arg(width).arg(room.width())));
    // The field agrees: its beginning and its end are both in view.
    const int middle = edNewRank->height() / 2;
    QCOMPARE(edNewRank->cursorPositionAt(QPoint(room.left(), middle)), 0);
    QCOMPARE(edNewRank->cursorPositionAt(QPoint(room.right(), middle)), name.size());
}

// The open list, wider than the closed one where a name needs it, has room for every row's
// item as its delegate lays it out, so no name is elided there either.
void tst_WindowScale::openListShowsEveryNameInFull()
{
    cbRank->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(cbRank, Qt::Key_F4);
    QAbstractItemView *view = cbRank->view();
    QTRY_VERIFY(view->isVisible());
    const int room = view->viewport()->width();
    const QFontMetricsF metrics(view->font());
    for (int i = 0; i < cbRank->count(); ++i) {
        const QModelIndex item = cbRank->model()->index(i, 0);
        QVERIFY2(view->sizeHintForIndex(item).width() <= room,
                 qPrintable(cbRank->itemText(i) + " needs more than " + QString::number(room)));
        QVERIFY(metrics.horizontalAdvance(cbRank->itemText(i)) < room);
    }
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
}

// Where even the narrow face is too wide, as in a larger font, the list shows the name cut
// short with "…" and its tooltip carries it whole.
void tst_WindowScale::nameCutShortIsWholeInTheTooltip()
{
    QFont large = cbRank->font();
    large.setPixelSize(22);
    cbRank->setFont(large);

    pick(cbRank, 18);
    QCOMPARE(cbRank->currentText(), QStringLiteral("Professional Entrepreneur"));
    QStyleOptionComboBox option;
    option.initFrom(cbRank);
    option.editable = false;
    const QRect room = cbRank->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, cbRank);
    const QString shown =
        CalculatorStyle::fitText(cbRank->font(), cbRank->currentText(), room.width()).text;
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QCOMPARE(cbRank->toolTip(), QStringLiteral("Professional Entrepreneur"));

    pick(cbRank, 3);
    QCOMPARE(cbRank->currentText(), QStringLiteral("Trader"));
    QCOMPARE(cbRank->toolTip(), QString());
}

// The whole window, frame included, lies within the screen's available area: where the designed
// place (287, 164, in the scaled pixels of this scale) lets it, the window is there; elsewhere it
// has moved no further than it must. The offscreen screen, 800x800 pixels, leaves the designed
// place at 100 %; at 125 % and 150 % it is too narrow for it, and at 200 % (400 scaled pixels)
// narrower than the window. The small screen entry, 640x300 at 100 %, is too low as well.
void tst_WindowScale::windowStaysOnTheScreen()
{
    if (onWayland())
        QSKIP("only the compositor places a window on Wayland");
    QCOMPARE(form->size(), QSize(458, 146));
#ifndef Q_OS_WIN
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    qInfo("frame %d,%d %dx%d in %d,%d %dx%d", frame.x(), frame.y(), frame.width(), frame.height(),
          available.x(), available.y(), available.width(), available.height());

    const struct {
        const char *axis;
        int designed, start, length, first, last;
    } axes[] = {
        {"x", 287, frame.left(), frame.width(), available.left(), available.right()},
        {"y", 164, frame.top(), frame.height(), available.top(), available.bottom()},
    };
    for (const auto &[axis, designed, start, length, first, last] : axes) {
        const QByteArray where = QByteArray(axis) + " at " + QByteArray::number(start);
        if (designed >= first && designed + length - 1 <= last)
            QVERIFY2(start == designed, where + ": the designed place fits and is kept");
        else if (length <= last - first + 1)
            // One short where the scaled area is rounded up from a part of a pixel (569 for
            // 1280 / 2.25): the frame then ends on the screen's own last pixel, checked below.
            QVERIFY2(start == last + 1 - length || start == last - length,
                     where + ": moved just inside the far edge");
        else
            QVERIFY2(start == first, where + ": larger than the screen, kept from its start");
    }

#endif

    // The same in the screen's own pixels, where neither the frame nor the area is rounded: at
    // 225 % a frame whose scaled edge was inside stood a pixel past the screen's. Moving back or
    // forward rounds to whole scaled pixels, so the frame may stop short of an edge by less than
    // one.
    const QPlatformWindow *const platformWindow = form->windowHandle()->handle();
    QVERIFY2(platformWindow, "the window is shown");
    const qreal scale =
        form->windowHandle()->devicePixelRatio() / platformWindow->devicePixelRatio();
    const auto inScreenPixels = [scale](const char *whose, QRect frame, QRect area) {
        qInfo("in the screen's pixels as %s, scale %g: frame %d,%d %dx%d in %d,%d %dx%d", whose,
              scale, frame.x(), frame.y(), frame.width(), frame.height(), area.x(), area.y(),
              area.width(), area.height());
        const struct {
            const char *axis;
            int designed, start, length, first, last;
        } axes[] = {
            {"x", qRound(287 * scale), frame.left(), frame.width(), area.left(), area.right()},
            {"y", qRound(164 * scale), frame.top(), frame.height(), area.top(), area.bottom()},
        };
        for (const auto &[axis, designed, start, length, first, last] : axes) {
            const QByteArray where = QByteArray(whose) + ": " + axis + " at " +
                                     QByteArray::number(start) + " of " +
                                     QByteArray::number(first) + " to " + QByteArray::number(last);
            if (designed >= first && designed + length - 1 <= last) {
                QVERIFY2(qAbs(start - designed) <= 1,
                         where + ": the designed place fits and is kept");
            } else if (length <= last - first + 1) {
                const int gap = last - (start + length - 1);
                QVERIFY2(gap >= 0, where + ": the frame's far edge is on the screen");
                QVERIFY2(gap < scale + 1, where + ": moved just inside the far edge");
            } else {
                QVERIFY2(start >= first && start - first < scale + 1,
                         where + ": larger than the screen, kept from its start");
            }
        }
    };
#ifndef Q_OS_WIN
    inScreenPixels("Qt knows them",
                   platformWindow->geometry().marginsAdded(platformWindow->frameMargins()),
                   form->screen()->handle()->availableGeometry());
#else
    // Under Windows, as Windows has them: Qt's own measure of the frame can be wrong (under
    // Wine 8 it is narrower than the client area), and the window is placed by Windows' measure.
    const HWND window = HWND(form->winId());
    RECT outer;
    QVERIFY(GetWindowRect(window, &outer));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    QVERIFY(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT work = monitor.rcWork;
    inScreenPixels("Windows has them",
                   QRect(QPoint(outer.left, outer.top), QPoint(outer.right - 1, outer.bottom - 1)),
                   QRect(QPoint(work.left, work.top), QPoint(work.right - 1, work.bottom - 1)));
#endif
}

void tst_WindowScale::captionFitsItsPlace_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"Label1", "Label4", "Label13", "Label11", "Label2", "Label5", "Label10", "Label8",
          "Label3", "Label6", "Label7", "Label12", "Label9"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A caption is as wide as its text in the face it is drawn in, inside its panel's bevel, and
// clear of every other control and caption beside it.
void tst_WindowScale::captionFitsItsPlace()
{
    QFETCH(QString, name);

    auto *label = form->findChild<QLabel *>(name);
    QVERIFY2(label, qPrintable(name + " must exist"));
    const QFontMetricsF metrics(label->font());
    const QString text = label->text();
    // The advance the label lays its text out by: the ink of a last letter may reach a fraction
    // of a pixel past it, as that of "pts" does in the designed window.
    const qreal width = metrics.horizontalAdvance(text);
    QVERIFY2(
        width <= label->width(),
        qPrintable(
            QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(width).arg(label->width())));
    QVERIFY2(metrics.height() <= label->height(), qPrintable(text + " is cut at the bottom"));

    const QRect panelInside = label->parentWidget()->rect().adjusted(2, 2, -2, -2);
    QVERIFY2(panelInside.contains(label->geometry()), qPrintable(text + " runs out of its panel"));
    // The drawn text, not the label's box: a label is as tall as its line, which may reach
    // into the line of the control below it without a letter doing so.
    const QRect drawn(label->pos(), QSize(qCeil(width), label->height()));
    const auto siblings =
        label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *other : siblings) {
        if (other == label)
            continue;
        const auto *otherLabel = qobject_cast<const QLabel *>(other);
        const QRect otherDrawn =
            otherLabel
                ? QRect(
                      other->pos(),
                      QSize(
                          qCeil(QFontMetricsF(other->font()).horizontalAdvance(otherLabel->text())),
                          other->height()))
                : other->geometry();
        QVERIFY2(!drawn.intersects(otherDrawn),
                 qPrintable(QStringLiteral("\"%1\" overlaps %2").arg(text, other->objectName())));
    }
}

// The exit button's glyph and caption both fit inside the button's frame.
void tst_WindowScale::exitButtonShowsItsCaptionWhole()
{
    POND_FIND(QPushButton, button, *form, "BitBtn1");
    QCOMPARE(button->size(), QSize(75, 25));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString shown = QString(button->text()).remove(u'&');
    const qreal needed =
        button->iconSize().width() + 4 + QFontMetricsF(button->font()).horizontalAdvance(shown);
    QVERIFY2(needed <= contents.width(), qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                                        .arg(shown)
                                                        .arg(needed)
                                                        .arg(contents.width())));
}

POND_TEST_MAIN(tst_WindowScale)
#include "tst_WindowScale.moc"
