#pragma once

#include <QProxyStyle>

// Fusion, with drop-down lists that open as a scrolling list of a limited number of rows
// rather than as a menu of every item: thirty ranks would otherwise cover the screen; and with
// text fields whose frame is drawn once per look and then copied.
class TCalculatorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TCalculatorStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
