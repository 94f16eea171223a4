#include "RepeatButton.h"

RepeatButton::RepeatButton(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                           QWidget *parent)
    : QToolButton(parent), delay_(delay), interval_(interval), timer_(this)
{
    // Found by this name by whoever needs to know when a repeat is due (the tests).
    timer_.setObjectName(QStringLiteral("repeatTimer"));
    // A coarse timer may fire up to 5 % early; the delay is a promise to the user.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RepeatButton::repeat);
}

void RepeatButton::setRepeatTiming(std::chrono::milliseconds delay,
                                   std::chrono::milliseconds interval)
{
    delay_ = delay;
    interval_ = interval;
}

void RepeatButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (isDown())
        timer_.start(delay_);
}

void RepeatButton::mouseReleaseEvent(QMouseEvent *event)
{
    timer_.stop();
    QToolButton::mouseReleaseEvent(event);
}

void RepeatButton::repeat()
{
    if (timer_.intervalAsDuration() != interval_)
        timer_.start(interval_);
    if (isDown())
        emit clicked();
}
