// The window speaks the desktop's language: ctest runs this suite under several locales, and
// POND_EXPECTED_LANGUAGE (ru, en or de) names the language each one must give. The title, every
// caption, what a screen reader hears, the exit button's accelerator and Qt's own context menu
// are all checked against texts written out here.

#include "CalculatorWindow.h"
#include "WindowLanguage.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace
{

// The language the entry expects the window to speak.
QString expectedLanguage()
{
    return qEnvironmentVariable("POND_EXPECTED_LANGUAGE");
}

// The codes of the languages the window speaks.
QStringList windowLanguageCodes()
{
    QStringList codes;
    for (const QLocale::Language language : windowLanguages())
        codes.append(QLocale::languageToCode(language));
    return codes;
}

} // namespace

class tst_WindowLocale : public WindowTest
{
    Q_OBJECT

    // Of a text written out in the three languages, the one the entry expects.
    static QString inLanguage(const char *ru, const char *en, const char *de)
    {
        const QString language = expectedLanguage();
        return QString::fromUtf8(language == u"en" ? en : language == u"de" ? de : ru);
    }

private slots:
    void initTestCase();
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void firstKnownLanguageWins_data();
    void firstKnownLanguageWins();
    void desktopLanguageIsChosen();
    void captionsSpeakTheLanguage_data();
    void captionsSpeakTheLanguage();
    void screenReaderHearsTheLanguage_data();
    void screenReaderHearsTheLanguage();
    void exitAcceleratorIsALetterOfTheCaption_data();
    void exitAcceleratorIsALetterOfTheCaption();
    void contextMenuSpeaksTheLanguage_data();
    void contextMenuSpeaksTheLanguage();
};

// Which language the entry expects, and Qt's translation for it, are part of the test's set-up
// (ctest's environment, dev.sh's packages): without them it would check nothing, so it fails
// rather than skips.
void tst_WindowLocale::initTestCase()
{
    QVERIFY2(!windowLanguages().contains(QLocale::AnyLanguage),
             qPrintable("a language the window speaks is unknown to Qt: " +
                        windowLanguageCodes().join(u',')));
    QVERIFY2(
        windowLanguageCodes().contains(expectedLanguage()),
        qPrintable("POND_EXPECTED_LANGUAGE must name one of " + windowLanguageCodes().join(u',')));
    qInfo("desktop languages: %s; expected: %s",
          qPrintable(QLocale::system().uiLanguages().join(u',')), qPrintable(expectedLanguage()));
    if (expectedLanguage() != u"en") {
        const QString file =
            toolkitTranslationsPath() + QStringLiteral("/qtbase_%1.qm").arg(expectedLanguage());
        QVERIFY2(QFile::exists(file),
                 qPrintable(file + " is missing: install qt6-translations-l10n"));
    }
}

// The lists QLocale::uiLanguages() gives, as Qt 6.4 read them from LANG and LANGUAGE on Linux.
void tst_WindowLocale::firstKnownLanguageWins_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QLocale::Language>("language");

    QTest::newRow("LANG=C.UTF-8: no preference, the designed window")
        << QStringList{"C"} << QLocale::Russian;
    QTest::newRow("nothing at all") << QStringList{} << QLocale::Russian;
    QTest::newRow("LANG=ru_RU.UTF-8")
        << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << QLocale::Russian;
    QTest::newRow("LANG=en_US.UTF-8")
        << QStringList{"en-US", "en-Latn-US", "en"} << QLocale::English;
    QTest::newRow("LANG=de_DE.UTF-8")
        << QStringList{"de-DE", "de-Latn-DE", "de"} << QLocale::German;
    QTest::newRow("LANG=de_AT.UTF-8: no bare language in the list")
        << QStringList{"de-AT", "de-Latn-AT"} << QLocale::German;
    QTest::newRow("LANG=fr_FR.UTF-8: English, not Russian")
        << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << QLocale::English;
    QTest::newRow("LANGUAGE=de:en under LANG=en_US.UTF-8")
        << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << QLocale::German;
    QTest::newRow("LANGUAGE=fr:de: the first language the window speaks")
        << QStringList{"fr", "fr-Latn-FR", "fr-FR", "de", "de-Latn-DE", "de-DE"} << QLocale::German;
    QTest::newRow("LANGUAGE=uk:ru")
        << QStringList{"uk", "uk-UA", "ru", "ru-RU"} << QLocale::Russian;
    QTest::newRow("a language Qt has no data for: English, not the C locale")
        << QStringList{"tlh", "xx-YY"} << QLocale::English;
    QTest::newRow("Windows: English (UK) display language")
        << QStringList{"en-GB"} << QLocale::English;
}

