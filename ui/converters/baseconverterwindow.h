// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal/binary converter: a whole number typed in one base is shown in the other by
// 转换. Each input box lies in front of the locked result box of its row; a conversion hides
// the other row's input so that its result shows.

#include "ui/converters/converterwindow.h"

#include <QStringView>
#include <QWidget>
#include <memory>

class Desktop;
class QLineEdit;
class QRadioButton;

namespace Ui {
class Form3;
}

class BaseConverterWindow : public ConverterBase {
    Q_OBJECT
public:
    explicit BaseConverterWindow(Desktop &desktop, QWidget *parent = nullptr);
    ~BaseConverterWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectFirstRow() override;
    void setUpDecimalRow();
    void setUpBinaryRow();
    void convert();
    // Shows the message, then empties the row's input and puts the focus there, selecting the
    // row first when it is not the chosen one (a disabled box cannot take the focus).
    void rejectInput(QRadioButton *option, QLineEdit *input, const QString &message);
    void clearAll();

    std::unique_ptr<Ui::Form3> ui;
    Desktop &m_desktop;
};
