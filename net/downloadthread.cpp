// SPDX-License-Identifier: GPL-3.0-or-later
// A Download's transfer on a thread of the program's own, for a build that keeps libcurl
// inside the program (QINGSHU_FETCH_PROGRAM off).

#include "net/downloadtransfer.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace net {

// What the transfer thread and the Download share, guarded by the mutex but for the flag.
struct Download::Transfer::State {
    std::atomic<bool> abandoned { false };
    std::mutex mutex;
    // Hands the result to the Download; empty once it no longer waits.
    std::function<void(const DownloadResult &)> report;
};

Download::Transfer::Transfer(Download &download, const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes)
    : m_state(std::make_shared<State>())
{
    // Posted, so the report arrives through the event loop, and dropped with the Download.
    m_state->report = [&download](const DownloadResult &result) {
        QMetaObject::invokeMethod(
            &download, [&download, result] { download.finish(result); }, Qt::QueuedConnection);
    };
    // Detached: a transfer that does not report back in time (a name lookup that never ends,
    // say) is left behind and cannot delay the caller or the end of the program.
    std::thread([state = m_state, address = url.toEncoded().toStdString(), timeout, maxBytes] {
        const TransferResult done = transfer(address, timeout, maxBytes, state->abandoned);
        DownloadResult result;
        result.peakBytesHeld = done.peakBytesHeld;
        if (done.complete)
            result.body = QByteArray::fromStdString(done.body);
        const std::lock_guard lock(state->mutex);
        if (state->report)
            state->report(result);
    }).detach();
}

Download::Transfer::~Transfer()
{
    abandon();
}

void Download::Transfer::abandon()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->report = nullptr;
    m_state->abandoned = true;
}

} // namespace net
