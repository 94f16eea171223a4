#include "WindowLanguage.h"

#include "DesktopIdentity.h"
#include "WindowLanguages.h"

#include <QCoreApplication>
#include <QTranslator>

namespace
{

// The language subtag of a tag: "de" of "de-AT", "en" of "en_US".
QStringView languageCode(const QString &tag)
{
    qsizetype end = 0;
    while (end < tag.size() && tag[end].isLetter())
        ++end;
    return QStringView(tag).left(end);
}

// Installs the translator with the file's texts, in place of those it held; without a file it
// stays out.
void install(QTranslator *translator, const QString &file)
{
    QCoreApplication::removeTranslator(translator);
    if (!file.isEmpty() && translator->load(file))
        QCoreApplication::installTranslator(translator);
}

} // namespace

const QList<QLocale::Language> &windowLanguages()
{
    static const QList<QLocale::Language> languages = [] {
        QList<QLocale::Language> list;
        for (const char16_t *code : windowLanguageCodes)
            list.append(QLocale::codeToLanguage(QStringView(code)));
        return list;
    }();
    return languages;
}

QLocale::Language chooseWindowLanguage(const QStringList &uiLanguages)
{
    const QLocale::Language designed = windowLanguages().first();
    for (const QString &tag : uiLanguages) {
        // Only the C locale itself names no language: QLocale would read any tag it does not
        // know (a language without data in Qt) as C too.
        if (tag == u"C" || tag == u"POSIX")
            return designed;
        const QLocale::Language language = QLocale::codeToLanguage(languageCode(tag));
        if (windowLanguages().contains(language))
            return language;
    }
    // A desktop that names no language keeps the window as it was designed.
    return uiLanguages.isEmpty() ? designed : QLocale::English;
}

void useWindowLanguage(QLocale::Language language)
{
    static QTranslator *const window = new QTranslator(qApp);
    static QTranslator *const toolkit = new QTranslator(qApp);
    const QString code = QLocale::languageToCode(language);
    // The window's source texts are its Russian ones, compiled in (qt_add_translations); Qt's
    // are English, read from beside Qt, or from inside a Windows program. Reading qtbase_ru.qm
    // under the C locale adds some 65 000 instructions to the 60 million before the window is
    // mapped (bench/startup/instructions.sh, against the same window without translations).
    install(window, language == windowLanguages().first()
                        ? QString()
                        : QStringLiteral(":/i18n/pondrel_%1.qm").arg(code));
    install(toolkit, language == QLocale::English
                         ? QString()
                         : toolkitTranslationsPath() + QStringLiteral("/qtbase_%1.qm").arg(code));
}
