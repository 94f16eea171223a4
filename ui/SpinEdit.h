#pragma once

#include <QLineEdit>

class QToolButton;

// A text field with a block of up/down buttons inside its right edge, stepping an integer
// through [minimum, maximum]. Unlike QSpinBox it keeps whatever integer is typed, even past
// the range, until the user moves on to another control of the window; a text that denotes
// no integer stands for the minimum. Every change of the text emits textChanged() once.
class TSpinEdit : public QLineEdit
{
    Q_OBJECT

public:
    TSpinEdit(int minimum, int maximum, int maxLength, QWidget *parent = nullptr);

    // The integer the text denotes, or the minimum when it denotes none; not clamped.
    int value() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int ButtonBlockWidth = 15;
    static constexpr int TypingAreaGap = 2;
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    QToolButton *makeButton(Qt::ArrowType arrow, const char *name, int steps);
    bool acceptsTyped(const QKeyEvent &event) const;
    // Steps from the current value, clamped into the range; an unchanged text is not rewritten.
    void stepBy(int steps);
    void clampIntoRange();

    const int minimum_;
    const int maximum_;
    QToolButton *upButton_;
    QToolButton *downButton_;
};
