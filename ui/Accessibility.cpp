#include "Accessibility.h"

#include "CalculatorWindow.h"
#include "ListAccessible.h"
#include "SpinField.h"
#include "SpinFieldAccessible.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace
{

// Qt asks once for each class the object is, most derived first; the object's type decides,
// so the roles follow the classes whatever they are called.
QAccessibleInterface *calculatorInterface(const QString &, QObject *object)
{
    if (auto *field = qobject_cast<SpinField *>(object))
        return new SpinFieldAccessible(field);
    if (auto *list = qobject_cast<QComboBox *>(object))
        return new ListAccessible(list);
    // A top-level QWidget is otherwise a plain client area, which AT-SPI calls a filler.
    if (auto *window = qobject_cast<CalculatorWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(calculatorInterface);
}
