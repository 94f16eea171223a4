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

constexpr int titleHeight = 28;
// Only a hairline: the window cannot be resized, so the frame needs no edges to grab.
constexpr int borderWidth = 1;
constexpr qreal buttonSize = 18;
constexpr qreal buttonSpacing = 6;

} // namespace

FixedSizeTitleBar::FixedSizeTitleBar() = default;

QMargins FixedSizeTitleBar::margins(MarginsType type) const
{
    if (type == ShadowsOnly)
        return {};
    return {borderWidth, titleHeight, borderWidth, borderWidth};
}

QRectF FixedSizeTitleBar::frameRect() const
{
    return QRectF(QPointF(), QSizeF(window()->size().grownBy(margins())));
}

// Close at the right end, minimise to its left, centred in the title's height.
QRectF FixedSizeTitleBar::buttonRect(Button button) const
{
    const int fromRight = button == Button::Close ? 1 : 2;
    const qreal left = frameRect().right() - borderWidth - fromRight * (buttonSize + buttonSpacing);
    return QRectF(left, (titleHeight - buttonSize) / 2, buttonSize, buttonSize);
}

FixedSizeTitleBar::Button FixedSizeTitleBar::buttonAt(const QPointF &local) const
{
    for (const Button button : {Button::Minimize, Button::Close}) {
        if (buttonRect(button).contains(local))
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
    if (frameRect().marginsRemoved(margins()).contains(local)) {
        setHovered(Button::None);
        setMouseButtons(buttons);
        return false;
    }
    const Button under = buttonAt(local);
    setHovered(under);
    // A button acts when released over the button it was pressed on, as the desktop's do.
    if (isLeftClicked(buttons)) {
        pressed = under;
        if (under != Button::None)
            update();
        else if (local.y() < titleHeight)
            startMove(inputDevice, buttons);
    } else if (isLeftReleased(buttons)) {
        if (pressed != Button::None && pressed == under)
            press(under);
        pressed = Button::None;
        update();
    } else if (isRightClicked(buttons) && local.y() < titleHeight) {
        showWindowMenu(inputDevice);
    }
    setMouseButtons(buttons);
    return true;
}

bool FixedSizeTitleBar::handleTouch(QtWaylandClient::QWaylandInputDevice *, const QPointF &local,
                                    const QPointF &, QEventPoint::State state,
                                    Qt::KeyboardModifiers)
{
    if (frameRect().marginsRemoved(margins()).contains(local))
        return false;
    if (state == QEventPoint::Released)
        press(buttonAt(local));
    return true;
}

void FixedSizeTitleBar::paint(QPaintDevice *device)
{
    const QPalette palette = QGuiApplication::palette();
    // The platform window knows of a change of focus before the application does, and the title
    // bar is drawn again at that moment.
    const bool active = window()->handle() && window()->handle()->isActive();
    const QRectF frame = frameRect();

    QPainter painter(device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(frame, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const qreal iconSize = titleHeight - 6;
    window()->icon().paint(&painter, QRectF(buttonSpacing, 3, iconSize, iconSize).toRect());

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
