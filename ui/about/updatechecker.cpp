// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/updatechecker.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/about/inputpause.h"
#include "ui/about/newversionprompt.h"
#include "ui/kit/desktop.h"
#include "ui/kit/windowframe.h"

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
    if (!m_enabled) {
        if (mode == CheckMode::Interactive)
            m_desktop.inform(messageParent, MessageIcon::Information, Texts::Update::Title.toString(),
                Texts::Update::CheckOff.toString());
        emit finished();
        return;
    }
    const auto timeout = m_timeout.value_or(mode == CheckMode::Silent ? net::DownloadTimeout : net::InteractiveTimeout);
    answer(std::make_unique<net::UpdateCheck>(m_versionUrl, timeout), mode, messageParent);
}

void UpdateChecker::answer(std::unique_ptr<net::UpdateCheck> fetch, CheckMode mode, QWidget *messageParent)
{
    auto *check = fetch.release();
    check->setParent(this);
    // Owned by the check, the pause ends with it at the latest.
    auto *pause = mode == CheckMode::Interactive ? new InputPause(check) : nullptr;
    connect(check, &net::UpdateCheck::finished, this,
        [this, check, pause, mode, parent = QPointer<QWidget>(messageParent), hasParent = messageParent != nullptr](
            net::UpdateOutcome outcome) {
            delete pause;
            check->deleteLater();
            tell(outcome, mode, parent, hasParent);
        });
}

void UpdateChecker::tell(
    net::UpdateOutcome outcome, CheckMode mode, const QPointer<QWidget> &messageParent, bool hasParent)
{
    namespace T = Texts::Update;
    // A window closed during the check has nobody to tell.
    const bool tell = mode == CheckMode::Interactive && (!hasParent || (messageParent && messageParent->isVisible()));
    switch (outcome) {
    case net::UpdateOutcome::NoNetwork:
        if (tell)
            m_desktop.inform(messageParent, MessageIcon::Information, T::Title.toString(), T::NoNetwork.toString());
        break;
    case net::UpdateOutcome::SameVersion:
        if (tell)
            m_desktop.inform(messageParent, MessageIcon::Information, T::Title.toString(), T::NoNewVersion.toString());
        break;
    case net::UpdateOutcome::NewVersion:
        showPrompt();
        break;
    }
    emit finished();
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
