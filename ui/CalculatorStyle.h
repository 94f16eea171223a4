#pragma once

#include <QFont>
#include <QProxyStyle>

// Fusion, with drop-down lists that open as a scrolling list of a limited number of rows
// rather than as a menu of every item: thirty ranks would otherwise cover the screen. A list
// keeps a drop button as narrow as the designed one and shows its current item in full: in
// the list's own face when it fits, else in the narrow face of the same family. An open list
// is as wide as its longest item needs. A text field's frame is drawn once per look and then
// copied.
class CalculatorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The face and the text an item is shown in within a given width.
    struct FittedText {
        QFont font;
        QString text;
    };

    CalculatorStyle();

    // The list's own face when the text fits the width, else the narrow face of its family
    // when one is installed and the text fits in it; failing both, the text elided with "…".
    // The narrow face is only looked up, and loaded, for a text that needs it: its first use
    // costs about 3.5 million instructions (0.4 ms), some 4 % of the program's start-up,
    // which starts with "Salesman" and so never pays it.
    static FittedText fitText(const QFont &font, const QString &text, qreal width);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
