#include "BevelPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

void BevelPanel::paintEvent(QPaintEvent *event)
{
    // The bevels are all the panel draws; repainting a control inside it leaves them as they
    // are, and skipping them saves a good part of a keystroke's repaint.
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    if (inside.contains(event->region().boundingRect()))
        return;
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), true, 1);
}
