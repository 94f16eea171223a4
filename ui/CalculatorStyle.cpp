#include "CalculatorStyle.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

namespace
{

// A copy of a drawing lands on the same device pixels only where the painter maps the
// widget's pixels onto whole device pixels.
bool copiesExactly(const QPainter &painter)
{
    const QTransform &transform = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatioF();
    return transform.type() <= QTransform::TxScale && transform.m11() == ratio &&
           transform.m22() == ratio && ratio == qRound(ratio) &&
           transform.dx() == qRound(transform.dx()) && transform.dy() == qRound(transform.dy());
}

} // namespace

TCalculatorStyle::TCalculatorStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int TCalculatorStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TCalculatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    // Fusion fills and strokes a text field's rounded frame with antialiasing, which is most of
    // what repainting a changed result costs. Each look (size, state, colours, pixel ratio) is
    // drawn once into a pixmap and copied from then on.
    if (element != PE_PanelLineEdit || !qstyleoption_cast<const QStyleOptionFrame *>(option) ||
        !copiesExactly(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize size = option->rect.size();
    const QString key = QStringLiteral("pondrel-field-%1x%2-%3-%4-%5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(uint(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(ratio);
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = QPixmap(size * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QPainter framePainter(&frame);
        const auto *fieldOption = static_cast<const QStyleOptionFrame *>(option);
        QStyleOptionFrame atOrigin = *fieldOption;
        atOrigin.rect = QRect(QPoint(0, 0), size);
        QProxyStyle::drawPrimitive(element, &atOrigin, &framePainter, widget);
        framePainter.end();
        QPixmapCache::insert(key, frame);
    }
    painter->drawPixmap(option->rect.topLeft(), frame);
}
