// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving a file whole or not at all. The bytes go to a temporary file beside the target,
// which replaces the target only when complete, so a failed save leaves what stood there as
// it was. When the directory does not let a temporary file be made beside it but the
// existing file may be written, that file is rewritten in place. A relative path is taken
// relative to the working directory itself, never to a path of it.

#include "platform/platform.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace report {

using SaveError = platform::SaveError;

// Calls write with the open file; write returns false when a write failed. The existing
// file's permissions are kept.
inline std::optional<SaveError> saveFile(const QString &path, const std::function<bool(QIODevice &file)> &write)
{
    return platform::saveFile(path, write);
}

// Writes all of bytes; false when the device took less.
bool writeAll(QIODevice &device, QByteArrayView bytes);

} // namespace report
