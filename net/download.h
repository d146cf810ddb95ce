// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bounded HTTP download into memory. The transfer runs on a thread of its own and reports
// to the event loop of the thread that started it, which goes on meanwhile. Whatever the
// site sends, the report comes within the timeout (plus a few milliseconds), at most maxBytes
// of the body are held plus one network read, and the connection is closed when the
// download ends.

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <memory>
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

struct Transfer;

// Fetches url over http or https, following at most a few redirects to http or https. Only
// a whole answer with a status from 200 to 299 counts as success: one that ends before its
// headers end, before its declared length or its last chunk, or a redirection without a
// place to go (3xx without Location) is a failure.
//
// The download starts when the object is made and reports once through finished, always
// from the event loop, never from within the constructor. Destroying it earlier abandons the
// transfer: it reports nothing and stops at its next progress call; one stuck in a name
// lookup is left behind on its detached thread, delaying neither the caller nor the end of
// the program.
class Download : public QObject {
    Q_OBJECT
public:
    Download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes, QObject *parent = nullptr);
    ~Download() override;

signals:
    void finished(const net::DownloadResult &result);

private:
    // The transfer reported back, or the deadline passed first.
    void finish();

    std::shared_ptr<Transfer> m_transfer;
    QTimer m_deadline;
    bool m_finished = false;
};

} // namespace net
