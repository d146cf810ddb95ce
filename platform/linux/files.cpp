// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include "platform/linux/newfile.h"
#include "platform/linux/ownfolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t OwnerOnly = 0700;

bool isDirectory(const QByteArray &path)
{
    struct stat status { };
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A directory itself (not a link to one), of this user's, that no one else may enter and
// that its owner may write.
bool isPrivateDirectory(const QByteArray &path)
{
    struct stat status { };
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 0777) == OwnerOnly;
}

// Without its trailing slashes, which a path of the root keeps.
QByteArray withoutTrailingSlashes(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// Gives a private directory of this user's the owner's rights that a umask took when it was
// made; through a descriptor of the directory itself, never of a link put in its place.
void restoreOwnerRights(const QByteArray &path)
{
    const files::Descriptor directory(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status { };
    if (directory.isOpen() && ::fstat(directory.get(), &status) == 0 && status.st_uid == ::geteuid()
        && (status.st_mode & 0077) == 0 && (status.st_mode & OwnerOnly) != OwnerOnly)
        ::fchmod(directory.get(), OwnerOnly);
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
    if (::mkdir(path.constData(), OwnerOnly) != 0 && errno != EEXIST)
        return {};
    restoreOwnerRights(path);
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
    const QByteArray directoryPath = slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray name = target.mid(slash + 1);
    const files::Descriptor directory(::open(directoryPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (slash < 0 || !directory.isOpen())
        return false;
    // Owner-only whatever the umask, so that the next start may replace it again.
    files::NewFile file;
    return !file.create(directory.get(), name, mode_t(0600)) && files::writeAllTo(file.fd(), contents) == 0
        && !file.commit(directory.get(), name);
}

} // namespace platform
