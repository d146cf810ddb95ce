#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>

namespace platform {

QString tempDirectory()
{
    // $TMPDIR counts only when it names an existing directory by an absolute path; Qt would
    // resolve a relative one against the working directory.
    const QByteArray variable = qgetenv("TMPDIR");
    if (!variable.isEmpty() && !variable.startsWith('/'))
        return {};
    const QString path = QDir::tempPath();
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isDir() ? path : QString();
}

bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void startWriteBack(QFileDevice &file, qint64 offset, qint64 length)
{
    ::sync_file_range(file.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
}

} // namespace platform
