// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetdetailsdialog.h"

#include "ui_subnetdetailsdialog.h"

#include "resources/texts.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/windowsetup.h"

SubnetDetailsDialog::SubnetDetailsDialog(const arith::SubnetDetails &details, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SubnetDetailsDialog>())
{
    ui->setupUi(this);
    fixWindowFrame(this, Qt::Dialog);
    namespace T = Texts::SubnetList;
    const auto text = [](const std::string &value) { return QString::fromStdString(value); };
    setValueText(ui->Number, T::DetailsNumber.toString().arg(details.number).arg(details.count));
    setValueText(ui->Network, text(details.network));
    setValueText(ui->FirstHost, text(details.firstHost));
    setValueText(ui->LastHost, text(details.lastHost));
    setValueText(ui->Broadcast, text(details.broadcast));
    setValueText(ui->Mask, T::DetailsMask.toString().arg(text(details.mask)).arg(details.prefixLength));
    setValueText(ui->Wildcard, text(details.wildcard));
    setValueText(ui->HostCount, QString::number(details.hostCount));
    connect(ui->OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->StepsButton, &QPushButton::clicked, this, &SubnetDetailsDialog::stepsRequested);
}

SubnetDetailsDialog::~SubnetDetailsDialog() = default;
