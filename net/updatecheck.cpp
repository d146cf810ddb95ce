// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/updatecheck.h"

#include "net/download.h"

#include <QCoreApplication>
#include <QUrl>

namespace net {

UpdateOutcome checkForUpdate(const QUrl &versionUrl, std::chrono::milliseconds timeout)
{
    QCoreApplication::processEvents();
    const DownloadResult result = download(versionUrl, timeout, MaxVersionFileBytes);
    if (!result.body)
        return compareVersions(std::nullopt);
    return compareVersions(publishedVersion(*result.body));
}

} // namespace net
