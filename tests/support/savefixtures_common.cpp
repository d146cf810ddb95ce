// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/savefixtures.h"

#include <QDir>
#include <QFile>

namespace SaveFixtures {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::optional<report::SaveError> saveBytes(const QString &path, const QByteArray &bytes)
{
    // The save goes through report::saveFile with a writer that puts all the bytes at once; an
    // empty result means no error.
    return report::saveFile(path, [&bytes](QIODevice &file) { return report::writeAll(file, bytes); });
}

QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace SaveFixtures
