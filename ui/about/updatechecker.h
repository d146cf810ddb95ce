// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The update check as the windows run it: silently while the main window loads, or on
// demand from the About box, where it also says when the network failed or nothing is new.
// A different published version brings up the one new-version prompt. A build without the
// check (QINGSHU_UPDATE_CHECK off) fetches nothing: the silent check does nothing, and on
// demand it says that the check is off in this build.

#include "net/updatecheck.h"
#include "resources/siteconfig.h"

#include <QPointer>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <optional>

class Desktop;
class NewVersionPrompt;
class QWidget;

enum class CheckMode { Silent, Interactive };

class UpdateChecker {
public:
    explicit UpdateChecker(Desktop &desktop, bool enabled = SiteConfig::UpdateCheck);
    ~UpdateChecker();
    UpdateChecker(const UpdateChecker &) = delete;
    UpdateChecker &operator=(const UpdateChecker &) = delete;

    void setVersionUrl(const QUrl &url) { m_versionUrl = url; }
    // Replaces the bounds of both modes (net::DownloadTimeout silent, net::InteractiveTimeout
    // on demand).
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    bool isEnabled() const { return m_enabled; }
    // Messages of the interactive mode belong to messageParent.
    void checkForUpdate(CheckMode mode, QWidget *messageParent = nullptr);

    // The open new-version prompt, or null.
    NewVersionPrompt *prompt() const;

private:
    void showPrompt();

    Desktop &m_desktop;
    bool m_enabled;
    QUrl m_versionUrl;
    std::optional<std::chrono::milliseconds> m_timeout;
    QPointer<NewVersionPrompt> m_prompt;
    bool m_checking = false;
};