void tst_WindowLocale::firstKnownLanguageWins()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QLocale::Language, language);
    QCOMPARE(chooseWindowLanguage(uiLanguages), language);
}

void tst_WindowLocale::desktopLanguageIsChosen()
{
    const QLocale::Language chosen = chooseWindowLanguage(QLocale::system().uiLanguages());
    QCOMPARE(QLocale::languageToCode(chosen), expectedLanguage());
}

void tst_WindowLocale::captionsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, const char *ru, const char *en, const char *de) {
        QTest::newRow(name) << QString::fromLatin1(name) << inLanguage(ru, en, de);
    };
    row("Form1", "Торговый рейтинг", "Trade Rating", "Handelsrang");
    row("Label1", "Исходный рейтинг:", "Current rating:", "Aktueller Rang:");
    row("Label2", "Товар:", "Ware:", "Ware:");
    row("Label3", "Раса:", "Race:", "Rasse:");
    row("Label5", "шт.", "units", "Stk.");
    row("Label6", "Итоговый рейтинг:", "New rating:", "Neuer Rang:");
    row("Label11", "pts", "pts", "Pkt.");
    row("Label8", "pts", "pts", "Pkt.");
    row("Label9", "pts", "pts", "Pkt.");
    row("Label4", "%", "%", "%");
    row("Label13", "=", "=", "=");
    row("Label10", "+", "+", "+");
    row("BitBtn1", "В&ыход", "E&xit", "&Beenden");
}

void tst_WindowLocale::captionsSpeakTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // The title is drawn by the desktop; every other caption by Qt, in the widget's font, which
    // must hold each letter: a font that lacks them draws boxes.
    QWidget *drawn = nullptr;
    if (name == u"Form1") {
        QCOMPARE(form->windowTitle(), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name), text);
    } else if (auto *label = form->findChild<QLabel *>(name)) {
        QCOMPARE(label->text(), text);
        drawn = label;
    } else {
        POND_FIND(QPushButton, button, *form, "BitBtn1");
        QCOMPARE(button->text(), text);
        drawn = button;
    }
    if (drawn) {
        const QFontMetrics metrics(drawn->font());
        for (const QChar letter : text) {
            QVERIFY2(metrics.inFont(letter),
                     qPrintable(QStringLiteral("%1 is not in the caption's font %2")
                                    .arg(letter, drawn->font().family())));
        }
    }
}

