// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving a file whole or not at all, the one save policy of the program's files. The bytes
// go to a new file beside the target that no one sees until it is complete, flushed to the
// disk, which then replaces the target in one step, so a failed save leaves what stood there
// as it was and the existing file's permissions are kept. When the directory does not let a
// new file be made but the existing file may be written, that file is rewritten in place. A
// directory, anything but a regular file, a read-only file, another user's file in a shared
// directory and a file held open by another program are left alone. A relative path is
// taken relative to the working directory itself, never to a path of it (platform/savetarget.h
// says how a path is followed).

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace report {

// Why a file could not be saved.
enum class SaveError {
    ReadOnlyFile,        // a file of that name is there and is read-only
    CannotCreate,        // no file can be created there (the directory refuses new files)
    CannotWrite,         // writing or replacing failed, for instance on a full disk; the old file is kept
    CannotWriteInPlace,  // writing the existing file in place failed; it may now be incomplete
    DirectoryOfThatName, // a directory has the file's name
    NotRegularFile,      // something else than a file has that name (a FIFO, a device, a socket)
    ForeignLink,         // a link of another user's in a shared directory, which the system would not follow
    DirectoryGone,       // the directory has been deleted
    FileInUse,           // another program holds the file open against writing; the old file is kept
    FileTooLarge,        // the file would pass the program's file-size limit; the old file is kept
    NoFreeEntries,       // the disk has no free inodes, so no new file can be made
    DiskFull,            // the disk has no room for even a new empty file
    OthersFile,          // another user's file in a shared directory, which only its owner may replace
    OutOfMemory,         // memory ran out while the bytes were made; the old file is kept
};

// Calls write with the open file; write returns false when a write failed.
std::optional<SaveError> saveFile(const QString &path, const std::function<bool(QIODevice &file)> &write);

// Writes all of bytes; false when the device took less.
bool writeAll(QIODevice &device, QByteArrayView bytes);

} // namespace report
