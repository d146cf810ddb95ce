// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/updatecheck.h"

#include "net/download.h"

#include <QUrl>

namespace net {

// No body means no network. A body without a convertible line publishes 0, so it counts as a new
// version unless the program's own version also converts to 0.
UpdateCheck::UpdateCheck(const QUrl &versionUrl, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
{
    auto *download = new Download(versionUrl, timeout, MaxVersionFileBytes, this);
    connect(download, &Download::finished, this, [this](const DownloadResult &result) {
        emit finished(result.body ? compareVersions(publishedVersion(*result.body)) : compareVersions(std::nullopt));
    });
}

} // namespace net
