// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/converters/maskconverterwindow.h"

#include "ui_maskconverterwindow.h"

#include "resources/texts.h"
#include "ui/converters/coveredboxes.h"
#include "ui/kit/desktop.h"
#include "ui/kit/keyfilters.h"
#include "ui/kit/focushelpers.h"
#include "ui/kit/windowframe.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

using Field = std::string arith::MaskFields::*;

constexpr std::array<Field, 18> FieldOfBox = { &arith::MaskFields::text1, &arith::MaskFields::text2,
    &arith::MaskFields::text3, &arith::MaskFields::text4, &arith::MaskFields::text5, &arith::MaskFields::text6,
    &arith::MaskFields::text7, &arith::MaskFields::text8, &arith::MaskFields::text9, &arith::MaskFields::text10,
    &arith::MaskFields::text11, &arith::MaskFields::text12, &arith::MaskFields::text13, &arith::MaskFields::text14,
    &arith::MaskFields::text15, &arith::MaskFields::text16, &arith::MaskFields::text17, &arith::MaskFields::text18 };

// Backspace, the digits, and the codes 96 to 105 (the grave accent and a to i).
bool decimalMaskCharacter(int code)
{
    return code == 8 || (code >= 96 && code <= 105) || (code >= '0' && code <= '9');
}

bool atLeastThree(int length)
{
    return length >= 3;
}

bool exactlyEight(int length)
{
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
    for (QLineEdit *input :
        { ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9 })
        input->raise();
    for (std::size_t i = 0; i < 9; ++i)
        ConverterWindow::skipWhileCovered(boxes()[i + 9], boxes()[i]);
    const std::array<QLineEdit *, 18> all = boxes();
    boundTexts(QList<QLineEdit *>(all.begin(), all.end()), m_desktop, Texts::MaskConverterWindow::ErrorTitle);
    connectInputBoxes();

    makeOptionGroup({ ui->Option1, ui->Option2, ui->Option3 });
    connect(ui->Option1, &QRadioButton::clicked, this, [this] { setUpRow(ui->Option1); });
    connect(ui->Option2, &QRadioButton::clicked, this, [this] { setUpRow(ui->Option2); });
    connect(ui->Option3, &QRadioButton::clicked, this, [this] { setUpRow(ui->Option3); });
    connect(ui->Command1, &QPushButton::clicked, this, &MaskConverterWindow::convert);
    connect(ui->Command2, &QPushButton::clicked, this, &MaskConverterWindow::clearAll);

    ui->Text1->setFocus();
}

void MaskConverterWindow::connectInputBoxes()
{
    for (QLineEdit *box : { ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8 })
        KeyFilters::filterTypedCharacters(box, this);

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
    connect(box, &QLineEdit::textChanged, next, [full, next](const QString &text) {
        if (full(int(text.size())))
            next->setFocus();
    });
}

bool MaskConverterWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const auto &keyEvent = static_cast<const QKeyEvent &>(*event);
        const bool decimalBox = box == ui->Text1 || box == ui->Text2 || box == ui->Text3 || box == ui->Text4;
        if (decimalBox)
            moveBetweenDecimalBoxes(box, keyEvent);
        const std::optional<int> code = KeyFilters::typedCharacterCode(keyEvent);
        if (code && !(decimalBox ? decimalMaskCharacter(*code) : KeyFilters::binaryDigits(*code)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Arrow keys and Backspace in an empty box. The key still reaches the box it was typed in.
void MaskConverterWindow::moveBetweenDecimalBoxes(QLineEdit *box, const QKeyEvent &event)
{
    const std::array<QLineEdit *, 4> row = { ui->Text1, ui->Text2, ui->Text3, ui->Text4 };
    const auto index = std::size_t(std::find(row.begin(), row.end(), box) - row.begin());
    QLineEdit *previous = index > 0 ? row[index - 1] : nullptr;
    QLineEdit *next = index + 1 < row.size() ? row[index + 1] : nullptr;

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
    ui->Option1->setChecked(true);
    setUpRow(ui->Option1);
}

void MaskConverterWindow::setUpRow(QRadioButton *option)
{
    const std::array<QLineEdit *, 9> inputs
        = { ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9 };
    for (QLineEdit *input : inputs)
        input->setVisible(true);
    for (QLineEdit *input : inputs)
        input->clear();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const bool inRow = option == ui->Option1 ? i < 4 : option == ui->Option2 ? i >= 4 && i < 8 : i == 8;
        ConverterWindow::setInputEnabled(inputs[i], inRow);
    }
}

void MaskConverterWindow::convert()
{
    using arith::MaskConverterMode;
    const MaskConverterMode mode = ui->Option2->isChecked() ? MaskConverterMode::Binary
        : ui->Option3->isChecked()                          ? MaskConverterMode::PrefixLength
                                                           : MaskConverterMode::Decimal;
    arith::MaskFields converted = fields();
    const arith::MaskConversionOutcome outcome = arith::convertMask(mode, converted);
    showFields(converted);

    switch (outcome) {
    case arith::MaskConversionOutcome::NothingToConvert:
        return;
    case arith::MaskConversionOutcome::PrefixLengthMissing:
        showOwnMessage([this] {
            m_desktop.inform(
                this, MessageIcon::Exclamation, Texts::MaskConverterWindow::ErrorTitle, Texts::MaskConverterWindow::PrefixLengthMissing);
        });
        return;
    case arith::MaskConversionOutcome::Converted:
        break;
    }

    // The rows not typed into show their results through the hidden inputs.
    if (mode != MaskConverterMode::Decimal) {
        for (QLineEdit *input : { ui->Text1, ui->Text2, ui->Text3, ui->Text4 })
            input->hide();
    }
    if (mode != MaskConverterMode::Binary) {
        for (QLineEdit *input : { ui->Text5, ui->Text6, ui->Text7, ui->Text8 })
            input->hide();
    }
    if (mode != MaskConverterMode::PrefixLength)
        ui->Text9->hide();
}

void MaskConverterWindow::clearAll()
{
    for (QLineEdit *box : boxes())
        box->clear();
}

std::array<QLineEdit *, 18> MaskConverterWindow::boxes() const
{
    return { ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9, ui->Text10,
        ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text15, ui->Text16, ui->Text17, ui->Text18 };
}

arith::MaskFields MaskConverterWindow::fields() const
{
    arith::MaskFields fields;
    const std::array<QLineEdit *, 18> all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i)
        fields.*FieldOfBox[i] = all[i]->text().toStdString();
    return fields;
}

void MaskConverterWindow::showFields(const arith::MaskFields &fields)
{
    const std::array<QLineEdit *, 18> all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString text = QString::fromStdString(fields.*FieldOfBox[i]);
        if (all[i]->text() != text)
            all[i]->setText(text);
    }
}

MaskConverterWindow::~MaskConverterWindow() = default;
