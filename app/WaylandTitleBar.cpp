#include "WaylandTitleBar.h"

#include <QDir>
#include <QGuiApplication>

void useOwnWaylandTitleBar()
{
#ifdef PONDREL_PLUGINS_FROM_PROGRAM
    if (QGuiApplication::platformName() != QLatin1StringView("wayland"))
        return;
    // The title bar is built on Qt's private interface, so it is loaded only into the Qt
    // version it was built with; any other keeps Qt's own.
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return;
    const QString plugins = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral(PONDREL_PLUGINS_FROM_PROGRAM));
    if (!QDir(plugins).exists(QStringLiteral("wayland-decoration-client")))
        return;
    QCoreApplication::addLibraryPath(plugins);
    // A title bar the user chose for every program stays theirs.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        qputenv("QT_WAYLAND_DECORATION", "pondrel");
#endif
}
