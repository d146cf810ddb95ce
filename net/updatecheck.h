#pragma once

// Fetching the version file. The download waits in a local event loop that leaves user
// input queued until it ends, so windows repaint but take no clicks or keys meanwhile, and
// it never waits longer than its timeout: a network that does not answer only delays.

#include "net/versionfile.h"

#include <QtGlobal>

#include <chrono>

class QIODevice;
class QUrl;

namespace net {

// How long a download may take, from the request to its last byte.
inline constexpr std::chrono::milliseconds DownloadTimeout { 3000 };
// A version file is a few bytes; anything longer than this counts as a failed download.
inline constexpr qint64 MaxVersionFileBytes = 64 * 1024;

// Fetches url into target, which must be open for writing. True when the whole body, at
// most maxBytes long, arrived without an error within the timeout; the bytes written so far
// are not undone on failure.
bool downloadFile(const QUrl &url, QIODevice &target, std::chrono::milliseconds timeout = DownloadTimeout,
    qint64 maxBytes = MaxVersionFileBytes);

// Lets pending events run once, fetches the version file into a private scratch file of its
// own in the temporary directory, reads the published number from it, deletes it and
// compares the number with the program's own.
UpdateOutcome checkForUpdate(const QUrl &versionUrl, std::chrono::milliseconds timeout = DownloadTimeout);

} // namespace net
