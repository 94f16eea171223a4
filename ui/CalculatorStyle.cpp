#include "CalculatorStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace
{

// The designed lists have a drop button this wide; Fusion's is 19 px, which leaves too little
// room for the longer rank names.
constexpr int ListButtonWidth = 17;
// The list's bevel on the left and on the right of the drop button.
constexpr int ListBevel = 2;
// The gap between the bevel and the item's text.
constexpr int ListTextIndent = 1;

// The narrower faces of the families the window's font names, where one exists.
QString narrowSibling(const QString &family)
{
    static const std::pair<const char *, const char *> siblings[] = {
        {"Liberation Sans", "Liberation Sans Narrow"},
        {"Arial", "Arial Narrow"},
        {"DejaVu Sans", "DejaVu Sans Condensed"},
    };
    for (const auto &[regular, narrow] : siblings) {
        if (family == QLatin1StringView(regular))
            return QLatin1StringView(narrow);
    }
    return {};
}

qreal inkWidth(const QFont &font, const QString &text)
{
    // The last glyph may reach past its advance; neither may cross the edge.
    const QFontMetricsF metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
}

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

CalculatorStyle::CalculatorStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

CalculatorStyle::FittedText CalculatorStyle::fitText(const QFont &font, const QString &text,
                                                     qreal width)
{
    if (inkWidth(font, text) <= width)
        return {font, text};
    QFont face = font;
    const QString narrow = narrowSibling(QFontInfo(font).family());
    if (!narrow.isEmpty() && QFontDatabase::families().contains(narrow)) {
        face.setFamilies({narrow});
        if (inkWidth(face, text) <= width)
            return {face, text};
    }
    return {face, QFontMetricsF(face).elidedText(text, Qt::ElideRight, width)};
}

int CalculatorStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect CalculatorStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                      SubControl subControl, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && list && !list->editable &&
        (subControl == SC_ComboBoxArrow || subControl == SC_ComboBoxEditField)) {
        const QRect frame = option->rect;
        const int buttonLeft = frame.right() - ListBevel - ListButtonWidth + 1;
        // Fusion draws the separator one pixel left of the button.
        const QRect area =
            subControl == SC_ComboBoxArrow
                ? QRect(buttonLeft, frame.top(), ListButtonWidth, frame.height())
                : QRect(QPoint(frame.left() + ListBevel + ListTextIndent, frame.top() + ListBevel),
                        QPoint(buttonLeft - 2, frame.bottom() - ListBevel));
        return visualRect(option->direction, frame, area);
    }
    if (control == CC_ComboBox && subControl == SC_ComboBoxListBoxPopup) {
        // As wide as its longest item and its scroll bar need, like Fusion's menu-like popup;
        // measured only when the list opens.
        QRect popup = QProxyStyle::subControlRect(control, option, subControl, widget);
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            const QAbstractItemView *view = combo->view();
            // The view sits in a framed container of the combo's own.
            const auto *container = qobject_cast<const QFrame *>(view->parentWidget());
            const int frames = 2 * (view->frameWidth() + (container ? container->frameWidth() : 0));
            const int needed =
                view->sizeHintForColumn(0) + frames + view->verticalScrollBar()->sizeHint().width();
            popup.setWidth(std::max(popup.width(), needed));
        }
        return popup;
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void CalculatorStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (element != CE_ComboBoxLabel || !list || list->editable || !list->currentIcon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect field = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
    const FittedText fitted = fitText(painter->font(), list->currentText, field.width());
    painter->save();
    painter->setClipRect(field);
    painter->setFont(fitted.font);
    drawItemText(painter, field, visualAlignment(list->direction, list->textAlignment),
                 list->palette, list->state & State_Enabled, fitted.text);
    painter->restore();
}

void CalculatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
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
