#pragma once

#include <QWidget>

// A captionless panel framed by a raised outer and a lowered inner bevel, one pixel each.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
