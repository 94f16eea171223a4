#include "Accessibility.h"

#include "SpinEdit.h"
#include "SpinEditAccessible.h"

#include <QAccessibleWidget>

namespace
{

QAccessibleInterface *calculatorInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("TSpinEdit"))
        return new TSpinEditAccessible(static_cast<TSpinEdit *>(object));
    // A top-level QWidget is otherwise a plain client area, which AT-SPI calls a filler.
    if (className == QLatin1StringView("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(calculatorInterface);
}
