// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/transfer.h"

#include "resources/appinfo.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string_view>

namespace net {

namespace {

constexpr long MaxRedirects = 5;

struct Progress {
    std::int64_t maxBytes = 0;
    const std::atomic<bool> *abandoned = nullptr;
    TransferResult result;
    std::int64_t headerBytes = 0;
    // Whether the latest response's headers came to their end (the empty line).
    bool headersEnded = false;
};

// libcurl's set-up (its TLS library's among it) runs once, on the first transfer.
bool curlReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

size_t onBody(char *data, size_t size, size_t count, void *context)
{
    auto *progress = static_cast<Progress *>(context);
    std::string &body = progress->result.body;
    const auto bytes = static_cast<std::int64_t>(size * count);
    const auto held = static_cast<std::int64_t>(body.size()) + bytes;
    progress->result.peakBytesHeld = std::max(progress->result.peakBytesHeld, held);
    if (held > progress->maxBytes)
        return 0; // anything but the bytes offered stops the transfer
    body.append(data, size * count);
    return size * count;
}

// Called once for each whole header line, the status line and the empty line that ends the
// headers among them.
size_t onHeader(char *data, size_t size, size_t count, void *context)
{
    auto *progress = static_cast<Progress *>(context);
    const std::string_view line(data, size * count);
    progress->headerBytes += static_cast<std::int64_t>(line.size());
    if (line.substr(0, 5) == "HTTP/")
        progress->headersEnded = false;
    else if (line == "\r\n" || line == "\n")
        progress->headersEnded = true;
    return progress->headerBytes > MaxHeaderBytes ? 0 : size * count;
}

int onProgress(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Progress *>(context)->abandoned->load() ? 1 : 0;
}

// A transfer counts only when it ended as HTTP says a whole answer ends (libcurl itself
// fails a body cut short of its length or its last chunk), after the headers' end, with a
// status that is neither an error nor a redirection left unfollowed.
bool isComplete(CURL *curl, CURLcode result, const Progress &progress)
{
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return result == CURLE_OK && progress.headersEnded && status >= 200 && status < 300;
}

void setBounds(CURL *curl, const std::string &url, std::chrono::milliseconds timeout, Progress &progress)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_PROXY, ""); // no proxy from the environment
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "qingshu/" QINGSHU_VERSION);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(progress.maxBytes));
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(NetworkReadBytes));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs is left to itself instead of being waited for.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &progress);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

} // namespace

TransferResult transfer(const std::string &url, std::chrono::milliseconds timeout, std::int64_t maxBytes,
    const std::atomic<bool> &abandoned)
{
    Progress progress;
    progress.maxBytes = maxBytes;
    progress.abandoned = &abandoned;
    CURL *curl = curlReady() ? curl_easy_init() : nullptr;
    if (!curl)
        return {};
    setBounds(curl, url, timeout, progress);
    progress.result.complete = isComplete(curl, curl_easy_perform(curl), progress);
    curl_easy_cleanup(curl);
    if (!progress.result.complete)
        progress.result.body.clear();
    return std::move(progress.result);
}

} // namespace net
