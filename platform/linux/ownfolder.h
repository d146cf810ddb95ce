// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The support files' folder of this user's own when no temporary directory is named; apart
// from platform.h so that its tests can reach it under another parent than /tmp.

#include "platform/platform.h"

namespace platform {

// <parent>/qingshu-<uid>: made 0700 whatever the umask when missing, and given its owner's
// rights back when it is this user's, private and too narrow to be written (made under a
// umask such as 0277); empty when it is there but is not a directory of this user's alone (a
// link, another user's, open to the group or to others).
NativePath ownFolderIn(const NativePath &parent);

} // namespace platform
