// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/converters/baseconverterwindow.h"

#include "ui_baseconverterwindow.h"

#include "arith/binarydigits.h"
#include "arith/numberconversion.h"
#include "resources/texts.h"
#include "ui/converters/coveredboxes.h"
#include "ui/kit/desktop.h"
#include "ui/kit/focushelpers.h"
#include "ui/kit/keyfilters.h"
#include "ui/kit/windowframe.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// Nine places hold at most 999999999, the top of what wholeDecimal accepts. Typing or pasting the
// ninth character moves the focus to Command1, and convert refuses longer text.
constexpr int DecimalLengthLimit = 9;
// Thirty ones stand for 2^30 − 1 = 1073741823, the largest value this box can hold. Reaching the
// length also sends the focus to Command1.
constexpr int BinaryLengthLimit = 30;

// The code 8 (backspace) is let through besides the binary digits, so eventFilter does not swallow
// a backspace typed in the binary box.
bool binaryCharacter(int code)
{
    return code == 8 || KeyFilters::binaryDigits(code);
}

// A pasted decimal: a whole number from 0 to 999999999 as the real conversion reads it
// (blanks around it, a sign, a point or an exponent are allowed), or nothing.
std::optional<std::int32_t> wholeDecimal(const QString &text)
{
    // A NaN would also fail the negated range test, since every comparison with NaN is false.
    // Example: "1e3" reads as 1000.0 and is accepted as 1000; "2.5" fails the floor test.
    const std::optional<double> value = arith::toReal(text.toStdString());
    if (!value || !(*value >= 0 && *value <= 999999999) || std::floor(*value) != *value)
        return std::nullopt;
    // The range and floor checks make this cast exact, and the value always fits std::int32_t.
    return std::int32_t(*value);
}

// What the binary key filter lets into the box, leaving out backspace.
bool isBinaryInput(const QString &text)
{
    // An empty text passes, because all_of over nothing is true. convert returns before this point
    // when the binary input is empty.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return KeyFilters::binaryDigits(c.unicode()); });
}

} // namespace

BaseConverterWindow::BaseConverterWindow(Desktop &desktop, QWidget *parent)
    : ConverterBase(parent)
    , ui(std::make_unique<Ui::Form3>())
    , m_desktop(desktop)
{
    ui->setupUi(this);
    setUpWindow(this, {});
    // The inputs lie in front of the results at the same places.
    ui->Text1->raise();
    ui->Text2->raise();
    // Text3 and Text4 are the result boxes behind Text1 and Text2. Tab skips each of them while
    // its input shows.
    ConverterWindow::skipWhileCovered(ui->Text3, ui->Text1);
    ConverterWindow::skipWhileCovered(ui->Text4, ui->Text2);
    // All four boxes get the bound, the results as well as the inputs. An overlong paste into any
    // of them is reported under the input-error title.
    boundTexts({ ui->Text1, ui->Text2, ui->Text3, ui->Text4 }, m_desktop,
        Texts::BaseConverterWindow::InputErrorTitle.toString());

    // Key presses in both inputs come to eventFilter below, which drops characters the box's base
    // does not allow.
    KeyFilters::filterTypedCharacters(ui->Text1, this);
    KeyFilters::filterTypedCharacters(ui->Text2, this);
    // Reaching the limit while typing moves the focus on to Command1, which runs convert. Example:
    // typing the ninth digit of "123456789".
    connect(ui->Text1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() >= DecimalLengthLimit)
            ui->Command1->setFocus();
    });
    connect(ui->Text2, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() >= BinaryLengthLimit)
            ui->Command1->setFocus();
    });

    // Clicking an option enables its row's input and disables the other, but the texts are not
    // cleared.
    makeOptionGroup({ ui->Option1, ui->Option2 });
    connect(ui->Option1, &QRadioButton::clicked, this, &BaseConverterWindow::setUpDecimalRow);
    connect(ui->Option2, &QRadioButton::clicked, this, &BaseConverterWindow::setUpBinaryRow);
    connect(ui->Command1, &QPushButton::clicked, this, &BaseConverterWindow::convert);
    connect(ui->Command2, &QPushButton::clicked, this, &BaseConverterWindow::clearAll);

    ui->Text1->setFocus();
}

