#pragma once

class QPoint;
class QWidget;

// Moves a window about to be shown, placed with its frame's top-left corner at the given position
// (as QWidget::move places a window), just far enough that its frame lies within the available
// area of its screen, and leaves it where it is when it already does. A frame larger than the
// area keeps its top-left corner, with the title bar, inside. Call once its native window
// exists, from its first show event: only then does the platform know the frame (where a
// window manager draws it, it keeps the frame on the screen itself).
void keepOnScreen(QWidget *window, const QPoint &position);

// Where the platform is Windows, and the native message is the one Windows sends as it is about to
// show the window for the first time, moves the window just far enough that its frame, as
// Windows itself measures it, lies within the work area of its monitor, starting from the
// frame's top-left corner at the given position in the window's scaled pixels; returns whether it
// was that message. Elsewhere returns true at once.
bool keepFrameOnScreen(QWidget *window, const void *message, const QPoint &position);
