#include "Shell.h"

#include "CalculatorStyle.h"
#include "DesignedFont.h"
#include "PngResource.h"

#include <QApplication>
#include <QIcon>

void ConfigureApplication()
{
    // The name the desktop shows for the running program (the X11 WM_CLASS). It is not set as
    // the application display name, which Qt would append to the window's own title.
    QApplication::setApplicationName(QStringLiteral("Pondrel v1.02"));
    QApplication::setApplicationVersion(QStringLiteral(PONDREL_VERSION));
    // Lets Wayland desktops tie the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pondrel"));
    // The window is laid out to the pixel; a style chosen by the desktop could crowd it.
    QApplication::setStyle(new TCalculatorStyle);
    QApplication::setFont(designedFont());
    QApplication::setWindowIcon(QIcon(pngResource(QStringLiteral(":/Pondrel.png"))));
}
