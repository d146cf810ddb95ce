// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 子网详情: a small box with one subnet's place in the list, its addresses, mask, wildcard
// mask and number of usable hosts. Each value is a read-only text that Tab reaches, a screen
// reader reads by its caption and the mouse selects for copying; the box is as wide as its
// longest text needs in the font it has. 计算过程 asks for the steps that lead to them.

#include "arith/subnetdetails.h"

#include <QDialog>
#include <memory>

namespace Ui {
class SubnetDetailsDialog;
}

class SubnetDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SubnetDetailsDialog(const arith::SubnetDetails &details, QWidget *parent = nullptr);
    ~SubnetDetailsDialog() override;

signals:
    // 计算过程 was pressed.
    void stepsRequested();

private:
    std::unique_ptr<Ui::SubnetDetailsDialog> ui;
};
