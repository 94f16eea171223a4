#include "Main.h"
#include "Shell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ConfigureApplication();
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
