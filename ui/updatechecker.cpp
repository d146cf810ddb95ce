/*
 * Checks a version address for a newer release and, when one exists, raises a single Form4 prompt
 * centred on the primary screen. checkForUpdate waits on net::checkForUpdate, then either reports
 * the outcome through the Desktop to the window that asked or calls showPrompt. m_prompt keeps the
 * prompt between calls, so a later check raises the same window rather than opening a second one.
 */
#include "ui/updatechecker.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/desktop.h"
#include "ui/form4.h"
#include "ui/windowsetup.h"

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
    // The wait lets window-system events such as closing a window through, so the window
    // that asked may be gone when the answer comes; its messages then go unsaid.
    const QPointer<QWidget> parent(messageParent);
    // A timeout set in m_timeout wins; otherwise silent checks get the download timeout and
    // interactive checks the interactive one.
    const auto timeout = m_timeout.value_or(mode == CheckMode::Silent ? net::DownloadTimeout : net::InteractiveTimeout);
    const net::UpdateOutcome outcome = net::checkForUpdate(m_versionUrl, timeout);
    // The guarded copy reads null once a window that was passed has been destroyed, so the
    // comparison then fails and no message is shown.
    const bool tell = mode == CheckMode::Interactive && parent == messageParent;
    switch (outcome) {
    case net::UpdateOutcome::NoNetwork:
        if (tell)
            m_desktop.inform(parent, MessageIcon::Information, T::Title, T::NoNetwork);
        break;
    case net::UpdateOutcome::SameVersion:
        if (tell)
            m_desktop.inform(parent, MessageIcon::Information, T::Title, T::NoNewVersion);
        break;
    case net::UpdateOutcome::NewVersion:
        // A new version is announced in either mode, even a silent check.
        showPrompt();
        break;
    }
}

void UpdateChecker::showPrompt()
{
    if (!m_prompt) {
        m_prompt = new Form4(m_desktop);
        // Closing the prompt deletes it, so it must not be deleted twice.
        m_prompt->setAttribute(Qt::WA_DeleteOnClose);
        // Centring happens only when the prompt is created, and is skipped when there is no
        // primary screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_prompt->move(screen->availableGeometry().center() - m_prompt->rect().center());
    }
    bringToFront(m_prompt);
}
