#pragma once

#include <QWidget>

// A captionless panel framed by a raised outer and a lowered inner bevel, one pixel each.
class TPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
