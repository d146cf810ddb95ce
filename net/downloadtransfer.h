// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a Download's transfer runs, for net/download.cpp and the two places it can run:
// net/downloadprogram.cpp (the helper program) and net/downloadthread.cpp (a thread).

#include "net/download.h"

#include <QUrl>

#include <chrono>
#include <memory>

namespace net {

class Download::Transfer {
public:
    // Starts the transfer; calls download.finish from the event loop once it has ended.
    Transfer(Download &download, const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes);
    // Abandons a transfer that is still running.
    ~Transfer();
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // Stops the transfer where it is; it reports nothing afterwards.
    void abandon();

private:
    struct State;
    // Shared with the thread that runs the transfer, where one does.
    std::shared_ptr<State> m_state;
};

} // namespace net
