#include "ui/about/newversionprompt.h"

#include "ui_newversionprompt.h"

#include "resources/siteconfig.h"
#include "ui/kit/desktop.h"
#include "ui/kit/windowsetup.h"

NewVersionPrompt::NewVersionPrompt(Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form4>())
    , m_desktop(desktop)
{
    registerFontFallbacks();
    ui->setupUi(this);
    fixWindowFrame(this, Qt::Window, Qt::WindowStaysOnTopHint);

    connect(ui->Command1, &QPushButton::clicked, this, &NewVersionPrompt::download);
    connect(ui->Command2, &QPushButton::clicked, this, &QWidget::close);

    ui->Command1->setFocus();
}

void NewVersionPrompt::download()
{
    m_desktop.openInBrowser(SiteConfig::DownloadUrl);
    close();
}

NewVersionPrompt::~NewVersionPrompt() = default;
