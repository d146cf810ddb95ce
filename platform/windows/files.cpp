#include "platform/platform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <windows.h>

namespace platform {

QString tempDirectory()
{
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        return {};
    const QString path = QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(length)));
    const QFileInfo info(path);
    return info.isAbsolute() && info.isDir() ? QDir::cleanPath(path) : QString();
}

bool replaceFile(const QString &from, const QString &to)
{
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    return MoveFileExW(reinterpret_cast<LPCWSTR>(source.utf16()), reinterpret_cast<LPCWSTR>(target.utf16()),
               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
}

void startWriteBack(QFileDevice &, qint64, qint64)
{
    // Windows has no call that starts writing a range without waiting for it.
}

} // namespace platform
