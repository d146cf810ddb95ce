#include "ui/subnetlist/subnetdetailsdialog.h"

#include "ui_subnetdetailsdialog.h"

#include "resources/texts.h"
#include "ui/kit/windowsetup.h"

SubnetDetailsDialog::SubnetDetailsDialog(const arith::SubnetDetails &details, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SubnetDetailsDialog>())
{
    ui->setupUi(this);
    fixWindowFrame(this, Qt::Dialog);
    namespace T = Texts::SubnetList;
    const auto text = [](const std::string &value) { return QString::fromStdString(value); };
    ui->Number->setText(T::DetailsNumber.toString().arg(details.number).arg(details.count));
    ui->Network->setText(text(details.network));
    ui->FirstHost->setText(text(details.firstHost));
    ui->LastHost->setText(text(details.lastHost));
    ui->Broadcast->setText(text(details.broadcast));
    ui->Mask->setText(T::DetailsMask.toString().arg(text(details.mask)).arg(details.prefixLength));
    ui->Wildcard->setText(text(details.wildcard));
    ui->HostCount->setText(QString::number(details.hostCount));
    connect(ui->OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

SubnetDetailsDialog::~SubnetDetailsDialog() = default;
