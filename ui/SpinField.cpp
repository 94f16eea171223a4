#include "SpinField.h"

#include "RepeatButton.h"
#include "SpinValue.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

SpinField::SpinField(int minimum, int maximum, int maxLength, QWidget *parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum),
      upButton_(makeButton(Qt::UpArrow, "upButton", tr("Больше"), +1)),
      downButton_(makeButton(Qt::DownArrow, "downButton", tr("Меньше"), -1))
{
    setMaxLength(maxLength);
    setTextMargins(0, 0, buttonBlockWidth + typingAreaGap, 0);
    setText(QString::number(minimum));
    connect(this, &QLineEdit::textChanged, this, &SpinField::announceValue);
}

RepeatButton *SpinField::makeButton(Qt::ArrowType arrow, const char *name,
                                    const QString &accessibleName, int steps)
{
    auto *button = new RepeatButton(repeatDelay, repeatInterval, this);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(accessibleName);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    connect(button, &QToolButton::pressed, this, [this] {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
    });
    connect(button, &QToolButton::clicked, this, [this, steps] { stepBy(steps); });
    return button;
}

int SpinField::value() const
{
    return spin::spinValue(text().toStdString(), minimum_);
}

void SpinField::setValue(long long value)
{
    const QString next = QString::number(std::clamp<long long>(value, minimum_, maximum_));
    if (next != text())
        setText(next);
}

void SpinField::setRepeatTiming(std::chrono::milliseconds delay, std::chrono::milliseconds interval)
{
    upButton_->setRepeatTiming(delay, interval);
    downButton_->setRepeatTiming(delay, interval);
}

void SpinField::stepBy(int steps)
{
    setValue(static_cast<long long>(value()) + steps);
}

void SpinField::announceValue()
{
    // Assistive technology hears every change of the value, however it was made; without it
    // listening nothing is built.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, value());
    QAccessible::updateAccessibility(&event);
}

void SpinField::clampIntoRange()
{
    // A text that denotes no integer already stands for the minimum and stays as typed.
    if (const auto parsed = spin::parseSpinText(text().toStdString())) {
        const int clamped = std::clamp(*parsed, minimum_, maximum_);
        if (clamped != *parsed)
            setText(QString::number(clamped));
    }
}

bool SpinField::acceptsTyped(const QKeyEvent &event) const
{
    // Shortcuts such as Ctrl+A or Ctrl+V are control keys, whatever text they carry.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & Qt::ControlModifier && !(modifiers & Qt::AltModifier))
        return true;
    // Editing keys carry control characters on some platforms: X11 sends Delete as U+007F
    // and Backspace as U+0008, while keys such as Home carry no text at all.
    const QString decimalPoint = QLocale().decimalPoint();
    const QString text = event.text();
    return std::all_of(text.cbegin(), text.cend(), [&](QChar c) {
        if (c == u'\r') // Enter
            return false;
        return c.category() == QChar::Other_Control || (c >= u'0' && c <= u'9') || c == u'+' ||
               c == u'-' || decimalPoint.contains(c);
    });
}

void SpinField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(+1);
        return;
    case Qt::Key_Down:
        stepBy(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        return;
    default:
        break;
    }
    if (!acceptsTyped(*event)) {
        QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only a move to another control of this window corrects the value; switching to another
    // application or closing the window leaves the text as the user left it.
    const QWidget *next = QApplication::focusWidget();
    if (next && next != this && next->window() == window())
        clampIntoRange();
}

void SpinField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const int left = width() - frame - buttonBlockWidth;
    const int inner = height() - 2 * frame;
    upButton_->setGeometry(left, frame, buttonBlockWidth, inner / 2);
    downButton_->setGeometry(left, frame + inner / 2, buttonBlockWidth, inner - inner / 2);
}
