// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/download.h"

#include "resources/appinfo.h"

#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace net {

// What the transfer thread and the Download share. The transfer owns the fields it fills
// while it runs; the rest is guarded by the mutex.
struct Transfer {
    qint64 maxBytes = 0;
    QByteArray received;
    qint64 peakBytesHeld = 0;
    qint64 headerBytes = 0;
    // Whether the latest response's headers came to their end (the empty line).
    bool headersEnded = false;
    std::atomic<bool> abandoned { false };

    std::mutex mutex;
    // Tells the Download that the transfer is done; empty once the Download is gone.
    std::function<void()> report;
    bool done = false;
    std::optional<QByteArray> body;
};

namespace {

// How much longer than its own timeout a Download waits for its transfer to report back.
constexpr std::chrono::milliseconds ReportMargin { 200 };
constexpr long MaxRedirects = 5;

// libcurl's set-up (its TLS library's among it) runs once, on the first transfer's thread.
bool curlReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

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

bool fetch(Transfer &transfer, const QByteArray &url, std::chrono::milliseconds timeout)
{
    CURL *curl = curlReady() ? curl_easy_init() : nullptr;
    if (!curl)
        return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_PROXY, ""); // no proxy from the environment
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "qingshu/" QINGSHU_VERSION);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(NetworkReadBytes));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs is left to itself instead of being waited for.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const bool ok = isComplete(curl, curl_easy_perform(curl), transfer);
    curl_easy_cleanup(curl);
    return ok;
}

// Runs on the transfer's own thread; closes the connection before it reports.
void run(const std::shared_ptr<Transfer> &transfer, const QByteArray &url, std::chrono::milliseconds timeout)
{
    const bool ok = fetch(*transfer, url, timeout);
    const std::lock_guard lock(transfer->mutex);
    transfer->done = true;
    if (ok)
        transfer->body = std::move(transfer->received);
    if (transfer->report)
        transfer->report();
}

} // namespace

Download::Download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_transfer(std::make_shared<Transfer>())
{
    m_transfer->maxBytes = maxBytes;
    // Posted, so the report arrives through the event loop, and dropped with this object.
    m_transfer->report = [this] { QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection); };
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &Download::finish);
    m_deadline.start(timeout + ReportMargin);
    // Detached: a transfer that does not report back in time (a name lookup that never ends,
    // say) is left behind and cannot delay the caller or the end of the program.
    std::thread(run, m_transfer, url.toEncoded(), timeout).detach();
}

Download::~Download()
{
    const std::lock_guard lock(m_transfer->mutex);
    m_transfer->report = nullptr;
    m_transfer->abandoned = true;
}

void Download::finish()
{
    // A report posted just before the deadline passed comes after it.
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    DownloadResult result;
    {
        const std::lock_guard lock(m_transfer->mutex);
        m_transfer->report = nullptr;
        if (m_transfer->done)
            result = { std::move(m_transfer->body), m_transfer->peakBytesHeld };
        else
            m_transfer->abandoned = true;
    }
    emit finished(result);
}

} // namespace net
