// A caption the translations do not have yet: the check must refuse to pass them.
#include <QCoreApplication>

QString newCaption()
{
    return QCoreApplication::translate("CalculatorWindow", "Новая подпись");
}
