// Every rank name shows in full, in the list and in the resulting rank, at the scale the test
// runs at: ctest runs it at 100 %, 125 %, 150 % and 200 % through QT_SCALE_FACTOR. A name is
// measured in the face it is actually drawn in, against the room the style leaves for it.
// Under Wine, which passes no QT_ variable to a Windows program, the screen's resolution sets
// the scale, as Windows' display scaling does, and POND_EXPECTED_SCALE names it.

#include "CalculatorStyle.h"
#include "CalculatorWindow.h"
#include "RatingTables.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

using user::pick;

namespace
{

QString expectedScale()
{
    return qEnvironmentVariable("POND_EXPECTED_SCALE",
                                qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
}

} // namespace

class tst_WindowScale : public TWindowTest
{
    Q_OBJECT

    static void rankRows()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        for (int i = 0; i < int(std::size(rating::RankNames)); ++i) {
            const auto name = rating::RankNames[std::size_t(i)];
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
};

void tst_WindowScale::initTestCase()
{
    qInfo("scale %s", qPrintable(expectedScale()));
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
        CalculatorStyle::FitText(cbRank->font(), name, room.width());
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
        CalculatorStyle::FitText(cbRank->font(), cbRank->currentText(), room.width()).text;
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
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    qInfo("frame %d,%d %dx%d in %d,%d %dx%d", frame.x(), frame.y(), frame.width(), frame.height(),
          available.x(), available.y(), available.width(), available.height());
    QCOMPARE(form->size(), QSize(458, 146));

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
            QVERIFY2(start == last + 1 - length, where + ": moved just inside the far edge");
        else
            QVERIFY2(start == first, where + ": larger than the screen, kept from its start");
    }
}

POND_TEST_MAIN(tst_WindowScale)
#include "tst_WindowScale.moc"
