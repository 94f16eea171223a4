#include "CalculatorStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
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

} // namespace

TCalculatorStyle::TCalculatorStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

TCalculatorStyle::TFittedText TCalculatorStyle::FitText(const QFont &font, const QString &text,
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

int TCalculatorStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect TCalculatorStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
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

void TCalculatorStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (element != CE_ComboBoxLabel || !list || list->editable || !list->currentIcon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect field = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
    const TFittedText fitted = FitText(painter->font(), list->currentText, field.width());
    painter->save();
    painter->setClipRect(field);
    painter->setFont(fitted.font);
    drawItemText(painter, field, visualAlignment(list->direction, list->textAlignment),
                 list->palette, list->state & State_Enabled, fitted.text);
    painter->restore();
}
