// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Everything here goes through a descriptor of the file's directory and the file's name as
// bytes: the directory is never named by a path that was decoded to text and back, so a
// working directory that was deleted, renamed, or whose name is too long or not valid
// UTF-8 is still the directory written to, or the save fails.
namespace platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// A name in a directory.
struct Place {
    Descriptor directory;
    QByteArray name;
};

// Passes writes on to the file and every few megabytes asks the system to start writing
// them to the disk, so that the flush at the end finds most of them already there.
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
        if (written > 0 && (m_pending += written) >= Stride) {
            startWriteBack(m_file, m_started, m_pending);
            m_started += m_pending;
            m_pending = 0;
        }
        return written;
    }

private:
    static constexpr qint64 Stride = 8 * 1024 * 1024;
    QFileDevice &m_file;
    qint64 m_started = 0;
    qint64 m_pending = 0;
};

// The directory part of a path (".", "/" or the part before the last slash) and the rest.
Place openPlace(Descriptor base, const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (slash < 0)
        return { std::move(base), name };
    const QByteArray directory = slash == 0 ? QByteArray("/") : path.left(slash);
    return { Descriptor(::openat(base.get(), directory.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)), name };
}

// As the kernel's protected_symlinks: in a sticky directory that everyone may write, a link
// is followed only when it belongs to this user or to the directory's owner.
bool mayFollow(const struct stat &link, const struct stat &directory)
{
    const bool shared = (directory.st_mode & S_ISVTX) && (directory.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == directory.st_uid;
}

// Follows symbolic links at place's name to the name a save really writes.
std::optional<SaveError> followLinks(Place &place)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat entry {};
        struct stat directory {};
        if (!place.directory.isOpen() || ::fstat(place.directory.get(), &directory) != 0)
            return errno == ENOENT ? SaveError::DirectoryGone : SaveError::CannotCreate;
        if (place.name.isEmpty() || place.name == "." || place.name == "..")
            return SaveError::DirectoryOfThatName;
        if (::fstatat(place.directory.get(), place.name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISLNK(entry.st_mode))
            return std::nullopt;
        if (!mayFollow(entry, directory))
            return SaveError::ForeignLink;
        QByteArray target(qsizetype(PATH_MAX), '\0');
        const ssize_t length = ::readlinkat(place.directory.get(), place.name.constData(), target.data(), PATH_MAX);
        if (length <= 0 || length >= PATH_MAX)
            return SaveError::CannotCreate;
        target.truncate(length);
        place = openPlace(std::move(place.directory), target);
    }
    return SaveError::CannotCreate;
}

// A fresh hidden file beside place's name, or a closed descriptor with errno set.
Descriptor createTemporary(const Place &place, QByteArray &temporaryName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = '.' + place.name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        Descriptor fd(::openat(place.directory.get(), temporaryName.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.isOpen() || errno != EEXIST)
            return fd;
    }
    return Descriptor();
}

bool writeThrough(int fd, const std::function<bool(QIODevice &)> &write, bool early)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return false;
    bool written = false;
    if (early) {
        EarlyWriteback writer(file);
        written = write(writer);
    } else {
        written = write(file);
    }
    return written && file.error() == QFileDevice::NoError && ::fsync(fd) == 0;
}

// Writes an existing regular file without a temporary file: what stood there is gone once
// it is truncated, so a failure now leaves it incomplete. Anything but a regular file (a
// FIFO would block the open) is refused before a byte is written.
std::optional<SaveError> rewriteInPlace(const Place &place, const std::function<bool(QIODevice &)> &write)
{
    const Descriptor fd(
        ::openat(place.directory.get(), place.name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!fd.isOpen() || ::fstat(fd.get(), &opened) != 0)
        return SaveError::CannotCreate;
    if (!S_ISREG(opened.st_mode))
        return SaveError::NotRegularFile;
    if (::ftruncate(fd.get(), 0) != 0 || !writeThrough(fd.get(), write, false))
        return SaveError::CannotWriteInPlace;
    return std::nullopt;
}

// Why nothing could be made in place's directory.
SaveError creationFailure(const Place &place, int error)
{
    struct stat directory {};
    if (error == ENOENT || ::fstat(place.directory.get(), &directory) != 0 || directory.st_nlink == 0)
        return SaveError::DirectoryGone;
    return SaveError::CannotCreate;
}

std::optional<SaveError> replaceWhole(
    const Place &place, const struct stat *existing, const std::function<bool(QIODevice &)> &write)
{
    QByteArray temporaryName;
    const Descriptor fd = createTemporary(place, temporaryName);
    if (!fd.isOpen()) {
        const int error = errno;
        if (existing && (error == EACCES || error == EPERM || error == EROFS))
            return rewriteInPlace(place, write);
        return creationFailure(place, error);
    }
    const bool kept = !existing || ::fchmod(fd.get(), existing->st_mode & 07777) == 0;
    if (!kept || !writeThrough(fd.get(), write, true)
        || ::renameat(place.directory.get(), temporaryName.constData(), place.directory.get(), place.name.constData())
            != 0) {
        ::unlinkat(place.directory.get(), temporaryName.constData(), 0);
        return SaveError::CannotWrite;
    }
    return std::nullopt;
}

} // namespace

std::optional<SaveError> saveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    Place place = openPlace(Descriptor(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)), QFile::encodeName(path));
    if (const std::optional<SaveError> error = followLinks(place))
        return error;

    struct stat existing {};
    if (::fstatat(place.directory.get(), place.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        return replaceWhole(place, nullptr, write);
    if (S_ISDIR(existing.st_mode))
        return SaveError::DirectoryOfThatName;
    if (!S_ISREG(existing.st_mode))
        return SaveError::NotRegularFile;
    // The owner's write bit, not access rights, so a read-only file stays read-only even for
    // an administrator.
    if (!(existing.st_mode & S_IWUSR))
        return SaveError::ReadOnlyFile;
    return replaceWhole(place, &existing, write);
}

} // namespace platform
