// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows files' shared pieces: the cause of a failed call, and a new file that no one
// uses until it is put in place.

#include "platform/savetarget.h"

#include <QString>

#include <windows.h>

namespace platform::files {

// The cause of a call that failed with Win32 error code error.
FileFailure failureOf(DWORD error);

// Whether another program holds the file at path open so that it cannot be written or
// replaced (a spreadsheet keeps its document so).
bool heldByAnotherProgram(const QString &nativePath);

// A file being made beside a target under a fresh hidden name. It is marked for deletion as
// soon as it is made, so that it goes with the last handle even when the program is killed;
// the mark is taken back only in the instant before it is moved into place. Where the file
// system keeps no such mark it is a plain hidden file, removed when not committed.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    ~NewFile();

    // Makes it beside target (a native path); the cause on failure.
    std::optional<FileFailure> create(const QString &target);
    HANDLE handle() const { return m_handle; }
    // Flushes it, and puts it in place of target (replaced whole) in one step.
    std::optional<FileFailure> commit(const QString &target);

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    QString m_path;
    bool m_markedForDeletion = false;
};

} // namespace platform::files
