// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

namespace platform {

// A Windows program always has the desktop of the session it runs in; variables such as
// DISPLAY mean nothing here (and only Wine would hand them over).
bool graphicalDesktopNamed()
{
    return true;
}

bool graphicalDesktopAnswers(std::chrono::milliseconds)
{
    return true;
}

} // namespace platform
