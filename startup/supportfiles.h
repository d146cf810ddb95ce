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

inline constexpr std::array<SupportFile, 19> SupportFileTable { {
    { 101, u"asycfilt.dll", 67584 },
    { 102, u"CMDLGCHS.dll", 28160 },
    { 103, u"COMCAT.dll", 22288 },
    { 104, u"DAO350.dll", 570128 },
    { 105, u"expsrv.dll", 380960 },
    { 106, u"Msjet35.dll", 1045776 },
    { 107, u"Msjint35.dll", 123664 },
    { 108, u"Msjter35.dll", 24848 },
    { 109, u"Msrd2x35.dll", 252176 },
    { 110, u"MSRDO20.dll", 397824 },
    { 111, u"MSREPL35.dll", 415504 },
    { 112, u"msvbvm60.dll", 1386496 },
    { 113, u"MSVCRT40.dll", 326656 },
    { 114, u"oleaut32.dll", 571904 },
    { 115, u"olepro32.dll", 90112 },
    { 116, u"VB5DB.dll", 89360 },
    { 117, u"VB6CHS.dll", 102160 },
    { 118, u"VB6STKIT.dll", 102912 },
    { 119, u"vbajet32.dll", 30752 },
} };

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
