#include "Main.h"

#include "CalculatorStyle.h"
#include "DesignedFont.h"
#include "NextRankHint.h"
#include "Panel.h"
#include "PngResource.h"
#include "Rating.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

namespace
{

// An accelerator answers whether Shift is held or not, as on Windows; Qt binds only Alt and
// the letter, and with Shift held the key arrives as a combination of its own.
void acceptShiftedMnemonic(QAbstractButton *button)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
    if (mnemonic.isEmpty())
        return;
    auto *shifted =
        new QShortcut(QKeySequence(mnemonic[0].toCombined() | Qt::ShiftModifier), button);
    QObject::connect(shifted, &QShortcut::activated, button, &QAbstractButton::animateClick);
}

// Qt's own close glyph from its built-in images, in the one size the button draws at this
// screen's pixel ratio. Asking the style would first search the desktop's icon theme, which
// takes longer than building the whole window; reading all three sizes decoded two images that
// a 16 px button never draws.
QIcon closeGlyph(const QWidget *button)
{
    const int wanted = qCeil(16 * button->devicePixelRatioF());
    const int size = wanted <= 16 ? 16 : wanted <= 32 ? 32 : 128;
    const QPixmap glyph = pngResource(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png")
            .arg(size));
    return glyph.isNull() ? button->style()->standardIcon(QStyle::SP_DialogCloseButton)
                          : QIcon(glyph);
}

// The model's texts are UTF-8.
QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <typename Widget> Widget *placed(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(geometry);
    return widget;
}

TPanel *makePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    return placed(new TPanel(parent), name, geometry);
}

template <typename Names>
QComboBox *makeList(QWidget *parent, const char *name, const QRect &geometry, const Names &names,
                    int visibleRows)
{
    auto *list = placed(new QComboBox(parent), name, geometry);
    for (const auto &item : names)
        list->addItem(fromModel(item));
    list->setMaxVisibleItems(visibleRows);
    return list;
}

TSpinEdit *makeSpin(QWidget *parent, const char *name, const QRect &geometry,
                    const rating::TFieldRange &range, int maxLength)
{
    return placed(new TSpinEdit(range.Minimum, range.Maximum, maxLength, parent), name, geometry);
}

// A result longer than its field shows its beginning, as a field set from outside should;
// only a field the user types in follows the caret to the end. An unchanged text is not set
// again: QLineEdit would announce it to a screen reader as deleted and inserted anew.
void showResult(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
    field->setCursorPosition(0);
}

// The results can be selected and copied, but never edited, and Tab passes them by. Each is
// given its first text the way every later one arrives, showing its beginning.
QLineEdit *makeResult(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *field = placed(new QLineEdit(parent), name, geometry);
    showResult(field, text);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    field->setPalette(palette);
    return field;
}

