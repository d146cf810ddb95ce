// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Passes writes on to a file and, every few megabytes, asks the system to start writing
// them to the disk, so that the flush before the file replaces the old one finds most of
// the bytes already there instead of waiting for all of them. Only advice: where it is not
// available, or refused, the final flush does the whole work as before.
class EarlyWriteback final : public QIODevice {
public:
    explicit EarlyWriteback(QFileDevice &file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = m_file.write(data, size);
        if (written > 0)
            noteWritten(written);
        return written;
    }

private:
    static constexpr qint64 Stride = 8 * 1024 * 1024;

    void noteWritten(qint64 bytes)
    {
        m_pending += bytes;
        if (m_pending < Stride)
            return;
        platform::startWriteBack(m_file, m_started, m_pending);
        m_started += m_pending;
        m_pending = 0;
    }

    QFileDevice &m_file;
    qint64 m_started = 0;
    qint64 m_pending = 0;
};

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
    EarlyWriteback writer(file);
    if (!write(writer)) {
        file.cancelWriting();
        return SaveError::CannotWrite;
    }
    if (!file.commit())
        return SaveError::CannotWrite;
    return std::nullopt;
}

} // namespace platform
