// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mask converter: a subnet mask typed as four decimal octets, four binary octets or a
// prefix length, shown in the other two forms by 转换. Each input box lies in front of the
// locked result box of the same quantity; a conversion hides the inputs its row does not use.

#include "arith/maskconversion.h"
#include "ui/converters/converterwindow.h"

#include <QWidget>
#include <memory>

#include <array>

class Desktop;
class QKeyEvent;
class QLineEdit;
class QRadioButton;

namespace Ui {
class Form2;
}

class MaskConverterWindow : public ConverterBase {
    Q_OBJECT
public:
    explicit MaskConverterWindow(Desktop &desktop, QWidget *parent = nullptr);
    ~MaskConverterWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectInputBoxes();
    void advanceWhen(QLineEdit *box, bool (*full)(int length), QWidget *next);
    void moveBetweenDecimalBoxes(QLineEdit *box, const QKeyEvent &event);
    void selectFirstRow() override;
    void setUpRow(QRadioButton *option);
    void convert();
    void clearAll();

    // Text1 to Text18, in order.
    std::array<QLineEdit *, 18> boxes() const;
    arith::MaskFields fields() const;
    void showFields(const arith::MaskFields &fields);

    std::unique_ptr<Ui::Form2> ui;
    Desktop &m_desktop;
};
