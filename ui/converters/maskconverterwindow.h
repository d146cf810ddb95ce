// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mask converter: a subnet mask typed as four decimal octets, four binary octets or a
// prefix length, shown in the other two forms by 转换. Each input box lies in front of the
// locked result box of the same quantity; a conversion hides the inputs its row does not use.

#include "arith/maskconversion.h"
#include "ui/converters/converterwindow.h"

#include <QList>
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

    // The boxes of one side of the window, row by row as arith::MaskRows holds their texts.
    struct MaskBoxes {
        std::array<QLineEdit *, 4> decimal;
        std::array<QLineEdit *, 4> binary;
        QLineEdit *prefixLength;
        // Every box of the side: the decimal row, the binary row, the prefix row.
        QList<QLineEdit *> all() const;
    };
    // Text1 to Text9: what the user types.
    MaskBoxes inputBoxes() const;
    // Text10 to Text18, each behind the input of the same quantity: what a conversion shows.
    MaskBoxes resultBoxes() const;
    arith::MaskFields fields() const;
    void showFields(const arith::MaskFields &fields);

    std::unique_ptr<Ui::Form2> ui;
    Desktop &m_desktop;
};
