#include "ui/updatechecker.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/desktop.h"
#include "ui/form4.h"

#include <QGuiApplication>
#include <QScreen>

void openInBrowser(Desktop &desktop, QStringView url)
{
    desktop.openUrl(QUrl(url.toString()));
}

UpdateChecker::UpdateChecker(Desktop &desktop)
    : m_desktop(desktop)
    , m_versionUrl(SiteConfig::VersionUrl.toString())
{
}

UpdateChecker::~UpdateChecker()
{
    delete m_prompt.data();
}

Form4 *UpdateChecker::prompt() const
{
    return m_prompt.data();
}

void UpdateChecker::checkForUpdate(CheckMode mode, QWidget *messageParent)
{
    namespace T = Texts::Update;
    switch (net::checkForUpdate(m_versionUrl, m_timeout)) {
    case net::UpdateOutcome::NoNetwork:
        if (mode == CheckMode::Interactive)
            m_desktop.inform(messageParent, MessageIcon::Information, T::Title, T::NoNetwork);
        break;
    case net::UpdateOutcome::SameVersion:
        if (mode == CheckMode::Interactive)
            m_desktop.inform(messageParent, MessageIcon::Information, T::Title, T::NoNewVersion);
        break;
    case net::UpdateOutcome::NewVersion:
        showPrompt();
        break;
    }
}

void UpdateChecker::showPrompt()
{
    if (!m_prompt) {
        m_prompt = new Form4(m_desktop);
        m_prompt->setAttribute(Qt::WA_DeleteOnClose);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_prompt->move(screen->availableGeometry().center() - m_prompt->rect().center());
    }
    m_prompt->show();
    m_prompt->raise();
    m_prompt->activateWindow();
}
