// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savetarget.h"

#include "platform/windows/newfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform {

using files::failureOf;

namespace {

LPCWSTR wide(const QString &text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

// Writes to a handle, keeping the cause of a failure.
class HandleWriter final : public QIODevice {
public:
    // The device is opened unbuffered, so every write() reaches writeData directly. The handle
    // stays owned by the caller.
    explicit HandleWriter(HANDLE handle)
        : m_handle(handle)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Stays ERROR_SUCCESS until the first failure, then keeps that code; later writes stop at
    // once.
    DWORD error() const { return m_error; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // WriteFile takes a DWORD count, so data goes in pieces of at most 64 MiB; 150 MiB goes as
        // 64, 64 and 22.
        for (qint64 done = 0; done < size && m_error == ERROR_SUCCESS;) {
            const DWORD piece = DWORD(std::min<qint64>(size - done, 64 * 1024 * 1024));
            DWORD written = 0;
            // A success that writes nothing would loop forever, so it is turned into
            // ERROR_WRITE_FAULT.
            if (!WriteFile(m_handle, data + done, piece, &written, nullptr))
                m_error = GetLastError();
            else if (written == 0)
                m_error = ERROR_WRITE_FAULT;
            done += written;
        }
        // Callers see either the whole size or -1, never a partial count.
        return m_error == ERROR_SUCCESS ? size : -1;
    }

private:
    HANDLE m_handle;
    DWORD m_error = ERROR_SUCCESS;
};

} // namespace

struct SaveTarget::State {
    QString path; // native, absolute
    // Set by the constructor when the parent directory is missing, refused or not a directory.
    std::optional<FileFailure> placeFailure;
    files::NewFile replacement;
    // Chooses which of the two handles handle() returns; it is set only after the replacement file
    // exists.
    bool replacing = false;
    // Owned here and closed by the destructor; the replacement file owns its own handle.
    HANDLE inPlace = INVALID_HANDLE_VALUE;
    std::unique_ptr<HandleWriter> writer;

    HANDLE handle() const { return replacing ? replacement.handle() : inPlace; }
};

// The path is made absolute and native. An attribute lookup on the parent that is refused gives
// AccessDenied; any other failure gives DirectoryGone, and a parent that is a file gives
// NotDirectory.
SaveTarget::SaveTarget(const QString &path)
    : d(std::make_unique<State>())
{
    const QFileInfo info(path);
    d->path = QDir::toNativeSeparators(info.absoluteFilePath());
    const DWORD directory = GetFileAttributesW(wide(QDir::toNativeSeparators(info.absolutePath())));
    if (directory == INVALID_FILE_ATTRIBUTES)
        d->placeFailure = failureOf(GetLastError()) == FileFailure::AccessDenied ? FileFailure::AccessDenied
                                                                                 : FileFailure::DirectoryGone;
    else if (!(directory & FILE_ATTRIBUTE_DIRECTORY))
        d->placeFailure = FileFailure::NotDirectory;
}

SaveTarget::~SaveTarget()
{
    // The writer goes first, so that it never refers to a handle that has already been closed.
    d->writer.reset();
    if (d->inPlace != INVALID_HANDLE_VALUE)
        CloseHandle(d->inPlace);
}

std::optional<FileFailure> SaveTarget::placeFailure() const
{
    return d->placeFailure;
}

SaveEntry SaveTarget::entry() const
{
    SaveEntry entry;
    const DWORD attributes = GetFileAttributesW(wide(d->path));
    // A missing entry, or one that cannot be queried, gives a default SaveEntry.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return entry;
    // The directory bit is checked before the device bit; anything else counts as a regular file.
    entry.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? SaveEntry::Kind::Directory
        : (attributes & FILE_ATTRIBUTE_DEVICE)           ? SaveEntry::Kind::Other
                                                         : SaveEntry::Kind::RegularFile;
    entry.ownerWritable = !(attributes & FILE_ATTRIBUTE_READONLY);
    // The opening probe runs only for a writable regular file.
    entry.inUse
        = entry.kind == SaveEntry::Kind::RegularFile && entry.ownerWritable && files::heldByAnotherProgram(d->path);
    return entry;
}

std::optional<FileFailure> SaveTarget::beginReplacement()
{
    // On failure nothing changes, so replacing stays false.
    if (const std::optional<FileFailure> failure = d->replacement.create(d->path))
        return failure;
    d->replacing = true;
    d->writer = std::make_unique<HandleWriter>(d->handle());
    return std::nullopt;
}

std::optional<FileFailure> SaveTarget::beginInPlace()
{
    // TRUNCATE_EXISTING fails on a missing file and empties an existing one the moment it opens.
    // Others may keep reading it but not writing or deleting it.
    d->inPlace = CreateFileW(
        wide(d->path), GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (d->inPlace == INVALID_HANDLE_VALUE)
        return failureOf(GetLastError());
    d->writer = std::make_unique<HandleWriter>(d->inPlace);
    return std::nullopt;
}

QIODevice &SaveTarget::file()
{
    // Precondition: beginReplacement or beginInPlace succeeded; until then there is no writer.
    return *d->writer;
}

std::optional<FileFailure> SaveTarget::writeFailure() const
{
    if (!d->writer || d->writer->error() == ERROR_SUCCESS)
        return std::nullopt;
    return failureOf(d->writer->error());
}

std::optional<FileFailure> SaveTarget::finish()
{
    // A failed write is reported first, so that a broken replacement is never moved into place.
    if (const std::optional<FileFailure> failure = writeFailure())
        return failure;
    if (d->replacing)
        return d->replacement.commit(d->path);
    // In place there is nothing to move; the handle is flushed here and closed by the destructor.
    if (!FlushFileBuffers(d->inPlace))
        return failureOf(GetLastError());
    return std::nullopt;
}

} // namespace platform
