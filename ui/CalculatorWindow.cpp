#include "CalculatorWindow.h"

#include "BevelPanel.h"
#include "CalculatorStyle.h"
#include "ControlNames.h"
#include "DesignedFont.h"
#include "NextRankHint.h"
#include "PngResource.h"
#include "Rating.h"
#include "ScreenPlacement.h"
#include "SpinField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

namespace
{

// Where the window's frame is designed to stand, in the pixels of the screen's scale.
constexpr QPoint designedPosition(287, 164);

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

BevelPanel *makePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    return placed(new BevelPanel(parent), name, geometry);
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

SpinField *makeSpin(QWidget *parent, const char *name, const QRect &geometry,
                    const rating::FieldRange &range)
{
    return placed(new SpinField(range.minimum, range.maximum, rating::maxTextLength(range), parent),
                  name, geometry);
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
void showNextRankHint(QLineEdit *newRankField, const rating::RatingInput &input,
                      const rating::RatingResult &result)
{
    const QString hint = nextRankHint(input, result);
    // Qt announces every description set as a change: a screen reader would read out the
    // same hint again after each keystroke.
    if (hint == newRankField->accessibleDescription())
        return;
    newRankField->setToolTip(hint);
    newRankField->setAccessibleDescription(hint);
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent)
    // A single, fixed border: on Windows the thin one, which offers no edge to drag.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    namespace name = ControlNames;
    setObjectName(QLatin1StringView(name::window));
    setWindowTitle(tr("Торговый рейтинг"));
    setFont(designedFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(458, 146);
    move(designedPosition);

    BevelPanel *const inputPanel = makePanel(this, name::inputPanel, {0, 0, 458, 83});
    BevelPanel *const resultPanel = makePanel(this, name::resultPanel, {0, 83, 458, 30});
    BevelPanel *const buttonPanel = makePanel(this, name::buttonPanel, {0, 113, 458, 33});

    const QString zero = QStringLiteral("0");
    const QString points = tr("pts");

    rankList = makeList(inputPanel, name::rankList, {110, 6, 145, 21}, rating::rankNames, 12);
    progressField =
        makeSpin(inputPanel, name::progressField, {261, 6, 57, 22}, rating::progressField);
    oldRatingField = makeResult(inputPanel, name::oldRatingField, {362, 6, 70, 21}, zero);
    wareList = makeList(inputPanel, name::wareList, {110, 31, 145, 21}, rating::wareNames, 13);
    unitsField = makeSpin(inputPanel, name::unitsField, {261, 31, 57, 22}, rating::unitsField);
    deltaField = makeResult(inputPanel, name::deltaField, {362, 30, 70, 21}, zero);
    raceList = makeList(inputPanel, name::raceList, {110, 56, 145, 21}, rating::raceNames, 10);
    makeLabel(inputPanel, name::oldRatingLabel, {7, 8}, tr("Исходный рейтинг:"), rankList);
    makeLabel(inputPanel, name::progressPercentLabel, {325, 10}, QStringLiteral("%"),
              progressField);
    makeLabel(inputPanel, name::oldRatingEqualsLabel, {351, 9}, QStringLiteral("="));
    makeLabel(inputPanel, name::oldRatingPointsLabel, {434, 10}, points, oldRatingField);
    makeLabel(inputPanel, name::wareLabel, {7, 34}, tr("Товар:"), wareList);
    makeLabel(inputPanel, name::unitsLabel, {324, 35}, tr("шт."), unitsField);
    makeLabel(inputPanel, name::deltaPlusLabel, {352, 34}, QStringLiteral("+"));
    makeLabel(inputPanel, name::deltaPointsLabel, {434, 34}, points, deltaField);
    makeLabel(inputPanel, name::raceLabel, {7, 59}, tr("Раса:"), raceList);

    // The designed initial texts are the results for the inputs the window starts with.
    newRankField = makeResult(resultPanel, name::newRankField, {110, 5, 144, 21},
                              fromModel(rating::rankNames[0]));
    newProgressField = makeResult(resultPanel, name::newProgressField, {261, 5, 56, 21}, zero);
    newRatingField = makeResult(resultPanel, name::newRatingField, {362, 4, 70, 21}, zero);
    makeLabel(resultPanel, name::newRatingLabel, {7, 9}, tr("Итоговый рейтинг:"), newRankField);
    makeLabel(resultPanel, name::newProgressPercentLabel, {325, 9}, QStringLiteral("%"),
              newProgressField);
    makeLabel(resultPanel, name::newRatingEqualsLabel, {351, 9}, QStringLiteral("="));
    makeLabel(resultPanel, name::newRatingPointsLabel, {434, 9}, points, newRatingField);

    exitButton =
        placed(new QPushButton(tr("В&ыход"), buttonPanel), name::exitButton, {190, 4, 75, 25});
    exitButton->setIcon(closeGlyph(exitButton));
    // In a plain window autoDefault makes no button the default; it only lets Enter press
    // the button while it has the focus.
    exitButton->setAutoDefault(true);
    // The button is the context of its own connection, so assistive technology is not told
    // that it "controls" the window it merely closes.
    connect(exitButton, &QPushButton::clicked, exitButton, [this] { close(); });
    acceptShiftedMnemonic(exitButton);

    nameForAssistiveTechnology();

    QWidget *const tabOrder[] = {rankList,   progressField, wareList,
                                 unitsField, raceList,      exitButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    rankList->setFocus();

    selectFirstItems();
    // The designed texts need no calculation; the hint for the starting inputs does.
    const rating::RatingInput start = currentInput();
    showNextRankHint(newRankField, start, rating::computeRating(start));

    connect(rankList, &QComboBox::currentIndexChanged, this, &CalculatorWindow::recalculate);
    connect(progressField, &QLineEdit::textChanged, this, &CalculatorWindow::recalculate);
    connect(wareList, &QComboBox::currentIndexChanged, this, &CalculatorWindow::recalculate);
    connect(unitsField, &QLineEdit::textChanged, this, &CalculatorWindow::recalculate);
    connect(raceList, &QComboBox::currentIndexChanged, this, &CalculatorWindow::recalculate);
    connect(rankList, &QComboBox::currentIndexChanged, this, &CalculatorWindow::showWholeRankName);
}

// The designed place, scaled with the screen's resolution, can put part of the window off a
// small or strongly scaled screen: at 200 % on 1280x1024 the result fields and the close button.
void CalculatorWindow::showEvent(QShowEvent *event)
{
    if (!placedOnScreen && !event->spontaneous()) {
        placedOnScreen = true;
        keepOnScreen(this, designedPosition);
    }
    QWidget::showEvent(event);
}

// On Windows the frame is placed once more as Windows itself has it, just before the window
// first appears: Qt's own measure of it can be wrong (under Wine by several pixels at 200 %).
bool CalculatorWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (!placedByFrame)
        placedByFrame = keepFrameOnScreen(this, message, designedPosition);
    return QWidget::nativeEvent(eventType, message, result);
}

// The visible captions stay as designed; a screen reader tells the fields apart by these
// names, which say what each field holds, and by the descriptions where the name is not enough.
void CalculatorWindow::nameForAssistiveTechnology()
{
    const struct {
        QWidget *field;
        QString name;
        QString description;
    } names[] = {
        {rankList, tr("Исходный ранг"), tr("Ранг до продажи")},
        {progressField, tr("Прогресс, %"), tr("Прогресс внутри исходного ранга")},
        {wareList, tr("Товар"), tr("Продаваемый товар")},
        {unitsField, tr("Количество, шт."), tr("Число продаваемых единиц")},
        {raceList, tr("Раса"), tr("Раса покупателя")},
        {oldRatingField, tr("Исходный рейтинг, очки"), tr("Рейтинг до продажи")},
        {deltaField, tr("Прибавка, очки"), tr("Очки за эту продажу")},
        {newRankField, tr("Итоговый ранг"), QString()},
        {newProgressField, tr("Итоговый прогресс, %"), tr("Прогресс внутри итогового ранга")},
        {newRatingField, tr("Итоговый рейтинг, очки"), tr("Рейтинг после продажи")},
    };
    for (const auto &[field, name, description] : names) {
        field->setAccessibleName(name);
        if (!description.isEmpty())
            field->setAccessibleDescription(description);
    }
}

// A rank name too long for the list even in the narrow face is shown cut short with "…";
// the tooltip then carries it whole.
void CalculatorWindow::showWholeRankName()
{
    QStyleOptionComboBox option;
    option.initFrom(rankList);
    option.editable = false;
    const QRect field = rankList->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, rankList);
    const QString name = rankList->currentText();
    const bool cut = CalculatorStyle::fitText(rankList->font(), name, field.width()).text != name;
    rankList->setToolTip(cut ? name : QString());
}

void CalculatorWindow::selectFirstItems()
{
    // No calculation runs here: the result fields already hold the results for these inputs.
    for (QComboBox *list : {rankList, wareList, raceList}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
}

rating::RatingInput CalculatorWindow::currentInput() const
{
    return {rankList->currentIndex(), progressField->value(), wareList->currentIndex(),
            unitsField->value(), raceList->currentIndex()};
}

void CalculatorWindow::recalculate()
{
    const rating::RatingInput input = currentInput();
    const rating::RatingResult result = rating::computeRating(input);
    const QString progressText = progressField->text();
    const rating::ResultTexts texts =
        rating::makeResultTexts(result, input.rank, progressText.toStdString());

    showResult(oldRatingField, fromModel(texts.oldRatingText));
    showResult(deltaField, fromModel(texts.deltaText));
    showResult(newRankField, fromModel(texts.newRankText));
    // An echo is shown from the field itself: the way through UTF-8 would turn a lone
    // surrogate, which a pasted clipboard can carry, into "?".
    showResult(newProgressField,
               texts.newProgressIsEcho ? progressText : fromModel(texts.newProgressText));
    showResult(newRatingField, fromModel(texts.newRatingText));
    showNextRankHint(newRankField, input, result);
}
