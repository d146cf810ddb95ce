// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one transfer code of the update check: libcurl fetching a URL into memory within the
// bounds of a hostile network. Standard C++ and libcurl only, so that it runs in the small
// helper program (net/fetchprogram.cpp) as well as on a thread of the program.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace net {

// The largest piece of a body that the transfer hands over at once: one network read.
inline constexpr std::int64_t NetworkReadBytes = 16 * 1024;
// Response headers larger than this in all fail the transfer.
inline constexpr std::int64_t MaxHeaderBytes = 64 * 1024;

struct TransferResult {
    // A whole answer with a success status arrived within the bounds; body holds it.
    bool complete = false;
    std::string body;
    // The most body bytes held at any moment.
    std::int64_t peakBytesHeld = 0;
};

// Fetches url over http or https, following at most a few redirects to http or https, within
// timeout (the name lookup included), holding at most maxBytes of the body plus one network
// read. Only a whole answer with a status from 200 to 299 counts: one that ends before its
// headers end, before its declared length or its last chunk, or a redirection without a place
// to go (3xx without Location) does not. No proxy from the environment, no content decoding.
// The connection is closed before it returns. When abandoned becomes true, the transfer
// stops at its next progress call.
TransferResult transfer(const std::string &url, std::chrono::milliseconds timeout, std::int64_t maxBytes,
    const std::atomic<bool> &abandoned);

} // namespace net
