// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isDirectory(const QByteArray &path)
{
    struct stat status { };
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A directory itself (not a link to one), of this user's, that no one else may enter.
bool isPrivateDirectory(const QByteArray &path)
{
    struct stat status { };
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 0077) == 0;
}

// Without its trailing slashes, which a path of the root keeps.
QByteArray withoutTrailingSlashes(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

bool writeAllTo(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

NativePath nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

NativePath childPath(const NativePath &directory, QStringView name)
{
    return directory + '/' + QFile::encodeName(name.toString());
}

bool isAbsolutePath(const NativePath &path)
{
    return path.startsWith('/');
}

NativePath tempDirectory()
{
    // $TMPDIR is taken as its bytes: a name in another character set than the locale's is
    // still the same directory. It counts only as the absolute path of an existing directory.
    const QByteArray variable = qgetenv("TMPDIR");
    if (!variable.isEmpty())
        return isAbsolutePath(variable) && isDirectory(variable) ? withoutTrailingSlashes(variable) : QByteArray();
    // Unset, the files go where only this user writes, so each user on the machine gets them.
    const QByteArray runtime = withoutTrailingSlashes(qgetenv("XDG_RUNTIME_DIR"));
    if (isAbsolutePath(runtime) && isPrivateDirectory(runtime))
        return runtime;
    return ownFolderIn("/tmp");
}

NativePath ownFolderIn(const NativePath &parent)
{
    // Someone else may have made it first, or made it a link: then it is not used.
    const QByteArray path = parent + "/qingshu-" + QByteArray::number(::geteuid());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateDirectory(path) ? path : QByteArray();
}

bool replaceFileWith(const NativePath &target, QByteArrayView contents)
{
    // A file that could not be opened for writing is skipped, and so is a read-only one (its
    // owner's write bit, so that it stays read-only for an administrator too). A symbolic
    // link is not looked through: the link itself is what gets replaced.
    struct stat status { };
    if (::lstat(target.constData(), &status) == 0 && !S_ISLNK(status.st_mode)
        && (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 || !(status.st_mode & S_IWUSR)))
        return false;

    const qsizetype slash = target.lastIndexOf('/');
    QByteArray partial = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
    // Created with a fresh random name, exclusively and owner-only.
    const int fd = ::mkostemp(partial.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAllTo(fd, contents);
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(partial.constData(), target.constData()) == 0)
        return true;
    ::unlink(partial.constData());
    return false;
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
