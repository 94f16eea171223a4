// The floor: the least a Qt Widgets program with a list, a text field and a button costs to
// show its window. The calculator aims to cost barely more than this.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(458, 146);
    new QComboBox(&window);
    (new QLineEdit(&window))->move(0, 30);
    (new QPushButton(QStringLiteral("Exit"), &window))->move(0, 60);
    window.show();
    return app.exec();
}
