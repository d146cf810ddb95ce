/*
 * The new-version prompt. Its frame keeps it above other windows, and it starts with the focus on
 * the download button. Download opens the configured page, then closes the prompt.
 */
#include "ui/form4.h"

#include "resources/siteconfig.h"
#include "ui/updatechecker.h"
#include "ui/windowsetup.h"

Form4::Form4(Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , m_desktop(desktop)
{
    registerFontFallbacks();
    ui.setupUi(this);
    fixWindowFrame(this, Qt::Window, Qt::WindowStaysOnTopHint);

    connect(ui.Command1, &QPushButton::clicked, this, &Form4::download);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    ui.Command1->setFocus();
}

void Form4::download()
{
    openInBrowser(m_desktop, SiteConfig::DownloadUrl);
    // The prompt closes only after the browser has been asked to open the page.
    close();
}
