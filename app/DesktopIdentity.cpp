#include "DesktopIdentity.h"

#include "Accessibility.h"
#include "CalculatorStyle.h"
#include "DesignedFont.h"
#include "PngResource.h"
#include "Version.h"
#include "WaylandTitleBar.h"
#include "WindowLanguage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

QString toolkitTranslationsPath()
{
    const QString inside = QStringLiteral(":/translations");
    return QDir(inside).exists() ? inside : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

namespace
{

// Every size of the icon the program carries (one on Linux, six on Windows), each read as the
// PNG it is.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir images(QStringLiteral(":/icon"));
    for (const QString &name : images.entryList(QDir::Files))
        icon.addPixmap(pngResource(images.filePath(name)));
    return icon;
}

} // namespace

void configureApplication()
{
    // The name the desktop shows for the running program (the X11 WM_CLASS). It is not set as
    // the application display name, which Qt would append to the window's own title.
    QApplication::setApplicationName(QStringLiteral(PONDREL_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(PONDREL_VERSION));
    // Lets Wayland desktops tie the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDREL_COMMAND));
    // The window is laid out to the pixel; a style chosen by the desktop could crowd it.
    QApplication::setStyle(new CalculatorStyle);
    QApplication::setFont(designedFont());
    QApplication::setWindowIcon(applicationIcon());
    useWindowLanguage(chooseWindowLanguage(QLocale::system().uiLanguages()));
    installAccessibleInterfaces();
    useOwnWaylandTitleBar();
}
