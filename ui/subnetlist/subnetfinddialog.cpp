// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetfinddialog.h"

#include "ui_subnetfinddialog.h"

#include "ui/kit/windowframe.h"

SubnetFindDialog::SubnetFindDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SubnetFindDialog>())
{
    ui->setupUi(this);
    setUpWindow(this, { Qt::Dialog, {}, false });
    connect(ui->FindButton, &QPushButton::clicked, this, [this] {
        // A handler may close the dialog once the subnet is found, so the focus returns to the
        // text only if the dialog is still showing.
        emit findRequested(ui->FindText->text());
        // After a message the text is ready to be typed over.
        if (isVisible()) {
            ui->FindText->setFocus();
            ui->FindText->selectAll();
        }
    });
    connect(ui->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SubnetFindDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing selects the previous text, so typing replaces it; this runs after the base
    // showEvent has made the dialog visible.
    ui->FindText->setFocus();
    ui->FindText->selectAll();
}

SubnetFindDialog::~SubnetFindDialog() = default;