// Labels size themselves to their caption; each names the control it stands beside.
QLabel *makeLabel(QWidget *parent, const char *name, QPoint topLeft, const QString &caption,
                  QWidget *buddy = nullptr)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->move(topLeft);
    label->adjustSize();
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// The hint says how many more units reach the next rank. It is worked out with every result,
// not when the tooltip is asked for: a screen reader reads the description without asking, and
// the refresh costs about 0.5 us of CPU (window_bench BM_RefreshNextRankHint; 0.3 us of it is
// the answer and its text) against some 8 us for a whole keystroke.
void showNextRankHint(QLineEdit *newRank, const rating::TRatingInput &input,
                      const rating::TRatingResult &result)
{
    const QString hint = fromModel(NextRankHint(input, result));
    newRank->setToolTip(hint);
    newRank->setAccessibleDescription(hint);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    // A single, fixed border: on Windows the thin one, which offers no edge to drag.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Торговый рейтинг"));
    setFont(designedFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(458, 146);
    move(287, 164);

    Panel1 = makePanel(this, "Panel1", {0, 0, 458, 83});
    Panel2 = makePanel(this, "Panel2", {0, 83, 458, 30});
    Panel3 = makePanel(this, "Panel3", {0, 113, 458, 33});

    const QString zero = QStringLiteral("0");
    const QString points = QStringLiteral("pts");

    cbRank = makeList(Panel1, "cbRank", {110, 6, 145, 21}, rating::RankNames, 12);
    seRank = makeSpin(Panel1, "seRank", {261, 6, 57, 22}, rating::ProgressField, 2);
    edOldRating = makeResult(Panel1, "edOldRating", {362, 6, 70, 21}, zero);
    cbGoods = makeList(Panel1, "cbGoods", {110, 31, 145, 21}, rating::WareNames, 13);
    seGoods = makeSpin(Panel1, "seGoods", {261, 31, 57, 22}, rating::CountField, 5);
    edDelta = makeResult(Panel1, "edDelta", {362, 30, 70, 21}, zero);
    cbRace = makeList(Panel1, "cbRace", {110, 56, 145, 21}, rating::RaceNames, 10);
    makeLabel(Panel1, "Label1", {7, 8}, QStringLiteral("Исходный рейтинг:"), cbRank);
    makeLabel(Panel1, "Label4", {325, 10}, QStringLiteral("%"), seRank);
    makeLabel(Panel1, "Label13", {351, 9}, QStringLiteral("="));
    makeLabel(Panel1, "Label11", {434, 10}, points, edOldRating);
    makeLabel(Panel1, "Label2", {7, 34}, QStringLiteral("Товар:"), cbGoods);
    makeLabel(Panel1, "Label5", {324, 35}, QStringLiteral("шт."), seGoods);
    makeLabel(Panel1, "Label10", {352, 34}, QStringLiteral("+"));
    makeLabel(Panel1, "Label8", {434, 34}, points, edDelta);
    makeLabel(Panel1, "Label3", {7, 59}, QStringLiteral("Раса:"), cbRace);

    // The designed initial texts are the results for the inputs the window starts with.
    edNewRank = makeResult(Panel2, "edNewRank", {110, 5, 144, 21}, fromModel(rating::RankNames[0]));
    edNewProc = makeResult(Panel2, "edNewProc", {261, 5, 56, 21}, zero);
    edNewRating = makeResult(Panel2, "edNewRating", {362, 4, 70, 21}, zero);
    makeLabel(Panel2, "Label6", {7, 9}, QStringLiteral("Итоговый рейтинг:"), edNewRank);
    makeLabel(Panel2, "Label7", {325, 9}, QStringLiteral("%"), edNewProc);
    makeLabel(Panel2, "Label12", {351, 9}, QStringLiteral("="));
    makeLabel(Panel2, "Label9", {434, 9}, points, edNewRating);

    BitBtn1 =
        placed(new QPushButton(QStringLiteral("В&ыход"), Panel3), "BitBtn1", {190, 4, 75, 25});
    BitBtn1->setIcon(closeGlyph(BitBtn1));
    // In a plain window autoDefault makes no button the default; it only lets Enter press
    // the button while it has the focus.
    BitBtn1->setAutoDefault(true);
    // The button is the context of its own connection, so assistive technology is not told
    // that it "controls" the window it merely closes.
    connect(BitBtn1, &QPushButton::clicked, BitBtn1, [this] { close(); });
    acceptShiftedMnemonic(BitBtn1);

    nameForAssistiveTechnology();

    QWidget *const tabOrder[] = {cbRank, seRank, cbGoods, seGoods, cbRace, BitBtn1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    cbRank->setFocus();

    FormCreate();
    // The designed texts need no calculation; the hint for the starting inputs does.
    const rating::TRatingInput start = currentInput();
    showNextRankHint(edNewRank, start, rating::ComputeRating(start));

    connect(cbRank, &QComboBox::currentIndexChanged, this, &TForm1::cbRankChange);
    connect(seRank, &QLineEdit::textChanged, this, &TForm1::cbRankChange);
    connect(cbGoods, &QComboBox::currentIndexChanged, this, &TForm1::cbRankChange);
    connect(seGoods, &QLineEdit::textChanged, this, &TForm1::cbRankChange);
    connect(cbRace, &QComboBox::currentIndexChanged, this, &TForm1::cbRankChange);
    connect(cbRank, &QComboBox::currentIndexChanged, this, &TForm1::showWholeRankName);
}

// The visible captions stay as designed; a screen reader tells the fields apart by these
// names, which say what each field holds, and by the descriptions where the name is not enough.
void TForm1::nameForAssistiveTechnology()
{
    const struct {
        QWidget *field;
        QString name;
        QString description;
    } names[] = {
        {cbRank, QStringLiteral("Исходный ранг"), QStringLiteral("Ранг до продажи")},
        {seRank, QStringLiteral("Прогресс, %"), QStringLiteral("Прогресс внутри исходного ранга")},
        {cbGoods, QStringLiteral("Товар"), QStringLiteral("Продаваемый товар")},
        {seGoods, QStringLiteral("Количество, шт."), QStringLiteral("Число продаваемых единиц")},
        {cbRace, QStringLiteral("Раса"), QStringLiteral("Раса покупателя")},
        {edOldRating, QStringLiteral("Исходный рейтинг, очки"),
         QStringLiteral("Рейтинг до продажи")},
        {edDelta, QStringLiteral("Прибавка, очки"), QStringLiteral("Очки за эту продажу")},
        {edNewRank, QStringLiteral("Итоговый ранг"), QString()},
        {edNewProc, QStringLiteral("Итоговый прогресс, %"),
         QStringLiteral("Прогресс внутри итогового ранга")},
        {edNewRating, QStringLiteral("Итоговый рейтинг, очки"),
         QStringLiteral("Рейтинг после продажи")},
    };
    for (const auto &[field, name, description] : names) {
        field->setAccessibleName(name);
        if (!description.isEmpty())
            field->setAccessibleDescription(description);
    }
}

// A rank name too long for the list even in the narrow face is shown cut short with "…";
// the tooltip then carries it whole.
void TForm1::showWholeRankName()
{
    QStyleOptionComboBox option;
    option.initFrom(cbRank);
    option.editable = false;
    const QRect field = cbRank->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, cbRank);
    const QString name = cbRank->currentText();
    const bool cut = TCalculatorStyle::FitText(cbRank->font(), name, field.width()).text != name;
    cbRank->setToolTip(cut ? name : QString());
}

void TForm1::FormCreate()
{
    // No calculation runs here: the result fields already hold the results for these inputs.
    for (QComboBox *list : {cbRank, cbGoods, cbRace}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
}

void TForm1::cbRankChange()
{
    CountNewRating();
}

rating::TRatingInput TForm1::currentInput() const
{
    return {cbRank->currentIndex(), seRank->value(), cbGoods->currentIndex(), seGoods->value(),
            cbRace->currentIndex()};
}

void TForm1::CountNewRating()
{
    const rating::TRatingInput input = currentInput();
    const rating::TRatingResult result = rating::ComputeRating(input);
    const QString procText = seRank->text();
    const rating::TResultTexts texts =
        rating::MakeResultTexts(result, input.RankIndex, procText.toStdString());

    showResult(edOldRating, fromModel(texts.OldRatingText));
    showResult(edDelta, fromModel(texts.DeltaText));
    showResult(edNewRank, fromModel(texts.NewRankText));
    // An echo is shown from the field itself: the way through UTF-8 would turn a lone
    // surrogate, which a pasted clipboard can carry, into "?".
    showResult(edNewProc, texts.NewProcIsEcho ? procText : fromModel(texts.NewProcText));
    showResult(edNewRating, fromModel(texts.NewRatingText));
    showNextRankHint(edNewRank, input, result);
}
