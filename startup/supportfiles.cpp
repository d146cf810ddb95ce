#include "startup/supportfiles.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Startup {

QString getTempDirectory()
{
    return platform::tempDirectory();
}

bool extractSupportFile(int id, QStringView type, const QString &targetPath)
{
    const QFileInfo target(targetPath);
    // A file that could not be opened for writing is skipped, and so is a read-only one (its
    // owner's write bit, so that it stays read-only for an administrator too). A symbolic
    // link is not looked through: the link itself is what gets replaced.
    if (target.exists() && !target.isSymLink()
        && (!target.isWritable() || !target.permissions().testFlag(QFileDevice::WriteOwner)))
        return false;

    QByteArray payload;
    {
        QFile resource(QStringLiteral(":/%1/%2").arg(type).arg(id));
        if (!resource.open(QIODevice::ReadOnly))
            return false;
        payload = resource.readAll();
    }

    // Created with a fresh random name, exclusively and owner-only; removed again unless the
    // rename below succeeds.
    QTemporaryFile partial(
        target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!partial.open() || partial.write(payload) != payload.size() || !partial.flush())
        return false;
    payload.clear();
    partial.close();
    if (partial.error() != QFileDevice::NoError)
        return false;
    if (!platform::replaceFile(partial.fileName(), targetPath))
        return false;
    partial.setAutoRemove(false);
    return true;
}

void writeSupportFiles(const QString &directory)
{
    // Without a temporary directory there is nowhere to write: never the working directory.
    if (directory.isEmpty() || !QDir::isAbsolutePath(directory))
        return;
    const QDir dir(directory);
    for (const SupportFile &file : SupportFileTable)
        extractSupportFile(file.id, SupportFileType, dir.filePath(file.fileName.toString()));
}

} // namespace Startup
