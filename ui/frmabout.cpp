#include "ui/frmabout.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/updatechecker.h"
#include "ui/windowsetup.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

FrmAbout::FrmAbout(Desktop &desktop, UpdateChecker &updateChecker, QWidget *parent)
    : QWidget(parent)
    , m_desktop(desktop)
    , m_updateChecker(updateChecker)
{
    registerFontFallbacks();
    ui.setupUi(this);
    // A tool window is transient for the application on X11, and taskbars list no
    // transient windows; the type also keeps minimize and maximize buttons away.
    fixWindowFrame(this, Qt::Tool);

    // The etched separator: a grey line over a white one.
    QPalette separator = ui.Line1->palette();
    separator.setColor(QPalette::Dark, QColor(128, 128, 128));
    separator.setColor(QPalette::Light, Qt::white);
    ui.Line1->setPalette(separator);

    showMakerDetails();
    // The version text is the build's; the form's is only for the designer.
    ui.lblVersion->setText(Texts::Version::AboutLabel.toString());
    ui.Label2->installEventFilter(this);
    connect(ui.Command2, &QPushButton::clicked, this, &FrmAbout::checkForUpdate);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);

    // Window managers move windows without asking the program, so the box is given its place
    // here and returns to it whenever it is dragged elsewhere.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_place = pos();

    ui.Command2->setFocus();
}

void FrmAbout::showMakerDetails()
{
    namespace T = Texts::Maker;
    ui.lblDisclaimer->setText(T::RightsNotice.toString().arg(SiteConfig::Maker));
    ui.Label1->setText(T::EmailLabel.toString() + SiteConfig::Email.toString());
    ui.Label2->setText(T::SiteLabel.toString() + QUrl(SiteConfig::HomeUrl.toString()).host());
}

void FrmAbout::checkForUpdate()
{
    m_updateChecker.checkForUpdate(CheckMode::Interactive, this);
}

bool FrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.Label2 && event->type() == QEvent::MouseButtonRelease) {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        if (mouse.button() == Qt::LeftButton && ui.Label2->rect().contains(mouse.position().toPoint()))
            openInBrowser(m_desktop, SiteConfig::HomeUrl);
    }
    return QWidget::eventFilter(watched, event);
}

void FrmAbout::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (pos() != m_place)
        move(m_place);
}
