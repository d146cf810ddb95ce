// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/download.h"

#include "resources/appinfo.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace net {

namespace {

// How much longer than its own timeout the caller waits for a transfer to report back.
constexpr std::chrono::milliseconds ReportMargin { 200 };
constexpr long MaxRedirects = 5;

// What the transfer thread and the waiting thread share. The transfer owns the fields it
// fills while it runs; the rest is guarded by the mutex.
struct Transfer {
    qint64 maxBytes = 0;
    QByteArray received;
    qint64 peakBytesHeld = 0;
    qint64 headerBytes = 0;
    // Whether the latest response's headers came to their end (the empty line).
    bool headersEnded = false;
    std::atomic<bool> abandoned { false };

    std::mutex mutex;
    QEventLoop *waiter = nullptr;
    bool done = false;
    std::optional<QByteArray> body;
};

size_t onBody(char *data, size_t size, size_t count, void *context)
{
    auto *transfer = static_cast<Transfer *>(context);
    const qint64 bytes = qint64(size) * qint64(count);
    transfer->peakBytesHeld = std::max(transfer->peakBytesHeld, transfer->received.size() + bytes);
    if (transfer->received.size() + bytes > transfer->maxBytes)
        return 0; // anything but the bytes offered stops the transfer
    transfer->received.append(data, bytes);
    return static_cast<size_t>(bytes);
}

// Called once for each whole header line, the status line and the empty line that ends the
// headers among them.
size_t onHeader(char *data, size_t size, size_t count, void *context)
{
    auto *transfer = static_cast<Transfer *>(context);
    const QByteArrayView line(data, static_cast<qsizetype>(size * count));
    transfer->headerBytes += line.size();
    if (line.startsWith("HTTP/"))
        transfer->headersEnded = false;
    else if (line == "\r\n" || line == "\n")
        transfer->headersEnded = true;
    return transfer->headerBytes > MaxHeaderBytes ? 0 : size * count;
}

// A transfer counts only when it ended as HTTP says a whole answer ends (libcurl itself
// fails a body cut short of its length or its last chunk), after the headers' end, with a
// status that is neither an error nor a redirection left unfollowed.
bool isComplete(CURL *curl, CURLcode result, const Transfer &transfer)
{
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return result == CURLE_OK && transfer.headersEnded && status >= 200 && status < 300;
}

int onProgress(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer *>(context)->abandoned ? 1 : 0;
}

// Runs on the transfer's own thread; closes the connection before it reports.
void run(const std::shared_ptr<Transfer> &transfer, const QByteArray &url, std::chrono::milliseconds timeout)
{
    bool ok = false;
    if (CURL *curl = curl_easy_init()) {
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(curl, CURLOPT_PROXY, ""); // no proxy from the environment
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "qingshu/" QINGSHU_VERSION);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(NetworkReadBytes));
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // A name lookup that hangs is left to itself instead of being waited for.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, transfer.get());
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        ok = isComplete(curl, curl_easy_perform(curl), *transfer);
        curl_easy_cleanup(curl);
    }

    const std::lock_guard lock(transfer->mutex);
    transfer->done = true;
    if (ok)
        transfer->body = std::move(transfer->received);
    if (transfer->waiter)
        QMetaObject::invokeMethod(transfer->waiter, &QEventLoop::quit, Qt::QueuedConnection);
}

} // namespace

DownloadResult download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready)
        return {};

    auto transfer = std::make_shared<Transfer>();
    transfer->maxBytes = maxBytes;
    // Detached: a transfer that does not report back in time (a name lookup that never ends,
    // say) is left behind and cannot delay the caller or the end of the program. It stops at
    // its next progress call once abandoned.
    std::thread(run, transfer, url.toEncoded(), timeout).detach();

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool wait = false;
    {
        const std::lock_guard lock(transfer->mutex);
        wait = !transfer->done;
        transfer->waiter = wait ? &loop : nullptr;
    }
    if (wait) {
        deadline.start(timeout + ReportMargin);
        // Also ends when the program quits meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    const std::lock_guard lock(transfer->mutex);
    transfer->waiter = nullptr;
    if (!transfer->done) {
        transfer->abandoned = true;
        return {};
    }
    return { std::move(transfer->body), transfer->peakBytesHeld };
}

} // namespace net
