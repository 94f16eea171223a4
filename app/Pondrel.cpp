#include "CalculatorWindow.h"
#include "DesktopIdentity.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configureApplication();
    CalculatorWindow window;
    window.show();
    const int code = app.exec();
    // Qt's Wayland client (6.4) can hang as it takes its connection down: its display waits for
    // its event thread, which waits in turn for a read that never comes, and the program would
    // live on unseen after its window closed. The program keeps nothing, so on Wayland it ends
    // here.
    if (QGuiApplication::platformName() == QLatin1StringView("wayland")) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
