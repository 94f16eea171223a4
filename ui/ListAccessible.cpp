#include "ListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>

ListAccessible::ListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox *ListAccessible::list() const
{
    return static_cast<QComboBox *>(widget());
}

// The lists are never editable: their one child is the list that opens.
int ListAccessible::childCount() const
{
    return list()->view() ? 1 : 0;
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    if (index != 0 || !list()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(list()->view());
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

QAccessibleInterface *ListAccessible::childAt(int, int) const
{
    return nullptr;
}

QString ListAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return list()->currentText();
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view() && list()->view()->isVisible();
    return state;
}

QStringList ListAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
}

QString ListAccessible::localizedActionDescription(const QString &actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return QAccessibleWidget::localizedActionDescription(actionName);
}

void ListAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (list()->view() && list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}
