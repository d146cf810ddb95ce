// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Writes a file that already exists without a temporary file: what stood there is gone
// once it is opened, so a failure now leaves it incomplete.
std::optional<SaveError> rewriteInPlace(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return SaveError::CannotCreate;
    const bool written = write(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return SaveError::CannotWriteInPlace;
    return std::nullopt;
}

} // namespace

std::optional<SaveError> saveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QFileInfo target(path);
    if (target.isDir())
        return SaveError::DirectoryOfThatName;
    if (target.exists() && !target.isFile())
        return SaveError::NotRegularFile;
    // The owner's write bit, not access rights, so a read-only file stays read-only even
    // for an administrator.
    if (target.exists() && !target.permissions().testFlag(QFileDevice::WriteOwner))
        return SaveError::ReadOnlyFile;

    // The writer hands over large pieces; a buffer of the device's own would only copy them.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Only a directory that refuses new files falls back; any other failure (a full
        // disk, say) must not cost the existing file.
        if (target.exists() && !QFileInfo(target.absolutePath()).isWritable())
            return rewriteInPlace(path, write);
        return SaveError::CannotCreate;
    }
    // Windows has no call that starts writing a range early; the commit flushes it all.
    if (!write(file)) {
        file.cancelWriting();
        return SaveError::CannotWrite;
    }
    if (!file.commit())
        return SaveError::CannotWrite;
    return std::nullopt;
}

} // namespace platform
