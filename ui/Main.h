#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class TPanel;
class TSpinEdit;

namespace rating
{
struct TRatingInput;
}

// The calculator's one window: rank, progress, ware, count and race on the left, and the
// rating they give beside and below them, refreshed on every change of an input.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

private:
    void FormCreate();
    void cbRankChange();
    void CountNewRating();
    rating::TRatingInput currentInput() const;
    void nameForAssistiveTechnology();
    void showWholeRankName();

    TPanel *Panel1;
    TPanel *Panel2;
    TPanel *Panel3;
    QComboBox *cbRank;
    TSpinEdit *seRank;
    QLineEdit *edOldRating;
    QComboBox *cbGoods;
    TSpinEdit *seGoods;
    QLineEdit *edDelta;
    QComboBox *cbRace;
    QLineEdit *edNewRank;
    QLineEdit *edNewProc;
    QLineEdit *edNewRating;
    QPushButton *BitBtn1;
};