bool BaseConverterWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the two inputs are checked. A key for which typedCharacterCode yields no
    // code passes unchanged.
    if (event->type() == QEvent::KeyPress && (watched == ui->Text1 || watched == ui->Text2)) {
        const std::optional<int> code = KeyFilters::typedCharacterCode(static_cast<const QKeyEvent &>(*event));
        // Returning true swallows the key. Text1 takes decimal digits, and Text2 takes binary
        // digits or backspace.
        if (code && !(watched == ui->Text1 ? KeyFilters::decimalDigits(*code) : binaryCharacter(*code)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BaseConverterWindow::selectFirstRow()
{
    // When the decimal row is already chosen, nothing changes and the typed text stays. setChecked
    // does not emit clicked, so the row setup is called by hand.
    if (ui->Option1->isChecked())
        return;
    ui->Option1->setChecked(true);
    setUpDecimalRow();
}

void BaseConverterWindow::setUpDecimalRow()
{
    // Text1 is shown again because a binary conversion hid it to reveal Text3. Text2 is left
    // hidden or shown as it was.
    ConverterWindow::setInputEnabled(ui->Text1, true);
    ConverterWindow::setInputEnabled(ui->Text2, false);
    ui->Text1->show();
}

void BaseConverterWindow::setUpBinaryRow()
{
    // This mirrors the decimal setup. Text2 reappears after a decimal conversion hid it.
    ConverterWindow::setInputEnabled(ui->Text2, true);
    ConverterWindow::setInputEnabled(ui->Text1, false);
    ui->Text2->show();
}

void BaseConverterWindow::convert()
{
    namespace T = Texts::BaseConverterWindow;
    // Both length checks run before the chosen option is looked at, so an overlong text in the
    // other row is reported too, and rejectInput switches to that row. Example: with Option1
    // chosen and 31 characters in Text2, the binary row is selected and Text2 emptied.
    if (ui->Text1->text().size() > DecimalLengthLimit) {
        rejectInput(ui->Option1, ui->Text1, T::DecimalTooLong.toString());
        return;
    }
    if (ui->Text2->text().size() > BinaryLengthLimit) {
        rejectInput(ui->Option2, ui->Text2, T::BinaryTooLong.toString());
        return;
    }
    // An empty input in the chosen row converts nothing and shows no message.
    if (ui->Option1->isChecked() && ui->Text1->text().isEmpty())
        return;
    if (ui->Option2->isChecked() && ui->Text2->text().isEmpty())
        return;

    if (ui->Option1->isChecked()) {
        const std::optional<std::int32_t> value = wholeDecimal(ui->Text1->text());
        if (!value) {
            rejectInput(ui->Option1, ui->Text1, T::DecimalNotNumber.toString());
            return;
        }
        // The binary digits go into Text4, behind Text2. Hiding Text2 shows the result and lets
        // Tab reach it.
        ui->Text4->setText(QString::fromStdString(arith::toBinaryDigits(*value)));
        ui->Text2->hide();
    }
    if (ui->Option2->isChecked()) {
        // Thirty places of at most 1 always fit.
        const std::optional<std::int32_t> value = isBinaryInput(ui->Text2->text())
            ? arith::fromBinaryDigits(ui->Text2->text().toStdString())
            : std::nullopt;
        if (!value) {
            rejectInput(ui->Option2, ui->Text2, T::BinaryNotDigits.toString());
            return;
        }
        // The decimal value goes into Text3, which shows once Text1 is hidden.
        ui->Text3->setText(QString::number(*value));
        ui->Text1->hide();
    }
}

void BaseConverterWindow::rejectInput(QRadioButton *option, QLineEdit *input, const QString &message)
{
    // The message goes through showOwnMessage, so coming back from it is no visit and does not
    // reset the row.
    showOwnMessage([&] {
        m_desktop.inform(
            this, MessageIcon::Exclamation, Texts::BaseConverterWindow::InputErrorTitle.toString(), message);
    });
    // setChecked does not emit clicked, so the matching row setup is called here.
    if (!option->isChecked()) {
        option->setChecked(true);
        if (option == ui->Option1)
            setUpDecimalRow();
        else
            setUpBinaryRow();
    }
    input->clear();
    input->setFocus();
}

void BaseConverterWindow::clearAll()
{
    // Only the texts are cleared. The chosen row and any hidden input stay as they are, so after a
    // conversion the emptied result box remains in view.
    ui->Text1->clear();
    ui->Text2->clear();
    ui->Text3->clear();
    ui->Text4->clear();
}

// The destructor is defined here, where Ui::Form3 is complete, so the unique_ptr can delete it.
BaseConverterWindow::~BaseConverterWindow() = default;
