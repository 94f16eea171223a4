#include "WindowLanguage.h"

#include "DesktopIdentity.h"

#include <QCoreApplication>
#include <QTranslator>

QLocale::Language ChooseWindowLanguage(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        switch (const QLocale::Language language = QLocale(tag).language()) {
        // A desktop that names no language keeps the window as it was designed.
        case QLocale::C:
        case QLocale::Russian:
            return QLocale::Russian;
        case QLocale::German:
        case QLocale::English:
            return language;
        default:
            break;
        }
    }
    return uiLanguages.isEmpty() ? QLocale::Russian : QLocale::English;
}

namespace
{

// Installs the translator with the file's texts, in place of those it held; without a file it
// stays out.
void install(QTranslator *translator, const QString &file)
{
    QCoreApplication::removeTranslator(translator);
    if (!file.isEmpty() && translator->load(file))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void UseWindowLanguage(QLocale::Language language)
{
    static QTranslator *const window = new QTranslator(qApp);
    static QTranslator *const toolkit = new QTranslator(qApp);
    const QString code = QLocale::languageToCode(language);
    // The window's source texts are its Russian ones, compiled in (qt_add_translations); Qt's
    // are English, read from beside Qt, or from inside a Windows program.
    install(window, language == QLocale::Russian
                        ? QString()
                        : QStringLiteral(":/i18n/pondrel_%1.qm").arg(code));
    install(toolkit, language == QLocale::English
                         ? QString()
                         : ToolkitTranslationsPath() + QStringLiteral("/qtbase_%1.qm").arg(code));
}
