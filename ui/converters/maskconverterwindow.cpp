// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/converters/maskconverterwindow.h"

#include "ui_maskconverterwindow.h"

#include "resources/texts.h"
#include "ui/converters/coveredboxes.h"
#include "ui/kit/desktop.h"
#include "ui/kit/focushelpers.h"
#include "ui/kit/keyfilters.h"
#include "ui/kit/windowframe.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

std::string textOf(const QLineEdit *box)
{
    return box->text().toStdString();
}

// Sets a box's text only when it differs, so an unchanged box keeps its caret and selection.
void showText(const std::string &text, QLineEdit *box)
{
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown)
        box->setText(shown);
}

// The texts of a side's boxes, row by row, and back. Boxes is MaskConverterWindow::MaskBoxes.
template <typename Boxes>
arith::MaskRows rowsOf(const Boxes &boxes)
{
    // Each box's text goes to the same position in rows: the first decimal octet from Text1 or
    // Text10, and so on.
    arith::MaskRows rows;
    std::transform(boxes.decimal.begin(), boxes.decimal.end(), rows.decimal.begin(), textOf);
    std::transform(boxes.binary.begin(), boxes.binary.end(), rows.binary.begin(), textOf);
    rows.prefixLength = textOf(boxes.prefixLength);
    return rows;
}

template <typename Boxes>
void showRows(const arith::MaskRows &rows, const Boxes &boxes)
{
    // The boxes are indexed by the row sizes, so the arrays in arith::MaskRows and MaskBoxes must
    // have the same lengths.
    for (std::size_t octet = 0; octet < rows.decimal.size(); ++octet)
        showText(rows.decimal[octet], boxes.decimal[octet]);
    for (std::size_t octet = 0; octet < rows.binary.size(); ++octet)
        showText(rows.binary[octet], boxes.binary[octet]);
    showText(rows.prefixLength, boxes.prefixLength);
}

// Backspace, the digits, and the codes 96 to 105 (the grave accent and a to i).
bool decimalMaskCharacter(int code)
{
    return code == 8 || (code >= 96 && code <= 105) || (code >= '0' && code <= '9');
}

// A box counts as full at three decimal digits, exactly eight binary digits or two prefix digits.
// Example: "255" fills a decimal octet.
bool atLeastThree(int length)
{
    return length >= 3;
}

bool exactlyEight(int length)
{
    // Exactly eight, not eight or more, so a longer paste keeps the focus where it is.
    return length == 8;
}

bool atLeastTwo(int length)
{
    return length >= 2;
}

} // namespace

MaskConverterWindow::MaskConverterWindow(Desktop &desktop, QWidget *parent)
    : ConverterBase(parent)
    , ui(std::make_unique<Ui::Form2>())
    , m_desktop(desktop)
{
    ui->setupUi(this);
    setUpWindow(this, { Qt::Window, Qt::WindowMinimizeButtonHint });
    // The inputs lie in front of the results at the same places.
    const MaskBoxes inputs = inputBoxes();
    const MaskBoxes results = resultBoxes();
    for (QLineEdit *input : inputs.all())
        input->raise();
    // Each result box is tied to the input of the same octet. The loop uses the decimal array's
    // length for both rows.
    for (std::size_t octet = 0; octet < inputs.decimal.size(); ++octet) {
        ConverterWindow::skipWhileCovered(results.decimal[octet], inputs.decimal[octet]);
        ConverterWindow::skipWhileCovered(results.binary[octet], inputs.binary[octet]);
    }
    ConverterWindow::skipWhileCovered(results.prefixLength, inputs.prefixLength);
    // Both sides are bounded, eighteen boxes in all.
    boundTexts(inputs.all() + results.all(), m_desktop, Texts::MaskConverterWindow::ErrorTitle.toString());
    connectInputBoxes();

    makeOptionGroup({ ui->Option1, ui->Option2, ui->Option3 });
    // Each option sets up its row on click, and setUpRow also empties every input.
    connect(ui->Option1, &QRadioButton::clicked, this, [this] { setUpRow(ui->Option1); });
    connect(ui->Option2, &QRadioButton::clicked, this, [this] { setUpRow(ui->Option2); });
    connect(ui->Option3, &QRadioButton::clicked, this, [this] { setUpRow(ui->Option3); });
    connect(ui->Command1, &QPushButton::clicked, this, &MaskConverterWindow::convert);
    connect(ui->Command2, &QPushButton::clicked, this, &MaskConverterWindow::clearAll);

    ui->Text1->setFocus();
}

