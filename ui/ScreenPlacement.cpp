#include "ScreenPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <cmath>

namespace
{

// The start of a span of the given length moved the least to lie within [first, last], or at
// first when it is longer.
int shiftedInside(int start, int length, int first, int last)
{
    return std::max(std::min(start, last + 1 - length), first);
}

} // namespace

void KeepOnScreen(QWidget *window, const QPoint &position)
{
    QWindow *const handle = window->windowHandle();
    const QScreen *const screen = window->screen();
    const QPlatformWindow *const platformWindow = handle ? handle->handle() : nullptr;
    if (!platformWindow || !screen)
        return;
    // The frame and the area are compared in the screen's own pixels, as the platform knows
    // them. In the scaled pixels of 150 % or 200 % both are rounded, margins and all, and a frame
    // whose scaled edge lies inside could stand out past the screen's edge by a pixel or more.
    const qreal scale = handle->devicePixelRatio() / platformWindow->devicePixelRatio();
    const QPoint scaledOrigin = screen->geometry().topLeft();
    const QPoint nativeOrigin = screen->handle()->geometry().topLeft();
    const QMargins margins = platformWindow->frameMargins();
    const QRect frame((QPointF(position - scaledOrigin) * scale).toPoint() + nativeOrigin,
                      platformWindow->geometry().size().grownBy(margins));
    const QRect available = screen->handle()->availableGeometry();
    const QPoint corner(
        shiftedInside(frame.left(), frame.width(), available.left(), available.right()),
        shiftedInside(frame.top(), frame.height(), available.top(), available.bottom()));
    if (corner == frame.topLeft())
        return;
    // The client area's place in scaled pixels, where Qt takes it (QWidget::move would pass the
    // frame through its rounded margins), rounded towards the inside of the area: down where the
    // frame moved back from the far edge, up where it moved forward to the near one.
    const auto scaled = [scale](int nativeFrame, int from, int margin, int nativeStart,
                                int scaledStart) {
        const qreal value = (nativeFrame + margin - nativeStart) / scale + scaledStart;
        return int(nativeFrame < from   ? std::floor(value)
                   : nativeFrame > from ? std::ceil(value)
                                        : std::round(value));
    };
    window->setGeometry(QRect(
        QPoint(scaled(corner.x(), frame.x(), margins.left(), nativeOrigin.x(), scaledOrigin.x()),
               scaled(corner.y(), frame.y(), margins.top(), nativeOrigin.y(), scaledOrigin.y())),
        window->size()));
}
