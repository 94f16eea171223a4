#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include <chrono>

// A button that clicks again and again while it is held: first after a delay, then at every
// interval, on a schedule its press sets. Dragging the pointer off only skips the clicks that
// fall while the button does not show pressed; coming back never moves the schedule, so the
// first repeat never comes before the delay and after it the pace holds. (QAbstractButton's
// own repeat starts the delay again whenever the button shows pressed anew.) Released over the
// button it clicks once more, as any button does.
class RepeatButton : public QToolButton
{
public:
    RepeatButton(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                 QWidget *parent);

    void setRepeatTiming(std::chrono::milliseconds delay, std::chrono::milliseconds interval);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void repeat();

    std::chrono::milliseconds delay_;
    std::chrono::milliseconds interval_;
    // A child of the button, named "repeatTimer": it ticks when the next repeat is due, which
    // is made only while the button shows pressed.
    QTimer timer_;
    QElapsedTimer sincePress_;
    // The time from the press at which the next repeat is due.
    std::chrono::milliseconds nextRepeat_{};
};
