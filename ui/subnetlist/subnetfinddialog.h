// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 查找: a small dialog that takes an IPv4 address or a subnet number. It only asks; the list
// finds the subnet, and closes the dialog when it has, or explains why not.

#include <QDialog>
#include <memory>

namespace Ui {
class SubnetFindDialog;
}

class SubnetFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit SubnetFindDialog(QWidget *parent = nullptr);
    ~SubnetFindDialog() override;

signals:
    void findRequested(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::SubnetFindDialog> ui;
};