void MaskConverterWindow::connectInputBoxes()
{
    // The eight octet inputs are filtered; Text9, the prefix box, is not in the list.
    for (QLineEdit *box : { ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8 })
        KeyFilters::filterTypedCharacters(box, this);

    // Each box hands the focus on when full, and the last box of a row hands it to Command1.
    // Example: typing "192" in Text1 moves the focus to Text2.
    advanceWhen(ui->Text1, atLeastThree, ui->Text2);
    advanceWhen(ui->Text2, atLeastThree, ui->Text3);
    advanceWhen(ui->Text3, atLeastThree, ui->Text4);
    advanceWhen(ui->Text4, atLeastThree, ui->Command1);
    advanceWhen(ui->Text5, exactlyEight, ui->Text6);
    advanceWhen(ui->Text6, exactlyEight, ui->Text7);
    advanceWhen(ui->Text7, exactlyEight, ui->Text8);
    advanceWhen(ui->Text8, exactlyEight, ui->Command1);
    advanceWhen(ui->Text9, atLeastTwo, ui->Command1);
}

void MaskConverterWindow::advanceWhen(QLineEdit *box, bool (*full)(int length), QWidget *next)
{
    // The connection's context is next, so it ends when next is destroyed. textChanged also fires
    // on setText, so a conversion that writes full-length text into an input moves the focus as
    // well.
    connect(box, &QLineEdit::textChanged, next, [full, next](const QString &text) {
        if (full(int(text.size())))
            next->setFocus();
    });
}

