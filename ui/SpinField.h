#pragma once

#include <QLineEdit>

#include <chrono>

class RepeatButton;

// A text field with a block of up/down buttons inside its right edge, stepping an integer
// through [minimum, maximum]. Unlike QSpinBox it keeps whatever integer is typed, even past
// the range, until the user moves on to another control of the window; a text that denotes
// no integer stands for the minimum. Every change of the text emits textChanged() once.
class SpinField : public QLineEdit
{
    Q_OBJECT

public:
    SpinField(int minimum, int maximum, int maxLength, QWidget *parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The integer the text denotes, or the minimum when it denotes none; not clamped.
    int value() const;
    // The one stepping rule of the field, for the arrow keys, the buttons and assistive
    // technology alike: the value clamped into the range and written back as plain decimal
    // text. An unchanged text is not rewritten, so nothing is notified.
    void setValue(long long value);
    void stepBy(int steps);
    // How a held arrow button repeats; the designed 400 ms and 100 ms unless changed.
    void setRepeatTiming(std::chrono::milliseconds delay, std::chrono::milliseconds interval);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int buttonBlockWidth = 15;
    static constexpr int typingAreaGap = 2;
    // A held button steps first after repeatDelay, then every repeatInterval.
    static constexpr std::chrono::milliseconds repeatDelay{400};
    static constexpr std::chrono::milliseconds repeatInterval{100};

    RepeatButton *makeButton(Qt::ArrowType arrow, const char *name, const QString &accessibleName,
                             int steps);
    bool acceptsTyped(const QKeyEvent &event) const;
    void clampIntoRange();
    void announceValue();

    const int minimum_;
    const int maximum_;
    RepeatButton *upButton_;
    RepeatButton *downButton_;

    // Reads where the caret is drawn, for the positions of single characters.
    friend class SpinFieldAccessible;
};
