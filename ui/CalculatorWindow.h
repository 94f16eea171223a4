#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class SpinField;

namespace rating
{
struct RatingInput;
}

// The calculator's one window: rank, progress, ware, count and race on the left, and the
// rating they give beside and below them, refreshed on every change of an input.
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void selectFirstItems();
    void recalculate();
    rating::RatingInput currentInput() const;
    void nameForAssistiveTechnology();
    void showWholeRankName();

    QComboBox *rankList;
    SpinField *progressField;
    QLineEdit *oldRatingField;
    QComboBox *wareList;
    SpinField *countField;
    QLineEdit *deltaField;
    QComboBox *raceList;
    QLineEdit *newRankField;
    QLineEdit *newProgressField;
    QLineEdit *newRatingField;
    QPushButton *exitButton;
    bool placedOnScreen = false;
    bool placedByFrame = false;
};
