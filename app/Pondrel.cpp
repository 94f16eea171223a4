#include "CalculatorWindow.h"
#include "DesktopIdentity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configureApplication();
    CalculatorWindow window;
    window.show();
    return app.exec();
}
