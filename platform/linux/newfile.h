// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Linux files' shared pieces: an owned descriptor, the cause of a failed call, and a new
// file that no one sees until it is put in place.

#include "platform/savetarget.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <sys/types.h>
#include <utility>

namespace platform::files {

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
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor();
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The cause of a call that failed with error in directory (-1: none known): a deleted
// directory is told by the directory itself, and ENOSPC tells apart a disk without free
// inodes from one without free blocks.
FileFailure failureOf(int error, int directory);

// Catches the signals a save must outlive or clean up after: SIGXFSZ (a write past the
// file-size limit then fails with EFBIG) and SIGTERM, SIGINT and SIGHUP (the hidden names of
// unfinished new files are removed, then the signal ends the program as it would have). A
// signal that was ignored or had a handler of someone else's is left so.
void catchFileSignals();

// A file being made in a directory, seen by no one until commit(): unnamed (O_TMPFILE) where
// the file system allows it, otherwise under a fresh hidden name beside the target, which the
// destructor and the signals above remove. The directory's descriptor is the caller's and
// stays open while the file lives.
class NewFile {
public:
    NewFile() = default;
    NewFile(NewFile &&) = delete;
    ~NewFile();

    // Makes it in directory beside name with permissions exactMode whatever the umask, or
    // without one, with what the umask leaves of 0666; the cause on failure.
    std::optional<FileFailure> create(int directory, const QByteArray &name, std::optional<mode_t> exactMode);
    int fd() const { return m_file.get(); }
    // Puts the file at name in directory, replacing what stands there (a link is replaced
    // itself) in one step. Not flushed: that is the caller's choice.
    std::optional<FileFailure> commit(int directory, const QByteArray &name);

private:
    // A fresh hidden name beside name, registered for removal by the signals.
    Descriptor createNamed(int directory, const QByteArray &name, mode_t mode);
    // Registers hidden in directory for removal by the signals, and forgets it again.
    void rememberName(int directory, const QByteArray &hidden);
    void forgetName();

    Descriptor m_file;
    int m_directory = -1;
    QByteArray m_hiddenName; // empty for an unnamed file
    int m_slot = -1;
};

// Writes all of bytes to fd, again after an interruption; 0 or the error.
int writeAllTo(int fd, QByteArrayView bytes);

} // namespace platform::files
