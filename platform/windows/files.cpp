#include "platform/platform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryFile>

#include <windows.h>

namespace platform {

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
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

NativePath tempDirectory()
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

bool replaceFileWith(const NativePath &target, QByteArrayView contents)
{
    const QFileInfo info(target);
    // A file that could not be opened for writing is skipped. A symbolic link is not looked
    // through: the link itself is what gets replaced.
    if (info.exists() && !info.isSymLink() && !info.isWritable())
        return false;
    // Created with a fresh random name, exclusively and owner-only; removed again unless the
    // rename below succeeds.
    QTemporaryFile partial(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!partial.open() || partial.write(contents.data(), contents.size()) != contents.size() || !partial.flush())
        return false;
    partial.close();
    if (partial.error() != QFileDevice::NoError)
        return false;
    if (!replaceFile(partial.fileName(), target))
        return false;
    partial.setAutoRemove(false);
    return true;
}

void startWriteBack(QFileDevice &, qint64, qint64)
{
    // Windows has no call that starts writing a range without waiting for it.
}

} // namespace platform
