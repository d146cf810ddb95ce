// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <xcb/xcb.h>

namespace platform {

namespace {

// The first name in QT_QPA_PLATFORM, a list such as "wayland;xcb" whose names may carry
// options after a colon; empty when it is unset.
QByteArrayList platformNames()
{
    QByteArrayList names;
    for (const QByteArray &entry : qgetenv("QT_QPA_PLATFORM").split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// Whether Qt will open an X display: asked for first, or chosen by default where only
// DISPLAY names a desktop.
bool opensX11()
{
    const QByteArrayList names = platformNames();
    if (!names.isEmpty())
        return names.constFirst() == "xcb";
    return !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Connects to $DISPLAY and waits for one reply: the server's greeting is not enough, as one
// that greets may still never answer.
bool x11Answers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool answered = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_get_input_focus_reply_t *reply
            = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        answered = reply != nullptr;
        std::free(reply);
    }
    xcb_disconnect(connection);
    return answered;
}

// What the asking thread and the thread that waits for the server share; the latter may
// outlive the question.
struct Probe {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
};

} // namespace

bool graphicalDesktopNamed()
{
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArrayList names = platformNames();
    if (names.isEmpty())
        return x11 || wayland;
    for (const QByteArray &name : names) {
        if (name != "xcb" || x11)
            return true;
    }
    return false;
}

bool graphicalDesktopAnswers(std::chrono::milliseconds bound)
{
    if (!opensX11())
        return true;
    auto probe = std::make_shared<Probe>();
    // A server that never answers keeps this thread waiting until the program ends.
    std::thread([probe] {
        const bool answered = x11Answers();
        const std::lock_guard<std::mutex> lock(probe->mutex);
        probe->finished = true;
        probe->answered = answered;
        probe->done.notify_one();
    }).detach();
    std::unique_lock<std::mutex> lock(probe->mutex);
    return probe->done.wait_for(lock, bound, [&] { return probe->finished; }) && probe->answered;
}

} // namespace platform
