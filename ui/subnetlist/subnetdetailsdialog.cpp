// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetdetailsdialog.h"

#include "ui_subnetdetailsdialog.h"

#include "resources/texts.h"
#include "ui/kit/windowframe.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// The value reads as text on the dialog's face; Tab reaches it, a screen reader reads it as a
// read-only text named by its caption, and it is as wide as its text in the dialog's font.
void showValue(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);
    QPalette face = box->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    box->setPalette(face);
    // The text box's own margins, the caret and the focus dots on either side.
    constexpr int Room = 10;
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(text) + Room);
    box->setMinimumHeight(box->fontMetrics().height() + 4);
}

} // namespace

SubnetDetailsDialog::SubnetDetailsDialog(const arith::SubnetDetails &details, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SubnetDetailsDialog>())
{
    ui->setupUi(this);
    namespace T = Texts::SubnetList;
    const auto text = [](const std::string &value) { return QString::fromStdString(value); };
    showValue(ui->Number, T::DetailsNumber.toString().arg(details.number).arg(details.count));
    showValue(ui->Network, text(details.network));
    showValue(ui->FirstHost, text(details.firstHost));
    showValue(ui->LastHost, text(details.lastHost));
    showValue(ui->Broadcast, text(details.broadcast));
    showValue(ui->Mask, T::DetailsMask.toString().arg(text(details.mask)).arg(details.prefixLength));
    showValue(ui->Wildcard, text(details.wildcard));
    showValue(ui->HostCount, QString::number(details.hostCount));
    connect(ui->OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->StepsButton, &QPushButton::clicked, this, &SubnetDetailsDialog::stepsRequested);
    // As large as its texts need, in whatever font and language.
    resize(sizeHint().expandedTo(minimumSizeHint()));
    setUpWindow(this, { Qt::Dialog, {}, false });
    ui->OkButton->setFocus();
}

SubnetDetailsDialog::~SubnetDetailsDialog() = default;