void tst_WindowLocale::screenReaderHearsTheLanguage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const auto row = [](const char *path, const char *ru, const char *en, const char *de,
                        const char *ruDescription, const char *enDescription,
                        const char *deDescription) {
        QTest::newRow(path) << QString::fromLatin1(path) << inLanguage(ru, en, de)
                            << inLanguage(ruDescription, enDescription, deDescription);
    };
    row("cbRank", "Исходный ранг", "Current rank", "Aktueller Rang", "Ранг до продажи",
        "Rank before the sale", "Rang vor dem Verkauf");
    row("seRank", "Прогресс, %", "Progress (%)", "Fortschritt in %",
        "Прогресс внутри исходного ранга", "Progress within the current rank",
        "Fortschritt im aktuellen Rang");
    row("cbGoods", "Товар", "Ware", "Ware", "Продаваемый товар", "Ware to sell",
        "Zu verkaufende Ware");
    row("seGoods", "Количество, шт.", "Units", "Stückzahl", "Число продаваемых единиц",
        "Number of units to sell", "Zu verkaufende Stückzahl");
    row("cbRace", "Раса", "Race", "Rasse", "Раса покупателя", "Buyer’s race", "Rasse des Käufers");
    row("edOldRating", "Исходный рейтинг, очки", "Current rating (points)", "Aktuelle Punkte",
        "Рейтинг до продажи", "Rating before the sale", "Punkte vor dem Verkauf");
    row("edDelta", "Прибавка, очки", "Points gained", "Punktezuwachs", "Очки за эту продажу",
        "Points this sale earns", "Punkte für diesen Verkauf");
    // Its description is the hint: nobody rewards the 1MW Shield the window starts with.
    row("edNewRank", "Итоговый ранг", "New rank", "Neuer Rang", "Эта продажа не даёт рейтинга",
        "This sale earns no points", "Dieser Verkauf bringt keine Punkte");
    row("edNewProc", "Итоговый прогресс, %", "New progress (%)", "Neuer Fortschritt in %",
        "Прогресс внутри итогового ранга", "Progress within the new rank",
        "Fortschritt im neuen Rang");
    row("edNewRating", "Итоговый рейтинг, очки", "New rating (points)", "Neue Punkte",
        "Рейтинг после продажи", "Rating after the sale", "Punkte nach dem Verkauf");
    row("seRank/upButton", "Больше", "Increase", "Erhöhen", "", "", "");
    row("seRank/downButton", "Меньше", "Decrease", "Verringern", "", "", "");
    row("seGoods/upButton", "Больше", "Increase", "Erhöhen", "", "", "");
    row("seGoods/downButton", "Меньше", "Decrease", "Verringern", "", "", "");
    row("BitBtn1", "Выход", "Exit", "Beenden", "", "", "");
}

void tst_WindowLocale::screenReaderHearsTheLanguage()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QWidget *control = form.get();
    for (const QString &step : path.split(u'/')) {
        control = control->findChild<QWidget *>(step);
        QVERIFY2(control, qPrintable(path + " must exist"));
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    // The name the window gives the control (how the bridge hands a list's name on is the
    // accessibility suites' matter); the button's is its caption.
    QCOMPARE(control->accessibleName().isEmpty() ? accessible->text(QAccessible::Name)
                                                 : control->accessibleName(),
             name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Alt and the underlined letter press the exit button, with Shift held or not, as X11 delivers
// the key: the upper-case key, the text in the case it types.
void tst_WindowLocale::exitAcceleratorIsALetterOfTheCaption_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const QString language = expectedLanguage();
    const int key = language == u"en" ? Qt::Key_X : language == u"de" ? Qt::Key_B : 0x042B;
    const QString letter = inLanguage("ы", "x", "b");
    QTest::newRow("Alt") << key << letter << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt+Shift") << key << letter.toUpper() << (Qt::AltModifier | Qt::ShiftModifier);
}

void tst_WindowLocale::exitAcceleratorIsALetterOfTheCaption()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QTest::sendKeyEvent(QTest::Click, cbRank, Qt::Key(key), text, modifiers);
    QTRY_VERIFY(!form->isVisible());
}

void tst_WindowLocale::contextMenuSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("progress field") << "seRank";
    QTest::newRow("count field") << "seGoods";
    QTest::newRow("a result") << "edDelta";
}

void tst_WindowLocale::contextMenuSpeaksTheLanguage()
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
    QVERIFY2(items.contains(inLanguage("Копировать", "Copy", "Kopieren")),
             qPrintable(items.join(", ")));
    QVERIFY2(items.contains(inLanguage("Выделить всё", "Select All", "Alles auswählen")),
             qPrintable(items.join(", ")));
}

POND_TEST_MAIN(tst_WindowLocale)
#include "tst_WindowLocale.moc"
