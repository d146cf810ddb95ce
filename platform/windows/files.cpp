// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace platform {

// Windows names are UTF-16 text already, so the Qt path is returned unchanged.
NativePath nativePath(const QString &path)
{
    return path;
}

NativePath childPath(const NativePath &directory, QStringView name)
{
    return directory + u'/' + name.toString();
}

bool isAbsolutePath(const NativePath &path)
{
    // An empty path is not taken as absolute.
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

NativePath tempDirectory()
{
    wchar_t buffer[MAX_PATH + 1];
    // GetTempPathW returns the length without the terminating zero, or the size it needs when the
    // buffer is too small; a length over MAX_PATH means the path did not fit.
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        return {};
    const QString path = QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(length)));
    const QFileInfo info(path);
    // Only an existing absolute directory is returned, cleaned by QDir; anything else gives the
    // empty path.
    return info.isAbsolute() && info.isDir() ? QDir::cleanPath(path) : QString();
}

bool replaceFileWith(const NativePath &target, QByteArrayView contents)
{
    const QString native = QDir::toNativeSeparators(target);
    const auto *targetName = reinterpret_cast<LPCWSTR>(native.utf16());
    // A read-only file is skipped; anything else at the name is replaced as a whole.
    const DWORD attributes = GetFileAttributesW(targetName);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    // A fresh hidden name beside the target, created exclusively; removed again unless it
    // replaces the target.
    const QFileInfo info(target);
    QString partial;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        partial = QDir::toNativeSeparators(info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.'
            + QString::number(GetTickCount64() ^ (quint64(GetCurrentProcessId()) << 20) ^ quint64(attempt), 36));
        // CREATE_NEW fails when the name exists, so the next attempt tries another number, up to
        // 16 in all; share mode 0 keeps others from opening it meanwhile.
        file = CreateFileW(reinterpret_cast<LPCWSTR>(partial.utf16()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN, nullptr);
    }
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool complete = WriteFile(file, contents.data(), DWORD(contents.size()), &written, nullptr)
        && written == DWORD(contents.size()) && FlushFileBuffers(file);
    // The handle is closed before the move, since the file was opened without sharing.
    CloseHandle(file);
    const auto *partialName = reinterpret_cast<LPCWSTR>(partial.utf16());
    // The hidden attribute is cleared first, so the file that takes the target's place is not
    // hidden.
    if (complete && SetFileAttributesW(partialName, FILE_ATTRIBUTE_NORMAL)
        && MoveFileExW(partialName, targetName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    // On any failure the partial file is removed and the target is left as it was.
    DeleteFileW(partialName);
    return false;
}

} // namespace platform
