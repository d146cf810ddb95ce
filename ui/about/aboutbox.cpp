// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/aboutbox.h"

#include "ui_aboutbox.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/about/updatechecker.h"
#include "ui/kit/sitelink.h"
#include "ui/kit/windowframe.h"

#include <QUrl>

AboutBox::AboutBox(Desktop &desktop, UpdateChecker &updateChecker, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmAbout>())
    , m_desktop(desktop)
    , m_updateChecker(updateChecker)
{
    ui->setupUi(this);
    // A tool window is transient for the application on X11, and taskbars list no
    // transient windows; the type also keeps minimize and maximize buttons away. Window
    // managers move windows without asking the program, so the box returns to its place
    // whenever it is dragged elsewhere.
    setUpWindow(this, { Qt::Tool, {}, true, true });

    // The etched separator: a grey line over a white one.
    QPalette separator = ui->Line1->palette();
    separator.setColor(QPalette::Dark, QColor(128, 128, 128));
    separator.setColor(QPalette::Light, Qt::white);
    ui->Line1->setPalette(separator);

    showMakerDetails();
    // The version text is the build's; the form's is only for the designer.
    ui->lblVersion->setText(Texts::Version::AboutLabel.toString());
    makeSiteLink(ui->Label2, m_desktop, SiteConfig::HomeUrl);
    connect(ui->Command2, &QPushButton::clicked, this, &AboutBox::checkForUpdate);
    connect(ui->Command3, &QPushButton::clicked, this, &QWidget::close);

    ui->Command2->setFocus();
}

void AboutBox::showMakerDetails()
{
    namespace T = Texts::Maker;
    ui->lblDisclaimer->setText(T::RightsNotice.toString().arg(SiteConfig::Maker));
    ui->Label1->setText(T::EmailLabel.toString() + SiteConfig::Email.toString());
    ui->Label2->setText(T::SiteLabel.toString() + QUrl(SiteConfig::HomeUrl.toString()).host());
}

void AboutBox::checkForUpdate()
{
    m_updateChecker.checkForUpdate(CheckMode::Interactive, this);
}

AboutBox::~AboutBox() = default;
