#include "Shell.h"

#include "Accessibility.h"
#include "CalculatorStyle.h"
#include "DesignedFont.h"
#include "PngResource.h"
#include "Version.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// Qt's own texts (the text fields' context menu, the accessible action names) in the
// language of the desktop. Its strings are English, so an English or C locale opens no file.
void loadToolkitTranslation()
{
    const QLocale locale = QLocale::system();
    const QStringList languages = locale.uiLanguages();
    if (locale.language() == QLocale::C || languages.isEmpty() ||
        languages.first() == QLatin1StringView("C") ||
        QLocale(languages.first()).language() == QLocale::English)
        return;
    auto *translator = new QTranslator(qApp);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         ToolkitTranslationsPath()))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString ToolkitTranslationsPath()
{
    const QString inside = QStringLiteral(":/translations");
    return QDir(inside).exists() ? inside : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void ConfigureApplication()
{
    // The name the desktop shows for the running program (the X11 WM_CLASS). It is not set as
    // the application display name, which Qt would append to the window's own title.
    QApplication::setApplicationName(QStringLiteral(PONDREL_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(PONDREL_VERSION));
    // Lets Wayland desktops tie the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDREL_COMMAND));
    // The window is laid out to the pixel; a style chosen by the desktop could crowd it.
    QApplication::setStyle(new TCalculatorStyle);
    QApplication::setFont(designedFont());
    QApplication::setWindowIcon(QIcon(pngResource(QStringLiteral(":/Pondrel.png"))));
    loadToolkitTranslation();
    InstallAccessibleInterfaces();
}
