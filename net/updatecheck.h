// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The update check's fetch: the version file is downloaded into memory (net/download.h),
// never into a file, and its number compared with the program's own.

#include "net/versionfile.h"

#include <QObject>
#include <QtGlobal>

#include <chrono>

class QUrl;

namespace net {

// How long the silent check at start-up may take, from the request to its last byte.
inline constexpr std::chrono::milliseconds DownloadTimeout { 3000 };
// How long a check that the user asked for may take.
inline constexpr std::chrono::milliseconds InteractiveTimeout { 6000 };
// A version file is a few bytes; anything longer than this counts as a failed download.
inline constexpr qint64 MaxVersionFileBytes = 64 * 1024;

// Fetches the version file when made, reads the published number from it and reports how it
// compares with the program's own, once, from the event loop, within the timeout and a few
// milliseconds. Destroying it earlier abandons the fetch and reports nothing.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(
        const QUrl &versionUrl, std::chrono::milliseconds timeout = DownloadTimeout, QObject *parent = nullptr);

signals:
    void finished(net::UpdateOutcome outcome);
};

} // namespace net
