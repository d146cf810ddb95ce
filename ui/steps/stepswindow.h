// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 计算过程: a window with the bits and the steps of one result as read-only text, selectable
// and copied as plain text (复制全部 copies all of it), read by a screen reader in order.
// Each opener keeps one such window and shows its newest page in it; the user may enlarge it.

#include "ui/steps/stepspages.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class StepsWindow;
}

class StepsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StepsWindow(QWidget *parent = nullptr);
    ~StepsWindow() override;

    // Shows the page under its title, the text scrolled to its start.
    void showPage(const StepsPage &page);
    // The text as shown, a line feed between lines.
    QString text() const;

private:
    void copyAll();

    std::unique_ptr<Ui::StepsWindow> ui;
};

// Shows page in window, made first when it is not open (a window of its own that is deleted
// when it closes), and brings it to the front.
StepsWindow *showStepsPage(QPointer<StepsWindow> &window, const StepsPage &page);
