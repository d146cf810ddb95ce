// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The update check as the windows run it: silently while the main window loads, or on
// demand from the About box, where it also says when the network failed or nothing is new.
// A different published version brings up the one new-version prompt. A build without the
// check (QINGSHU_UPDATE_CHECK off) fetches nothing: the silent check does nothing, and on
// demand it says that the check is off in this build.
//
// A check runs beside the event loop and ends within its bound; until then, a check on demand
// keeps the windows from taking input (they still repaint), as a modal box would.

#include "net/updatecheck.h"
#include "resources/siteconfig.h"

#include <QObject>
#include <QPointer>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class Desktop;
class NewVersionPrompt;
class QWidget;

enum class CheckMode { Silent, Interactive };

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(Desktop &desktop, bool enabled = SiteConfig::UpdateCheck);
    ~UpdateChecker() override;

    void setVersionUrl(const QUrl &url) { m_versionUrl = url; }
    // Replaces the bounds of both modes (net::DownloadTimeout silent, net::InteractiveTimeout
    // on demand).
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    bool isEnabled() const { return m_enabled; }
    // Starts a check and returns. Messages of the interactive mode belong to messageParent;
    // when it is closed or gone by the time the answer comes, they go unsaid.
    void checkForUpdate(CheckMode mode, QWidget *messageParent = nullptr);
    // Takes over a fetch that was started earlier and answers it as checkForUpdate does, for a
    // caller that builds its windows while the fetch runs. Its answer comes through the event
    // loop, so it cannot have come before this call.
    void answer(std::unique_ptr<net::UpdateCheck> fetch, CheckMode mode, QWidget *messageParent = nullptr);

    // The open new-version prompt, or null.
    NewVersionPrompt *prompt() const;

signals:
    // A check has ended and what it found is shown: the prompt, or the message of a check on
    // demand, once that message is answered. In a build without the check it comes before
    // checkForUpdate returns.
    void finished();

private:
    void tell(net::UpdateOutcome outcome, CheckMode mode, const QPointer<QWidget> &messageParent, bool hasParent);
    void showPrompt();

    Desktop &m_desktop;
    bool m_enabled;
    QUrl m_versionUrl;
    std::optional<std::chrono::milliseconds> m_timeout;
    QPointer<NewVersionPrompt> m_prompt;
};
