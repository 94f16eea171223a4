#include "FixedSizeTitleBar.h"

#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QWindow>

namespace
{

// In the window's pixels.
constexpr qreal titleHeight = 28;
// Only a hairline: the window cannot be resized, so the frame needs no edges to grab.
constexpr qreal borderWidth = 1;
constexpr qreal buttonSize = 18;
constexpr qreal buttonSpacing = 6;

} // namespace

FixedSizeTitleBar::FixedSizeTitleBar() = default;

// The surface's pixels in one of the window's: the share of the window's device pixel ratio
// that QT_SCALE_FACTOR makes. The rest, the compositor's buffer scale, Qt applies to the whole
// surface itself.
qreal FixedSizeTitleBar::scale() const
{
    const QPlatformWindow *platformWindow = window()->handle();
    return platformWindow ? window()->devicePixelRatio() / platformWindow->devicePixelRatio() : 1;
}

// In the surface's pixels, whole ones, as Qt wants them; the border a hairline at least.
QMargins FixedSizeTitleBar::margins(MarginsType type) const
{
    if (type == ShadowsOnly)
        return {};
    const qreal factor = scale();
    const int border = qMax(1, qRound(borderWidth * factor));
    return {border, qRound(titleHeight * factor), border, border};
}

// The whole surface, the window with its title bar and border, in the surface's pixels.
QRectF FixedSizeTitleBar::surfaceRect() const
{
    return QRectF(QPointF(), QSizeF(window()->handle()->geometry().size().grownBy(margins())));
}

// The same in the window's pixels, in which the title bar is laid out.
QRectF FixedSizeTitleBar::frameRect() const
{
    return QRectF(QPointF(), surfaceRect().size() / scale());
}

// Close at the right end, minimise to its left, centred in the title's height.
QRectF FixedSizeTitleBar::buttonRect(Button button) const
{
    const int fromRight = button == Button::Close ? 1 : 2;
    const qreal left = frameRect().right() - borderWidth - fromRight * (buttonSize + buttonSpacing);
    return QRectF(left, (titleHeight - buttonSize) / 2, buttonSize, buttonSize);
}

FixedSizeTitleBar::Button FixedSizeTitleBar::buttonAt(const QPointF &point) const
{
    for (const Button button : {Button::Minimize, Button::Close}) {
        if (buttonRect(button).contains(point))
            return button;
    }
    return Button::None;
}

void FixedSizeTitleBar::press(Button button)
{
    if (button == Button::Close)
        QWindowSystemInterface::handleCloseEvent(window());
    else if (button == Button::Minimize)
        window()->setWindowState(Qt::WindowMinimized);
}

void FixedSizeTitleBar::setHovered(Button button)
{
    if (hovered == button)
        return;
    hovered = button;
    update();
}

bool FixedSizeTitleBar::handleMouse(QtWaylandClient::QWaylandInputDevice *inputDevice,
                                    const QPointF &local, const QPointF &, Qt::MouseButtons buttons,
                                    Qt::KeyboardModifiers)
{
    if (surfaceRect().marginsRemoved(margins()).contains(local)) {
        setHovered(Button::None);
        setMouseButtons(buttons);
        return false;
    }
    // The pointer comes in the surface's pixels.
    const QPointF point = local / scale();
    const Button under = buttonAt(point);
    setHovered(under);
    // A button acts when released over the button it was pressed on, as the desktop's do.
    if (isLeftClicked(buttons)) {
        pressed = under;
        if (under != Button::None)
            update();
        else if (point.y() < titleHeight)
            startMove(inputDevice, buttons);
    } else if (isLeftReleased(buttons)) {
        if (pressed != Button::None && pressed == under)
            press(under);
        pressed = Button::None;
        update();
    } else if (isRightClicked(buttons) && point.y() < titleHeight) {
        showWindowMenu(inputDevice);
    }
    setMouseButtons(buttons);
    return true;
}

bool FixedSizeTitleBar::handleTouch(QtWaylandClient::QWaylandInputDevice *, const QPointF &local,
                                    const QPointF &, QEventPoint::State state,
                                    Qt::KeyboardModifiers)
{
    if (surfaceRect().marginsRemoved(margins()).contains(local))
        return false;
    if (state == QEventPoint::Released)
        press(buttonAt(local / scale()));
    return true;
}

void FixedSizeTitleBar::paint(QPaintDevice *device)
{
    const QPalette palette = QGuiApplication::palette();
    // The platform window knows of a change of focus before the application does, and the title
    // bar is drawn again at that moment.
    const bool active = window()->handle() && window()->handle()->isActive();
    const qreal factor = scale();

    QPainter painter(device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The border in whole pixels of the surface, the bar's face within it.
    const QRectF surface = surfaceRect();
    const int border = margins().left();
    painter.fillRect(surface, palette.color(QPalette::Mid));
    painter.fillRect(surface.adjusted(border, border, -border, -border),
                     palette.color(QPalette::Window));
    // The rest over that face: the icon's transparent corners must not punch holes in the bar.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The icon at the size it is shown, not enlarged from the size it would have at 1x.
    const qreal iconSize = titleHeight - 6;
    window()->icon().paint(
        &painter,
        QRectF(QPointF(buttonSpacing, 3) * factor, QSizeF(iconSize, iconSize) * factor).toRect());

    // The rest in the window's pixels.
    painter.scale(factor, factor);
    const QRectF frame = frameRect();

    // The title, centred over the bar, shortened with an ellipsis before it meets a button.
    const QRectF titleArea(frame.left() + buttonSpacing + 2 * (buttonSize + buttonSpacing), 0,
                           frame.width() - 2 * (buttonSpacing + 2 * (buttonSize + buttonSpacing)),
                           titleHeight);
    QFont font = QGuiApplication::font();
    font.setBold(true);
    painter.setFont(font);
    const QColor text =
        palette.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    painter.drawText(
        titleArea, Qt::AlignCenter,
        QFontMetrics(font).elidedText(window()->title(), Qt::ElideRight, int(titleArea.width())));

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Button button : {Button::Minimize, Button::Close}) {
        const QRectF box = buttonRect(button);
        if (button == hovered || button == pressed) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(
                palette.color(button == pressed ? QPalette::Dark : QPalette::Midlight));
            painter.drawRoundedRect(box, 3, 3);
        }
        painter.setPen(QPen(text, 1.5));
        const QRectF glyph = box.adjusted(5, 5, -5, -5);
        if (button == Button::Close) {
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.bottomLeft(), glyph.topRight());
        } else {
            painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        }
    }
}
