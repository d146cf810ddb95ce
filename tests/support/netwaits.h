// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The network side of the update check for a test that waits for its answer: each call
// starts the fetch and runs the event loop (which serves the test's local server) until the
// fetch reports, as it must within its bound.

#include "net/download.h"
#include "net/updatecheck.h"

#include <QSignalSpy>
#include <QUrl>

#include <chrono>

namespace netwaits {

// Far longer than any bound of a download, so a wait that runs out means a fault.
constexpr std::chrono::milliseconds Patience { 60000 };

inline net::DownloadResult download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    net::DownloadResult result;
    net::Download download(url, timeout, maxBytes);
    QObject::connect(&download, &net::Download::finished, [&result](const net::DownloadResult &r) { result = r; });
    QSignalSpy finished(&download, &net::Download::finished);
    if (!finished.wait(int((timeout + Patience).count())))
        qFatal("a download did not report within a minute past its bound");
    return result;
}

inline net::UpdateOutcome checkForUpdate(const QUrl &versionUrl, std::chrono::milliseconds timeout)
{
    net::UpdateCheck check(versionUrl, timeout);
    QSignalSpy finished(&check, &net::UpdateCheck::finished);
    if (!finished.wait(int((timeout + Patience).count())))
        qFatal("an update check did not report within a minute past its bound");
    return finished.first().first().value<net::UpdateOutcome>();
}

} // namespace netwaits
