#include "ListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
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

void *ListAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList ListAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
}

QString ListAccessible::localizedActionDescription(const QString &actionName) const
{
    // Qt's own words for the action, in Qt's own translation of them: the context is given as a
    // variable, so that they are not taken for one of the window's texts to translate.
    static const char *const toolkitContext = "QComboBox";
    if (actionName == showMenuAction() || actionName == pressAction())
        return QCoreApplication::translate(toolkitContext, "Open the combo box selection popup");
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

void ListAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int ListAccessible::selectionCount() const
{
    return 0;
}

void ListAccessible::addSelection(int, int) {}

void ListAccessible::removeSelection(int) {}

void ListAccessible::setSelection(int, int, int) {}

int ListAccessible::cursorPosition() const
{
    return 0;
}

void ListAccessible::setCursorPosition(int) {}

QString ListAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return list()->currentText().mid(startOffset, endOffset - startOffset);
}

int ListAccessible::characterCount() const
{
    return int(list()->currentText().size());
}

// The style draws the item cut short or in a narrower face where it is long: no character has a
// place of its own to report.
QRect ListAccessible::characterRect(int) const
{
    return {};
}

int ListAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void ListAccessible::scrollToSubstring(int, int) {}

QString ListAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
