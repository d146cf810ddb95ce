// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bounded HTTP download into memory. The transfer runs on a thread of its own while the
// calling thread waits in a local event loop that leaves user input queued, so windows
// repaint but take no clicks or keys meanwhile. Whatever the site sends, the wait ends within
// the timeout (plus a few milliseconds), at most maxBytes of the body are held plus one
// network read, and the connection is closed when the download ends.

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <optional>

class QUrl;

namespace net {

// The largest piece of a body that the transfer hands over at once: one network read.
inline constexpr qint64 NetworkReadBytes = 16 * 1024;
// Response headers larger than this in all fail the download.
inline constexpr qint64 MaxHeaderBytes = 64 * 1024;

struct DownloadResult {
    // The whole body when it arrived with a success status, at most maxBytes long, within the
    // timeout; empty otherwise.
    std::optional<QByteArray> body;
    // The most body bytes held at any moment.
    qint64 peakBytesHeld = 0;
};

// Fetches url over http or https, following at most a few redirects to http or https. Only
// a whole answer with a status from 200 to 299 counts as success: one that ends before its
// headers end, before its declared length or its last chunk, or a redirection without a
// place to go (3xx without Location) is a failure.
DownloadResult download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes);

} // namespace net
