// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/savefile.h"

#include "platform/savetarget.h"

#include <new>

namespace report {

namespace {

using platform::FileFailure;
using platform::SaveEntry;
using WriteFunction = std::function<bool(QIODevice &)>;

// The place of the file could not be found or opened.
SaveError placeError(FileFailure failure)
{
    switch (failure) {
    case FileFailure::DirectoryGone:
        return SaveError::DirectoryGone;
    case FileFailure::ForeignLink:
        return SaveError::ForeignLink;
    default:
        return SaveError::CannotCreate;
    }
}

// No new file could be made beside the name.
SaveError creationError(FileFailure failure)
{
    switch (failure) {
    case FileFailure::NoFreeEntries:
        return SaveError::NoFreeEntries;
    case FileFailure::NoSpace:
        return SaveError::DiskFull;
    case FileFailure::DirectoryGone:
        return SaveError::DirectoryGone;
    case FileFailure::InUse:
        return SaveError::FileInUse;
    default:
        return SaveError::CannotCreate;
    }
}

// The new file could not be written or put in place; the old one is as it was.
SaveError replacementError(FileFailure failure)
{
    switch (failure) {
    case FileFailure::TooLarge:
        return SaveError::FileTooLarge;
    case FileFailure::InUse:
        return SaveError::FileInUse;
    case FileFailure::DirectoryGone:
        return SaveError::DirectoryGone;
    default:
        return SaveError::CannotWrite;
    }
}

// Only a directory that refuses new files falls back to writing in place; any other failure
// (a full disk, say) must not cost the existing file.
bool refusesNewFiles(FileFailure failure)
{
    return failure == FileFailure::AccessDenied || failure == FileFailure::ReadOnlyFileSystem;
}

// Runs write; false when it failed, ran out of memory or left the file in error.
bool writeThrough(platform::SaveTarget &target, const WriteFunction &write, bool &outOfMemory)
{
    try {
        return write(target.file()) && !target.writeFailure();
    } catch (const std::bad_alloc &) {
        outOfMemory = true;
        return false;
    }
}

// What stood there is gone once the file is emptied, so a failure now leaves it incomplete.
std::optional<SaveError> rewriteInPlace(platform::SaveTarget &target, const WriteFunction &write)
{
    if (const std::optional<FileFailure> failure = target.beginInPlace()) {
        if (*failure == FileFailure::InUse)
            return SaveError::FileInUse;
        return *failure == FileFailure::NotRegularFile ? SaveError::NotRegularFile : SaveError::CannotCreate;
    }
    bool outOfMemory = false;
    if (!writeThrough(target, write, outOfMemory) || target.finish())
        return SaveError::CannotWriteInPlace;
    return std::nullopt;
}

// What stands at the name that a save must leave alone.
std::optional<SaveError> refusal(const SaveEntry &entry)
{
    switch (entry.kind) {
    case SaveEntry::Kind::Missing:
        return std::nullopt;
    case SaveEntry::Kind::Directory:
        return SaveError::DirectoryOfThatName;
    case SaveEntry::Kind::Other:
        return SaveError::NotRegularFile;
    case SaveEntry::Kind::RegularFile:
        break;
    }
    if (!entry.ownerWritable)
        return SaveError::ReadOnlyFile;
    if (entry.othersFileInSharedDirectory)
        return SaveError::OthersFile;
    if (entry.inUse)
        return SaveError::FileInUse;
    return std::nullopt;
}

} // namespace

std::optional<SaveError> saveFile(const QString &path, const WriteFunction &write)
{
    platform::SaveTarget target(path);
    if (const std::optional<FileFailure> failure = target.placeFailure())
        return placeError(*failure);
    const SaveEntry entry = target.entry();
    if (const std::optional<SaveError> error = refusal(entry))
        return error;

    if (const std::optional<FileFailure> failure = target.beginReplacement()) {
        if (entry.kind == SaveEntry::Kind::RegularFile && refusesNewFiles(*failure))
            return rewriteInPlace(target, write);
        return creationError(*failure);
    }
    bool outOfMemory = false;
    if (!writeThrough(target, write, outOfMemory)) {
        if (outOfMemory)
            return SaveError::OutOfMemory;
        const std::optional<FileFailure> failure = target.writeFailure();
        return failure ? replacementError(*failure) : SaveError::CannotWrite;
    }
    if (const std::optional<FileFailure> failure = target.finish())
        return replacementError(*failure);
    return std::nullopt;
}

bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace report
