// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bounded HTTP download into memory, beside the event loop. The transfer (net/transfer.h)
// runs in the helper program qingshu-fetch, or, where the build keeps libcurl inside the
// program (the Windows build, QINGSHU_FETCH_PROGRAM off), on a thread of its own; either way
// the thread that started it goes on meanwhile. Whatever the site sends, the report comes
// within the timeout (plus a few milliseconds), at most maxBytes of the body are held plus one
// network read, and the connection is closed when the download ends.

#include "net/transfer.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <optional>

class QUrl;

namespace net {

struct DownloadResult {
    // The whole body when it arrived with a success status, at most maxBytes long, within the
    // timeout; empty otherwise.
    std::optional<QByteArray> body;
    // The most body bytes held at any moment.
    qint64 peakBytesHeld = 0;
};

// Fetches url as net::transfer does. The download starts when the object is made and reports
// once through finished, always from the event loop, never from within the constructor.
// Destroying it earlier abandons the transfer: it reports nothing, and the helper program is
// ended (or the thread stops at its next progress call; one stuck in a name lookup is left
// behind, detached). Neither delays the caller or the end of the program.
class Download : public QObject {
    Q_OBJECT
public:
    Download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes, QObject *parent = nullptr);
    ~Download() override;

signals:
    void finished(const net::DownloadResult &result);

private:
    // Where the transfer runs; one of net/downloadprogram.cpp and net/downloadthread.cpp.
    class Transfer;

    // Reports the result once; a failure when the deadline passed first.
    void finish(const DownloadResult &result);

    std::unique_ptr<Transfer> m_transfer;
    QTimer m_deadline;
    bool m_finished = false;
};

} // namespace net
