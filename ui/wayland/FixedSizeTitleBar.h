#pragma once

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

#include <QRectF>

// The title bar Qt draws around the window on Wayland, where the window draws its own frame.
// Qt's own offers maximise and resize even to a window of fixed size; this one offers only
// what the calculator can do: move, minimise and close.
//
// Qt hands it the surface's pixels (the window's own times QT_SCALE_FACTOR) to draw on and to
// report the pointer in; it lays itself out in the window's pixels, scaled as the window is.
class FixedSizeTitleBar : public QtWaylandClient::QWaylandAbstractDecoration
{
public:
    FixedSizeTitleBar();

    QMargins margins(MarginsType type = Full) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local,
                     const QPointF &global, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local,
                     const QPointF &global, QEventPoint::State state,
                     Qt::KeyboardModifiers modifiers) override;

protected:
    void paint(QPaintDevice *device) override;

private:
    enum class Button { None, Minimize, Close };

    qreal scale() const;
    QRectF surfaceRect() const;
    QRectF frameRect() const;
    QRectF buttonRect(Button button) const;
    Button buttonAt(const QPointF &point) const;
    void press(Button button);
    void setHovered(Button button);

    Button hovered = Button::None;
    Button pressed = Button::None;
};
