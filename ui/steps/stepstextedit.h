// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text box of 计算过程: a read-only QTextEdit that shows the focus as the program's other
// text boxes and the subnet list do, its frame drawn in the text colour two pixels wide.

#include <QTextEdit>

class StepsTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit StepsTextEdit(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
