#include "CalculatorWindow.h"
#include "DesktopIdentity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ConfigureApplication();
    CalculatorWindow window;
    window.show();
    return app.exec();
}
