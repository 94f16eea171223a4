// Qt's own texts follow the desktop's language: ctest runs this with LANG=ru_RU.UTF-8, and the
// context menu of a text field then reads in Russian, next to the window's Russian captions.

#include "CalculatorWindow.h"
#include "WindowTest.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

class tst_WindowLocale : public TWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }
    void contextMenuSpeaksTheDesktopLanguage_data();
    void contextMenuSpeaksTheDesktopLanguage();
};

// The Russian locale and Qt's Russian translation are part of the test's set-up (ctest's
// environment, dev.sh's packages): without them it would check nothing, so it fails rather
// than skips.
void tst_WindowLocale::initTestCase()
{
    QVERIFY2(QLocale::system().name().startsWith(QLatin1StringView("ru")),
             qPrintable("runs under LANG=ru_RU.UTF-8, not " + QLocale::system().name()));
    const QString translations = ToolkitTranslationsPath();
    QVERIFY2(QFile::exists(translations + QStringLiteral("/qtbase_ru.qm")),
             qPrintable("Qt's Russian translation (qt6-translations-l10n) is not installed in " +
                        translations));
}

void tst_WindowLocale::contextMenuSpeaksTheDesktopLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("progress field") << "seRank";
    QTest::newRow("count field") << "seGoods";
    QTest::newRow("a result") << "edDelta";
}

void tst_WindowLocale::contextMenuSpeaksTheDesktopLanguage()
{
    QFETCH(QString, name);

    auto *field = form->findChild<QLineEdit *>(name);
    QVERIFY2(field, qPrintable(name + " must exist"));

    // What a right click delivers; QTest's mouse events for widgets do not make one.
    const QPoint at(4, field->height() / 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &rightClick);
    QTRY_VERIFY2(qobject_cast<QMenu *>(QApplication::activePopupWidget()),
                 "no context menu opened");
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    menu->close();
    QVERIFY2(!items.isEmpty(), "no context menu opened");
    QVERIFY2(items.contains(QStringLiteral("Копировать")), qPrintable(items.join(", ")));
    QVERIFY2(items.contains(QStringLiteral("Выделить всё")), qPrintable(items.join(", ")));

    // The window's own captions stay as designed.
    auto *caption = form->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY2(caption, "Label1 must exist");
    QCOMPARE(caption->text(), QStringLiteral("Исходный рейтинг:"));
}

POND_TEST_MAIN(tst_WindowLocale)
#include "tst_WindowLocale.moc"
