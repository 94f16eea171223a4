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
    if (isDown()) {
        sincePress_.start();
        nextRepeat_ = delay_;
        timer_.start(delay_);
    }
}

void RepeatButton::mouseReleaseEvent(QMouseEvent *event)
{
    timer_.stop();
    QToolButton::mouseReleaseEvent(event);
}

void RepeatButton::repeat()
{
    // Windows' timers count whole milliseconds and were seen to fire one early (399 ms after
    // the press): a tick before its time waits out the rest.
    const std::chrono::milliseconds sincePress(sincePress_.elapsed());
    if (sincePress < nextRepeat_) {
        timer_.start(nextRepeat_ - sincePress);
        return;
    }
    nextRepeat_ = sincePress + interval_;
    timer_.start(interval_);
    if (isDown())
        emit clicked();
}
