#include "RepeatButton.h"

TRepeatButton::TRepeatButton(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                             QWidget *parent)
    : QToolButton(parent), delay_(delay), interval_(interval)
{
    // A coarse timer may fire up to 5 % early; the delay is a promise to the user.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TRepeatButton::repeat);
}

void TRepeatButton::setRepeatTiming(std::chrono::milliseconds delay,
                                    std::chrono::milliseconds interval)
{
    delay_ = delay;
    interval_ = interval;
}

void TRepeatButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (isDown())
        timer_.start(delay_);
}

void TRepeatButton::mouseReleaseEvent(QMouseEvent *event)
{
    timer_.stop();
    QToolButton::mouseReleaseEvent(event);
}

void TRepeatButton::repeat()
{
    if (timer_.intervalAsDuration() != interval_)
        timer_.start(interval_);
    if (isDown())
        emit clicked();
}
