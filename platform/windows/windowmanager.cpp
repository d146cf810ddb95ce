// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the window flags say it all: a tool window has no taskbar button, and the
// window itself returns to its place when moved.
#include "platform/platform.h"

namespace platform {

void forbidWindowMoves(QWindow *)
{
}

void keepOutOfTaskbar(QWindow *)
{
}

} // namespace platform
