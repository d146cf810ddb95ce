// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QByteArrayList>
#include <QtGlobal>

namespace platform {

bool graphicalDesktopNamed()
{
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.trimmed().isEmpty())
        return x11 || wayland;
    // A list such as "wayland;xcb", each name perhaps with options after a colon.
    for (const QByteArray &entry : platforms.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (name != "xcb" || x11)
            return true;
    }
    return false;
}

} // namespace platform
