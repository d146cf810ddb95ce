#include "startup/supportfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

namespace Module1 {

namespace {

// Puts the file at from in the place of to in one step. An existing file at to is replaced
// whole; a symbolic link at to is replaced itself, never followed.
bool replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    return MoveFileExW(reinterpret_cast<LPCWSTR>(source.utf16()), reinterpret_cast<LPCWSTR>(target.utf16()),
               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace

QString getTempDirectory()
{
    // The platform's answer ($TMPDIR on Linux, %TEMP% on Windows) counts only when it names a
    // directory that exists; a relative, missing or undecodable path gives nothing.
#ifdef Q_OS_UNIX
    // Qt would resolve a relative $TMPDIR against the working directory.
    const QByteArray variable = qgetenv("TMPDIR");
    if (!variable.isEmpty() && !variable.startsWith('/'))
        return {};
#endif
    const QString path = QDir::tempPath();
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isDir() ? path : QString();
}

bool extractSupportFile(int id, QStringView type, const QString &targetPath)
{
    const QFileInfo target(targetPath);
    // A file that could not be opened for writing is skipped. A symbolic link is not looked
    // through: the link itself is what gets replaced.
    if (target.exists() && !target.isSymLink() && !target.isWritable())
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
    if (!replaceFile(partial.fileName(), targetPath))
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

} // namespace Module1
