// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/newfile.h"

#include <QRandomGenerator>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform::files {

namespace {

// The hidden names of new files not yet in place, for the signal handler: fixed slots, as
// a handler may neither allocate nor lock.
struct PendingName {
    std::atomic<bool> used { false };  // taken by a new file
    std::atomic<bool> armed { false }; // its name is complete
    int directory = -1;
    char name[NAME_MAX + 1] = {};
};
std::array<PendingName, 4> pendingNames;

void removePendingNames(int signal)
{
    for (PendingName &pending : pendingNames) {
        if (pending.armed.load())
            ::unlinkat(pending.directory, pending.name, 0);
    }
    // The handler was reset on entry (SA_RESETHAND): the signal, held back until the
    // handler returns, now does what it would have done.
    ::raise(signal);
}

void ignoreSignal(int)
{
}

// Installs handler for signal when nothing else has been chosen for it.
void catchWhenDefault(int signal, void (*handler)(int), int flags)
{
    struct sigaction previous { };
    if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL
        || (previous.sa_flags & SA_SIGINFO))
        return;
    struct sigaction action { };
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// O_TMPFILE files are linked into place through /proc/self/fd, which a chroot may lack.
bool canLinkUnnamedFiles()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

QByteArray hiddenNameBeside(const QByteArray &name)
{
    // Short enough for any file system, however long the target's name is.
    return '.' + name.left(NAME_MAX - 16) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

} // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileFailure failureOf(int error, int directory)
{
    // A deleted directory refuses new files in several ways (O_TMPFILE: EPERM).
    struct stat status { };
    if (directory >= 0 && ::fstat(directory, &status) == 0 && status.st_nlink == 0)
        return FileFailure::DirectoryGone;
    switch (error) {
    case EACCES:
    case EPERM:
        return FileFailure::AccessDenied;
    case EROFS:
        return FileFailure::ReadOnlyFileSystem;
    case ENOSPC: {
        struct statvfs disk { };
        const bool noEntries = directory >= 0 && ::fstatvfs(directory, &disk) == 0 && disk.f_files > 0
            && (disk.f_ffree == 0 || disk.f_favail == 0);
        return noEntries ? FileFailure::NoFreeEntries : FileFailure::NoSpace;
    }
    case EDQUOT:
        return FileFailure::NoSpace;
    case EFBIG:
        return FileFailure::TooLarge;
    case ETXTBSY:
        return FileFailure::InUse;
    case ENOENT:
        return FileFailure::DirectoryGone;
    case ENOTDIR:
        return FileFailure::NotDirectory;
    default:
        return FileFailure::Other;
    }
}

void catchFileSignals()
{
    catchWhenDefault(SIGXFSZ, ignoreSignal, SA_RESTART);
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        catchWhenDefault(signal, removePendingNames, SA_RESETHAND);
}

NewFile::~NewFile()
{
    if (!m_hiddenName.isEmpty())
        ::unlinkat(m_directory, m_hiddenName.constData(), 0);
    forgetName();
}

std::optional<FileFailure> NewFile::create(int directory, const QByteArray &name, std::optional<mode_t> exactMode)
{
    catchFileSignals();
    const mode_t mode = exactMode.value_or(0666);
    m_directory = directory;
    const bool unnamed = canLinkUnnamedFiles();
    if (unnamed)
        m_file = Descriptor(::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    // A file system without unnamed files says so in one of these ways.
    if (!m_file.isOpen() && (!unnamed || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        m_file = createNamed(directory, name, mode);
    if (!m_file.isOpen())
        return failureOf(errno, directory);
    // The umask may have taken rights that the file needs (its owner's, at least).
    if (exactMode && ::fchmod(m_file.get(), *exactMode) != 0)
        return failureOf(errno, directory);
    return std::nullopt;
}

Descriptor NewFile::createNamed(int directory, const QByteArray &name, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray hidden = hiddenNameBeside(name);
        // Registered before it exists, so no moment is left in which a signal would miss it.
        rememberName(directory, hidden);
        Descriptor fd(
            ::openat(directory, hidden.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.isOpen()) {
            m_hiddenName = hidden;
            return fd;
        }
        const int error = errno;
        forgetName();
        errno = error;
        if (error != EEXIST)
            break;
    }
    return Descriptor();
}

void NewFile::rememberName(int directory, const QByteArray &hidden)
{
    for (std::size_t slot = 0; slot < pendingNames.size(); ++slot) {
        PendingName &pending = pendingNames[slot];
        bool expected = false;
        if (!pending.used.compare_exchange_strong(expected, true))
            continue;
        // Not yet removed by a signal: the name is filled in before the slot counts.
        pending.armed.store(false);
        pending.directory = directory;
        std::memcpy(pending.name, hidden.constData(), std::size_t(hidden.size()) + 1);
        pending.armed.store(true);
        m_slot = int(slot);
        return;
    }
}

void NewFile::forgetName()
{
    if (m_slot >= 0) {
        pendingNames[std::size_t(m_slot)].armed.store(false);
        pendingNames[std::size_t(m_slot)].used.store(false);
    }
    m_slot = -1;
}

std::optional<FileFailure> NewFile::commit(int directory, const QByteArray &name)
{
    if (m_hiddenName.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_file.get());
        if (::linkat(AT_FDCWD, self.constData(), directory, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return std::nullopt;
        if (errno != EEXIST)
            return failureOf(errno, directory);
        // Something stands at the name: the file gets a hidden name of its own for the
        // instant before it replaces it.
        m_directory = directory;
        for (int attempt = 0; attempt < 100 && m_hiddenName.isEmpty(); ++attempt) {
            const QByteArray hidden = hiddenNameBeside(name);
            rememberName(directory, hidden);
            if (::linkat(AT_FDCWD, self.constData(), directory, hidden.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_hiddenName = hidden;
            } else {
                const int error = errno;
                forgetName();
                if (error != EEXIST)
                    return failureOf(error, directory);
            }
        }
        if (m_hiddenName.isEmpty())
            return FileFailure::Other;
    }
    if (::renameat(m_directory, m_hiddenName.constData(), directory, name.constData()) != 0)
        return failureOf(errno, directory);
    m_hiddenName.clear();
    forgetName();
    return std::nullopt;
}

int writeAllTo(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace platform::files