bool MaskConverterWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Any QLineEdit's key press is examined, but only the four decimal inputs get the arrow and
    // backspace moves.
    if (box && event->type() == QEvent::KeyPress) {
        const auto &keyEvent = static_cast<const QKeyEvent &>(*event);
        const std::array<QLineEdit *, 4> decimalRow = inputBoxes().decimal;
        const bool decimalBox = std::find(decimalRow.begin(), decimalRow.end(), box) != decimalRow.end();
        // Moving the focus does not consume the key, which still goes on to the character check
        // below.
        if (decimalBox)
            moveBetweenDecimalBoxes(box, keyEvent);
        const std::optional<int> code = KeyFilters::typedCharacterCode(keyEvent);
        // Decimal inputs use decimalMaskCharacter and every other box the binary filter. Returning
        // true drops the key.
        if (code && !(decimalBox ? decimalMaskCharacter(*code) : KeyFilters::binaryDigits(*code)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Arrow keys and Backspace in an empty box. The key still reaches the box it was typed in.
void MaskConverterWindow::moveBetweenDecimalBoxes(QLineEdit *box, const QKeyEvent &event)
{
    const std::array<QLineEdit *, 4> row = inputBoxes().decimal;
    // The box is known to be in the row, so the index is 0 to 3.
    const auto index = std::size_t(std::find(row.begin(), row.end(), box) - row.begin());
    QLineEdit *previous = index > 0 ? row[index - 1] : nullptr;
    QLineEdit *next = index + 1 < row.size() ? row[index + 1] : nullptr;

    // Left and Right change boxes whatever the caret position. The first box has no previous box
    // and the last has no next one, so there the key only acts inside the box.
    if (event.key() == Qt::Key_Left && previous) {
        previous->setFocus();
    } else if (event.key() == Qt::Key_Right && next) {
        next->setFocus();
    } else if (event.key() == Qt::Key_Backspace && box->text().isEmpty() && previous) {
        previous->setFocus();
        selectToEnd(previous);
    }
}

void MaskConverterWindow::selectFirstRow()
{
    // When the decimal row is already chosen, what the user typed there stays.
    if (ui->Option1->isChecked())
        return;
    // setChecked does not emit clicked, so the row is set up by hand, which also empties every
    // input.
    ui->Option1->setChecked(true);
    setUpRow(ui->Option1);
}

void MaskConverterWindow::setUpRow(QRadioButton *option)
{
    const MaskBoxes inputs = inputBoxes();
    // All inputs are shown first, undoing a conversion's hiding, and then emptied. The result
    // boxes keep their texts but are covered again.
    for (QLineEdit *input : inputs.all())
        input->setVisible(true);
    for (QLineEdit *input : inputs.all())
        input->clear();
    // Only the row whose option was passed is enabled.
    for (QLineEdit *input : inputs.decimal)
        ConverterWindow::setInputEnabled(input, option == ui->Option1);
    for (QLineEdit *input : inputs.binary)
        ConverterWindow::setInputEnabled(input, option == ui->Option2);
    ConverterWindow::setInputEnabled(inputs.prefixLength, option == ui->Option3);
}

void MaskConverterWindow::convert()
{
    using arith::MaskConverterMode;
    // Option2 and Option3 are tested first, so with neither checked the decimal row is converted.
    const MaskConverterMode mode = ui->Option2->isChecked() ? MaskConverterMode::Binary
        : ui->Option3->isChecked()                          ? MaskConverterMode::PrefixLength
                                                            : MaskConverterMode::Decimal;
    // convertMask works on the texts of both sides. They are written back before the outcome is
    // checked, even when nothing was converted, and showText touches only boxes whose text
    // changed.
    arith::MaskFields converted = fields();
    const arith::MaskConversionOutcome outcome = arith::convertMask(mode, converted);
    showFields(converted);

    switch (outcome) {
    case arith::MaskConversionOutcome::NothingToConvert:
        return;
    case arith::MaskConversionOutcome::PrefixLengthMissing:
        // Shown through showOwnMessage, so returning from the message is no visit and the row
        // stays.
        showOwnMessage([this] {
            m_desktop.inform(this, MessageIcon::Exclamation, Texts::MaskConverterWindow::ErrorTitle.toString(),
                Texts::MaskConverterWindow::PrefixLengthMissing.toString());
        });
        return;
    case arith::MaskConversionOutcome::Converted:
        break;
    }

    // The rows not typed into show their results through the hidden inputs.
    const MaskBoxes inputs = inputBoxes();
    // Example: a prefix-length conversion hides the decimal and binary inputs to reveal their
    // results, while Text9 stays in view.
    if (mode != MaskConverterMode::Decimal) {
        for (QLineEdit *input : inputs.decimal)
            input->hide();
    }
    if (mode != MaskConverterMode::Binary) {
        for (QLineEdit *input : inputs.binary)
            input->hide();
    }
    if (mode != MaskConverterMode::PrefixLength)
        inputs.prefixLength->hide();
}

void MaskConverterWindow::clearAll()
{
    // Both sides are cleared without changing the row or showing hidden inputs.
    for (QLineEdit *box : inputBoxes().all() + resultBoxes().all())
        box->clear();
}

QList<QLineEdit *> MaskConverterWindow::MaskBoxes::all() const
{
    // The nine boxes come in the order of decimal octets, binary octets, then the prefix.
    QList<QLineEdit *> boxes(decimal.begin(), decimal.end());
    boxes.append(QList<QLineEdit *>(binary.begin(), binary.end()));
    boxes.append(prefixLength);
    return boxes;
}

MaskConverterWindow::MaskBoxes MaskConverterWindow::inputBoxes() const
{
    return { { ui->Text1, ui->Text2, ui->Text3, ui->Text4 }, { ui->Text5, ui->Text6, ui->Text7, ui->Text8 },
        ui->Text9 };
}

MaskConverterWindow::MaskBoxes MaskConverterWindow::resultBoxes() const
{
    return { { ui->Text10, ui->Text11, ui->Text12, ui->Text13 }, { ui->Text14, ui->Text15, ui->Text16, ui->Text17 },
        ui->Text18 };
}

arith::MaskFields MaskConverterWindow::fields() const
{
    // Both sides are read afresh on each call; nothing is cached.
    return { rowsOf(inputBoxes()), rowsOf(resultBoxes()) };
}

void MaskConverterWindow::showFields(const arith::MaskFields &fields)
{
    showRows(fields.input, inputBoxes());
    showRows(fields.result, resultBoxes());
}

// The destructor is defined here, where Ui::Form2 is complete, so the unique_ptr can delete it.
MaskConverterWindow::~MaskConverterWindow() = default;
