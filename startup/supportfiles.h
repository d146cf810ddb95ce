// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nineteen support files that every start writes into the temporary directory. Each
// payload is a resource of the program's own under its type and id (":/CUSTOM/101"). A file
// is written under a fresh temporary name beside its target and then put in its place in one
// step (rename on Linux, MoveFileEx replacing the existing file on Windows), so a failed write
// leaves the old file as it was, and a symbolic link at the target is replaced itself, never
// followed. Where the directory refuses the replacement (another user's entry in a directory
// with the sticky bit, such as /tmp), that file is skipped and the entry left alone.

#include "platform/platform.h"

#include <QString>
#include <QStringView>

#include <array>

namespace Startup {

struct SupportFile {
    int id;
    QStringView fileName;
    qint64 size;
};

inline constexpr QStringView SupportFileType = u"CUSTOM";

// Built from the one list of the payloads in startup/CMakeLists.txt.
inline constexpr std::array SupportFileTable {
#include "startup/supportfiletable.inc"
};

// Paths are as the system spells them (platform::NativePath): on Linux the bytes of the
// names, so a temporary directory whose name is not valid text is still written into, that
// directory and no look-alike.

// The directory for the support files: an absolute path of an existing directory, or empty
// when the platform names none (a missing or relative $TMPDIR, say); see
// platform::tempDirectory.
platform::NativePath getTempDirectory();

// Replaces the file at targetPath with the resource of the given type and id. False when the
// resource is missing, the target is a file this user may not write, or the new file could
// not be created, written or renamed into place; the target is then left as it was.
bool extractSupportFile(int id, QStringView type, const platform::NativePath &targetPath);

// Writes every file of SupportFileTable into directory, in the table's order. Failures are
// passed over; the remaining files are still tried. An empty or relative directory gets
// nothing, so nothing lands in the working directory.
void writeSupportFiles(const platform::NativePath &directory);

} // namespace Startup
