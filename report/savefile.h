#pragma once

// Saving a file of the current directory whole or not at all. The bytes go to a temporary
// file beside the target, which replaces the target only when complete, so a failed save
// leaves what stood there as it was. When the directory does not let a temporary file be
// made beside it but the existing file may be written, that file is rewritten in place.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace report {

enum class SaveError {
    ReadOnlyFile,       // a file of that name is there and is read-only
    CannotCreate,       // no file can be created there (directory not writable, or a directory of that name)
    CannotWrite,        // writing or replacing failed, for instance on a full disk; the old file is kept
    CannotWriteInPlace, // writing the existing file in place failed; it may now be incomplete
};

// Calls write with the open file; write returns false when a write failed. The existing
// file's permissions are kept.
std::optional<SaveError> saveFile(const QString &path, const std::function<bool(QIODevice &file)> &write);

// Writes all of bytes; false when the device took less.
bool writeAll(QIODevice &device, QByteArrayView bytes);

} // namespace report
