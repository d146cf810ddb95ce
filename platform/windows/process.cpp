// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

namespace platform {

// A program of the GUI subsystem has no standard descriptors to guard, and Windows sends no
// signal for a closed pipe.
void secureStandardStreams()
{
}

// Windows lends large pages only to programs with a privilege the user must grant.
void adviseHugePages(const void *, qsizetype)
{
}

} // namespace platform
