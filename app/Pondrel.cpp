#include "CalculatorWindow.h"
#include "DesktopIdentity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ConfigureApplication();
    CalculatorWindow Form1;
    Form1.show();
    return app.exec();
}
