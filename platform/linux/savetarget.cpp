// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savetarget.h"

#include "platform/linux/newfile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Everything here goes through a descriptor of the file's directory and the file's name as
// bytes: the directory is never named by a path that was decoded to text and back, so a
// working directory that was deleted, renamed, or whose name is too long or not valid
// UTF-8 is still the directory written to, or the save fails.
namespace platform {

using files::Descriptor;
using files::failureOf;

namespace {

// The most links one path may pass through, as the kernel allows.
constexpr int MaxLinks = 40;

// Writes to a descriptor, keeping the cause of a failure, and every few megabytes asks the
// system to start writing to the disk, so that the flush at the end finds most of it there.
class DescriptorWriter final : public QIODevice {
public:
    explicit DescriptorWriter(int fd)
        : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int error() const { return m_error; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_error != 0)
            return -1;
        m_error = files::writeAllTo(m_fd, QByteArrayView(data, size));
        if (m_error != 0)
            return -1;
        if ((m_pending += size) >= Stride) {
            ::sync_file_range(m_fd, m_started, m_pending, SYNC_FILE_RANGE_WRITE);
            m_started += m_pending;
            m_pending = 0;
        }
        return size;
    }

private:
    static constexpr qint64 Stride = 8 * 1024 * 1024;
    int m_fd;
    int m_error = 0;
    qint64 m_started = 0;
    qint64 m_pending = 0;
};

QByteArrayList componentsOf(const QByteArray &path)
{
    QByteArrayList parts = path.split('/');
    parts.removeAll(QByteArray());
    // A path that ends with a slash names a directory.
    if (path.endsWith('/'))
        parts.append(".");
    return parts;
}

Descriptor openDirectory(int base, const char *path)
{
    return Descriptor(::openat(base, path, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// As the kernel's protected_symlinks: in a sticky directory that everyone may write, a link
// is followed only when it belongs to this user or to the directory's owner.
bool mayFollow(const struct stat &link, int directory)
{
    struct stat status { };
    if (::fstat(directory, &status) != 0)
        return false;
    const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == status.st_uid;
}

std::optional<QByteArray> linkTarget(int directory, const QByteArray &name)
{
    QByteArray target(qsizetype(PATH_MAX), '\0');
    const ssize_t length = ::readlinkat(directory, name.constData(), target.data(), PATH_MAX);
    if (length <= 0 || length >= PATH_MAX)
        return std::nullopt;
    target.truncate(length);
    return target;
}

} // namespace

struct SaveTarget::State {
    std::optional<FileFailure> placeFailure;
    Descriptor directory;
    QByteArray name;
    struct stat existing { };
    bool exists = false;
    bool looked = false; // whether existing tells what stands at the name
    files::NewFile replacement;
    bool replacing = false;
    Descriptor inPlace;
    std::unique_ptr<DescriptorWriter> writer;

    // Walks path a component at a time from the working directory (or the root), so every
    // link on the way is seen and judged before it is followed.
    std::optional<FileFailure> findPlace(const QByteArray &path);
    int fd() const { return replacing ? replacement.fd() : inPlace.get(); }
};

std::optional<FileFailure> SaveTarget::State::findPlace(const QByteArray &path)
{
    directory = openDirectory(AT_FDCWD, path.startsWith('/') ? "/" : ".");
    if (!directory.isOpen())
        return failureOf(errno, -1);
    QByteArrayList rest = componentsOf(path);
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        struct stat status { };
        if (::fstatat(directory.get(), part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (rest.isEmpty() && errno == ENOENT) {
                name = part; // a new file
                return std::nullopt;
            }
            return failureOf(errno, directory.get());
        }
        if (S_ISLNK(status.st_mode)) {
            if (!mayFollow(status, directory.get()))
                return FileFailure::ForeignLink;
            const std::optional<QByteArray> target = linkTarget(directory.get(), part);
            if (++links > MaxLinks || !target)
                return FileFailure::Other;
            if (target->startsWith('/'))
                directory = openDirectory(AT_FDCWD, "/");
            rest = componentsOf(*target) + rest;
            continue;
        }
        if (rest.isEmpty()) {
            name = part;
            return std::nullopt;
        }
        Descriptor next = openDirectory(directory.get(), part.constData());
        if (!next.isOpen())
            return failureOf(errno == ELOOP ? ENOTDIR : errno, directory.get());
        directory = std::move(next);
    }
    name = "."; // the path named a directory
    return std::nullopt;
}

SaveTarget::SaveTarget(const QString &path)
    : d(std::make_unique<State>())
{
    d->placeFailure = d->findPlace(QFile::encodeName(path));
}

SaveTarget::~SaveTarget() = default;

std::optional<FileFailure> SaveTarget::placeFailure() const
{
    return d->placeFailure;
}

SaveEntry SaveTarget::entry() const
{
    SaveEntry entry;
    if (d->name == "." || d->name == "..") {
        entry.kind = SaveEntry::Kind::Directory;
        return entry;
    }
    d->exists = ::fstatat(d->directory.get(), d->name.constData(), &d->existing, AT_SYMLINK_NOFOLLOW) == 0;
    d->looked = true;
    if (!d->exists)
        return entry;
    const struct stat &existing = d->existing;
    entry.kind = S_ISREG(existing.st_mode) ? SaveEntry::Kind::RegularFile
        : S_ISDIR(existing.st_mode)        ? SaveEntry::Kind::Directory
                                           : SaveEntry::Kind::Other;
    entry.ownerWritable = existing.st_mode & S_IWUSR;
    struct stat directory { };
    if (::fstat(d->directory.get(), &directory) == 0) {
        const bool shared = (directory.st_mode & S_ISVTX) && (directory.st_mode & S_IWOTH);
        entry.othersFileInSharedDirectory
            = shared && existing.st_uid != ::geteuid() && existing.st_uid != directory.st_uid;
    }
    return entry;
}

std::optional<FileFailure> SaveTarget::beginReplacement()
{
    if (!d->looked)
        entry();
    // The existing file's permissions are kept; a new file gets what the umask leaves.
    const std::optional<mode_t> mode = d->exists ? std::optional(mode_t(d->existing.st_mode & 07777)) : std::nullopt;
    if (const std::optional<FileFailure> failure = d->replacement.create(d->directory.get(), d->name, mode))
        return failure;
    d->replacing = true;
    d->writer = std::make_unique<DescriptorWriter>(d->fd());
    return std::nullopt;
}

std::optional<FileFailure> SaveTarget::beginInPlace()
{
    files::catchFileSignals();
    // Non-blocking, so that a FIFO put there meanwhile cannot hang the open; only a regular
    // file is written.
    d->inPlace
        = Descriptor(::openat(d->directory.get(), d->name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened { };
    if (!d->inPlace.isOpen() || ::fstat(d->inPlace.get(), &opened) != 0)
        return failureOf(errno, d->directory.get());
    if (!S_ISREG(opened.st_mode))
        return FileFailure::NotRegularFile;
    if (::ftruncate(d->inPlace.get(), 0) != 0)
        return failureOf(errno, d->directory.get());
    d->writer = std::make_unique<DescriptorWriter>(d->fd());
    return std::nullopt;
}

QIODevice &SaveTarget::file()
{
    return *d->writer;
}

std::optional<FileFailure> SaveTarget::writeFailure() const
{
    if (!d->writer || d->writer->error() == 0)
        return std::nullopt;
    return failureOf(d->writer->error(), d->directory.get());
}

std::optional<FileFailure> SaveTarget::finish()
{
    if (const std::optional<FileFailure> failure = writeFailure())
        return failure;
    if (::fsync(d->fd()) != 0)
        return failureOf(errno, d->directory.get());
    if (d->replacing)
        return d->replacement.commit(d->directory.get(), d->name);
    return std::nullopt;
}

} // namespace platform
