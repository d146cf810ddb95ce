// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/newversionprompt.h"

#include "ui_newversionprompt.h"

#include "resources/siteconfig.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/desktop.h"
#include "ui/kit/windowframe.h"

#include <QShortcut>

NewVersionPrompt::NewVersionPrompt(Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form4>())
    , m_desktop(desktop)
{
    ui->setupUi(this);
    // A top-level window with the stays-on-top hint, so the prompt remains in front of the
    // program's other windows.
    setUpWindow(this, { Qt::Window, Qt::WindowStaysOnTopHint });
    presentAsDialog(this);

    connect(ui->Command1, &QPushButton::clicked, this, &NewVersionPrompt::download);
    connect(ui->Command2, &QPushButton::clicked, this, &QWidget::close);
    // Esc answers as 取消 does.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

    // Command1 (下载) takes the first focus, so keyboard input starts at the download button.
    ui->Command1->setFocus();
}

void NewVersionPrompt::download()
{
    m_desktop.openInBrowser(SiteConfig::DownloadUrl);
    // The prompt closes right after the download page is handed to the desktop, so 下载 also ends it
    // as 取消 does.
    close();
}

NewVersionPrompt::~NewVersionPrompt() = default;
