// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/newfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace platform::files {

namespace {

// Both QString and the wide Win32 calls use UTF-16, so the string's data is passed as it is; the
// pointer stays valid only while text lives unchanged.
LPCWSTR wide(const QString &text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

// Sets or clears the delete-on-close mark through the handle, which needs DELETE access; create
// requests it for that reason. True when the system took the change.
bool markForDeletion(HANDLE file, bool deleteIt)
{
    FILE_DISPOSITION_INFO disposition {};
    disposition.DeleteFile = deleteIt ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

} // namespace

// Any code not listed here becomes Other, so callers can always report some cause.
FileFailure failureOf(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
        return FileFailure::AccessDenied;
    case ERROR_WRITE_PROTECT:
        return FileFailure::ReadOnlyFileSystem;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFailure::NoSpace;
    case ERROR_FILE_TOO_LARGE:
        return FileFailure::TooLarge;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return FileFailure::InUse;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return FileFailure::DirectoryGone;
    case ERROR_DIRECTORY:
        return FileFailure::NotDirectory;
    default:
        return FileFailure::Other;
    }
}

bool heldByAnotherProgram(const QString &nativePath)
{
    // Asking for writing and deleting with every kind of sharing granted fails only where
    // another handle refuses to share them.
    const HANDLE probe = CreateFileW(wide(nativePath), GENERIC_WRITE | DELETE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Opening succeeded, so nothing blocks writing or deleting; the probe handle is closed at once
    // so it holds nothing itself.
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return false;
    }
    // A refusal for any other cause, such as a missing file or plain access denied, is not counted
    // as another program's hold.
    return failureOf(GetLastError()) == FileFailure::InUse;
}

// After a successful commit the handle is already invalid, so nothing happens here. A marked file
// goes when its last handle closes; an unmarked one has to be deleted by its path.
NewFile::~NewFile()
{
    if (m_handle == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(m_handle);
    if (!m_markedForDeletion)
        DeleteFileW(wide(m_path));
}

std::optional<FileFailure> NewFile::create(const QString &target)
{
    const QFileInfo info(target);
    const QString directory = info.absolutePath();
    // The second round, if any, is for a system that marks a file for deletion but cannot
    // take the mark back: that file goes, and one without the mark takes its place.
    for (const bool marking : { true, false }) {
        // Starting from ERROR_FILE_EXISTS lets the inner loop run its first attempt.
        DWORD error = ERROR_FILE_EXISTS;
        // Up to 100 random names are tried; the loop stops at the first open handle, or at any
        // error other than a name that already exists.
        for (int attempt = 0; attempt < 100 && m_handle == INVALID_HANDLE_VALUE && error == ERROR_FILE_EXISTS;
             ++attempt) {
            // For a target C:\d\plan.csv the name is C:\d\.plan.csv. followed by a random 32-bit
            // number written in base 36, so a clash is rare and only costs another attempt.
            m_path = QDir::toNativeSeparators(directory + QStringLiteral("/.") + info.fileName() + u'.'
                + QString::number(QRandomGenerator::global()->generate(), 36));
            // CREATE_NEW refuses an existing name instead of opening it, and a share mode of 0
            // keeps every other handle out while the file is being written.
            m_handle = CreateFileW(
                wide(m_path), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
            error = GetLastError();
        }
        if (m_handle == INVALID_HANDLE_VALUE)
            return failureOf(error);
        // In the unmarked round, or where the file system refuses the mark, the file stays plain,
        // and m_markedForDeletion stays false so that the destructor deletes it by path.
        if (!marking || !markForDeletion(m_handle, true))
            return std::nullopt;
        // Commit has to clear the mark, so the mark is kept only if it can be cleared and set
        // again.
        if (markForDeletion(m_handle, false) && markForDeletion(m_handle, true)) {
            m_markedForDeletion = true;
            return std::nullopt;
        }
        // The mark is set but cannot be undone, so closing deletes this file and the next round
        // makes a plain one.
        CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }
    return FileFailure::Other;
}

std::optional<FileFailure> NewFile::commit(const QString &target)
{
    // The data is flushed while the handle is still open, so that it reaches the disk before the
    // rename can expose it.
    if (!FlushFileBuffers(m_handle))
        return failureOf(GetLastError());
    // The mark has to be cleared before the handle closes; otherwise closing would delete the
    // finished file.
    if (m_markedForDeletion && !markForDeletion(m_handle, false))
        return failureOf(GetLastError());
    m_markedForDeletion = false;
    CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
    // The hidden attribute is dropped so that the file put in place of the target does not come
    // out hidden.
    SetFileAttributesW(wide(m_path), FILE_ATTRIBUTE_NORMAL);
    // MOVEFILE_REPLACE_EXISTING swaps the target in one rename, and MOVEFILE_WRITE_THROUGH returns
    // only once the move has been flushed.
    if (MoveFileExW(wide(m_path), wide(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        m_path.clear();
        return std::nullopt;
    }
    // The error is read before DeleteFileW, which would overwrite it.
    const DWORD error = GetLastError();
    DeleteFileW(wide(m_path));
    // Replacing a file that another program keeps open is refused as access denied.
    if (error == ERROR_ACCESS_DENIED && heldByAnotherProgram(target))
        return FileFailure::InUse;
    return failureOf(error);
}

} // namespace platform::files
