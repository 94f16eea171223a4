#include "ScreenPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
    const QWindow *handle = window->windowHandle();
    const QScreen *screen = window->screen();
    if (!handle || !screen)
        return;
    // Until the window is first shown Qt has not yet applied the frame to its geometry.
    const QRect frame(position, window->size().grownBy(handle->frameMargins()));
    const QRect available = screen->availableGeometry();
    const QPoint corner(
        shiftedInside(frame.left(), frame.width(), available.left(), available.right()),
        shiftedInside(frame.top(), frame.height(), available.top(), available.bottom()));
    if (corner != frame.topLeft())
        window->move(corner); // a window's position is its frame's
}
