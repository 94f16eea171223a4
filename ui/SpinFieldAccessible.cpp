#include "SpinFieldAccessible.h"

#include "SpinField.h"

#include <QFontMetrics>
#include <QKeySequence>

#include <algorithm>
#include <cmath>

SpinFieldAccessible::SpinFieldAccessible(SpinField *field)
    : QAccessibleWidget(field, QAccessible::SpinBox)
{
    // No controlling signal is registered: the field's textChanged() reaches the window's
    // handler, and a "controller for" relation to the whole window would tell a listener
    // nothing. The caption beside the field still labels it.
}

SpinField *SpinFieldAccessible::field() const
{
    return static_cast<SpinField *>(widget());
}

QAccessible::State SpinFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString SpinFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(t);
}

void *SpinFieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    switch (t) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

QStringList SpinFieldAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (field()->isEnabled())
        names << increaseAction() << decreaseAction();
    return names;
}

void SpinFieldAccessible::doAction(const QString &actionName)
{
    if (!field()->isEnabled())
        return;
    if (actionName == increaseAction())
        field()->stepBy(+1);
    else if (actionName == decreaseAction())
        field()->stepBy(-1);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList SpinFieldAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == increaseAction())
        return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
    if (actionName == decreaseAction())
        return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant SpinFieldAccessible::currentValue() const
{
    return field()->value();
}

void SpinFieldAccessible::setCurrentValue(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber && !std::isnan(number) && field()->isEnabled())
        field()->setValue(std::llround(std::clamp(number, -1e18, 1e18)));
}

QVariant SpinFieldAccessible::maximumValue() const
{
    return field()->maximum();
}

QVariant SpinFieldAccessible::minimumValue() const
{
    return field()->minimum();
}

QVariant SpinFieldAccessible::minimumStepSize() const
{
    return 1;
}

void SpinFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int SpinFieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void SpinFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void SpinFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void SpinFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int SpinFieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void SpinFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString SpinFieldAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int SpinFieldAccessible::characterCount() const
{
    return int(field()->text().size());
}

QRect SpinFieldAccessible::characterRect(int offset) const
{
    // Measured from the caret, which the field places wherever it has scrolled its text.
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->cursorRect();
    const int caretX = caret.center().x();
    const int left = caretX + metrics.horizontalAdvance(text.left(offset)) -
                     metrics.horizontalAdvance(text.left(field()->cursorPosition()));
    const QRect local(left, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                      caret.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int SpinFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void SpinFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString SpinFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
