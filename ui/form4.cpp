#include "ui/form4.h"

#include "resources/siteconfig.h"
#include "ui/fonts.h"
#include "ui/updatechecker.h"

Form4::Form4(Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , m_desktop(desktop)
{
    registerFontFallbacks();
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setFixedSize(size());

    connect(ui.Command1, &QPushButton::clicked, this, &Form4::download);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    ui.Command1->setFocus();
}

void Form4::download()
{
    openInBrowser(m_desktop, SiteConfig::DownloadUrl);
    close();
}
