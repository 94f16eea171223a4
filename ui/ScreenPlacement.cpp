#include "ScreenPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace
{

// The start of a span of the given length moved the least to lie within [first, last], or at
// first when it is longer.
int shiftedInside(int start, int length, int first, int last)
{
    return std::max(std::min(start, last + 1 - length), first);
}

} // namespace

void keepOnScreen(QWidget *window, const QPoint &position)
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

bool keepFrameOnScreen(QWidget *window, const void *message, const QPoint &position)
{
#ifdef Q_OS_WIN
    const MSG *const shown = static_cast<const MSG *>(message);
    if (shown->message != WM_SHOWWINDOW || !shown->wParam)
        return false;
    const HWND handle = shown->hwnd;
    RECT frame;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const QScreen *const screen = window->screen();
    if (!screen || !GetWindowRect(handle, &frame) ||
        !GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor))
        return true;
    // The position in the screen's own pixels, as Windows counts them.
    const qreal scale = window->devicePixelRatioF();
    const QPoint start = (QPointF(position - screen->geometry().topLeft()) * scale).toPoint() +
                         QPoint(monitor.rcMonitor.left, monitor.rcMonitor.top);
    const RECT &area = monitor.rcWork;
    const int left = shiftedInside(start.x(), frame.right - frame.left, area.left, area.right - 1);
    const int top = shiftedInside(start.y(), frame.bottom - frame.top, area.top, area.bottom - 1);
    if (left != frame.left || top != frame.top)
        SetWindowPos(handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
#else
    Q_UNUSED(window);
    Q_UNUSED(message);
    Q_UNUSED(position);
#endif
    return true;
}
