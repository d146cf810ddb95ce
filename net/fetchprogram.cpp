// SPDX-License-Identifier: GPL-3.0-or-later
// qingshu-fetch: the update check's transfer (net/transfer.h) as a small program of its own,
// so that the program never loads libcurl and the TLS and other libraries it brings (some
// megabytes of memory and a part of every start). The program runs it as
//     qingshu-fetch URL TIMEOUT_MS MAX_BYTES
// and reads the answer on standard output: a line with the most body bytes held at any
// moment, then a whole answer's body and exit status 0, or nothing more and exit status 1
// when the download failed (2 for a wrong call).

#include "net/transfer.h"

#include <curl/curl.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// A whole non-negative decimal number, and nothing else.
std::optional<long long> wholeNumber(const char *text)
{
    if (!text || *text < '0' || *text > '9')
        return std::nullopt;
    char *end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || value < 0 || value == LLONG_MAX)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto timeout = argc == 4 ? wholeNumber(argv[2]) : std::nullopt;
    const auto maxBytes = argc == 4 ? wholeNumber(argv[3]) : std::nullopt;
    if (!timeout || !maxBytes) {
        std::fputs("usage: qingshu-fetch URL TIMEOUT_MS MAX_BYTES\n", stderr);
        return 2;
    }
    const std::atomic<bool> abandoned { false };
    const net::TransferResult result
        = net::transfer(argv[1], std::chrono::milliseconds(*timeout), *maxBytes, abandoned);
    curl_global_cleanup();

    bool written = std::printf("%lld\n", static_cast<long long>(result.peakBytesHeld)) > 0;
    if (result.complete)
        written = written && std::fwrite(result.body.data(), 1, result.body.size(), stdout) == result.body.size();
    return std::fflush(stdout) == 0 && written && result.complete ? 0 : 1;
}
