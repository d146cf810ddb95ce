// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/updatechecker.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/kit/desktop.h"
#include "ui/about/newversionprompt.h"
#include "ui/kit/windowframe.h"

#include <QCoreApplication>
#include <QWidget>


UpdateChecker::UpdateChecker(Desktop &desktop, bool enabled)
    : m_desktop(desktop)
    , m_enabled(enabled)
    , m_versionUrl(SiteConfig::VersionUrl.toString())
{
}

UpdateChecker::~UpdateChecker()
{
    delete m_prompt.data();
}

NewVersionPrompt *UpdateChecker::prompt() const
{
    return m_prompt.data();
}

void UpdateChecker::checkForUpdate(CheckMode mode, QWidget *messageParent)
{
    namespace T = Texts::Update;
    // The window that asked may be closed or gone when the answer comes; its messages then go
    // unsaid. A click that would start another check meanwhile is passed over.
    const QPointer<QWidget> parent(messageParent);
    if (!m_enabled) {
        if (mode == CheckMode::Interactive)
            m_desktop.inform(parent, MessageIcon::Information, T::Title, T::CheckOff);
        return;
    }
    const auto timeout = m_timeout.value_or(mode == CheckMode::Silent ? net::DownloadTimeout : net::InteractiveTimeout);
    if (m_checking)
        return;
    m_checking = true;
    const net::UpdateOutcome outcome = net::checkForUpdate(m_versionUrl, timeout);
    // What the window system sent during the wait (a click on a close box among it) takes
    // effect now, before a modal message would block the window it was meant for.
    QCoreApplication::processEvents();
    m_checking = false;
    const bool tell
        = mode == CheckMode::Interactive && parent == messageParent && (!messageParent || parent->isVisible());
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
        showPrompt();
        break;
    }
}

void UpdateChecker::showPrompt()
{
    if (!m_prompt) {
        m_prompt = new NewVersionPrompt(m_desktop);
        m_prompt->setAttribute(Qt::WA_DeleteOnClose);
        centreOnScreen(m_prompt);
    }
    bringToFront(m_prompt);
}
