// The yardstick for start-up cost: a bare Qt Widgets window with a few stock controls and
// nothing else, started the way the calculator is.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(458, 146);
    new QLabel(QStringLiteral("Label:"), &window);
    auto *list = new QComboBox(&window);
    list->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    list->move(110, 6);
    (new QSpinBox(&window))->move(261, 6);
    (new QLineEdit(QStringLiteral("0"), &window))->move(362, 6);
    (new QPushButton(QStringLiteral("Exit"), &window))->move(190, 110);
    window.show();
    return app.exec();
}
