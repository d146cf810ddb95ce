// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's side of saving a file whole: finding the place a path names, telling what
// stands there, writing a replacement that no one sees until it is complete and putting it
// in place, or writing the existing file in place. What to do when (the save policy) is the
// caller's; each step here only reports what the system said, as a FileFailure.

#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// Why a file call failed, as far as a user can be told.
enum class FileFailure {
    AccessDenied,       // no permission (or an immutable file or directory)
    ReadOnlyFileSystem, // the file system is mounted read-only
    NoSpace,            // no free blocks on the disk, or the user's quota is used up
    NoFreeEntries,      // no free inodes: no new file can be made, however much space is left
    TooLarge,           // past the file-size limit the program runs under (ulimit -f)
    InUse,              // another program holds the file open against writing
    DirectoryGone,      // a directory of the path does not exist (any more)
    NotDirectory,       // a part of the path before the name is not a directory
    ForeignLink,        // a link on the path that the kernel's protected_symlinks would not follow
    NotRegularFile,     // something else than a regular file stands at the name
    Other,
};

// What stands at the name a save writes.
struct SaveEntry {
    enum class Kind { Missing, RegularFile, Directory, Other };
    Kind kind = Kind::Missing;
    // The owner's write bit (Windows: no read-only attribute), not this user's rights, so a
    // read-only file stays read-only for an administrator too.
    bool ownerWritable = true;
    // Another user's file in a directory that everyone may write and that has the sticky bit
    // (/tmp): the system lets only its owner replace it.
    bool othersFileInSharedDirectory = false;
    // Held open by another program against writing (Windows' sharing and lock rules).
    bool inUse = false;
};

// One save of the file at path. A relative path is taken relative to the working directory
// itself (Linux: a descriptor of ".", the name as bytes), whatever its name or length; every
// symbolic link on the path that the program resolves is followed only where the kernel's
// protected_symlinks would follow it: a link of this user's or of its directory's owner, or
// any link in a directory that is not both sticky and world-writable.
class SaveTarget {
public:
    explicit SaveTarget(const QString &path);
    ~SaveTarget();
    SaveTarget(const SaveTarget &) = delete;
    SaveTarget &operator=(const SaveTarget &) = delete;

    // Why the place could not be found; nothing else may be called then.
    std::optional<FileFailure> placeFailure() const;
    SaveEntry entry() const;

    // Starts a replacement beside the name, with the existing file's permissions: Linux makes
    // it unnamed where the file system allows, so not even SIGKILL can leave it behind, and
    // elsewhere under a fresh hidden name that SIGTERM, SIGINT and SIGHUP remove; Windows
    // under a fresh hidden name. A write past the file-size limit fails (SIGXFSZ is caught).
    std::optional<FileFailure> beginReplacement();
    // Starts writing the existing regular file itself, emptied first.
    std::optional<FileFailure> beginInPlace();
    // Where the bytes go once begun; it keeps the cause of a failed write.
    QIODevice &file();
    std::optional<FileFailure> writeFailure() const;
    // Flushes what was written to the disk and, for a replacement, puts it in place of the
    // name in one step. A replacement not finished is removed when the target is destroyed.
    std::optional<FileFailure> finish();

    struct State;

private:
    std::unique_ptr<State> d;
};

} // namespace platform
