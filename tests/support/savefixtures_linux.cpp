// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/savefixtures.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <clocale>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace SaveFixtures {

namespace {

// An empty file named probe is created and removed again; false when it cannot be created.
bool canCreateIn(const QString &directory)
{
    QFile probe(QDir(directory).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

bool setImmutable(const QString &directory, bool immutable)
{
    // The flags ioctl needs a descriptor of the directory itself.
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Only the immutable bit changes and the other flags are written back as read; a failed read
    // skips the write.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

} // namespace

bool refuseNewFiles(const QString &directory)
{
    // Read and search only, for owner and user: no new names can be made in the directory, while
    // its existing files can still be opened for writing by their own bits.
    QFile::setPermissions(
        directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser);
    // Where the bits hold, the immutable flag is never set; where they do not, as for root, the
    // result is true only when the flag is set and creation then really fails.
    if (!canCreateIn(directory))
        return true;
    return setImmutable(directory, true) && !canCreateIn(directory);
}

void allowNewFiles(const QString &directory)
{
    // The flag is cleared first, as an immutable directory refuses a change of its permissions.
    setImmutable(directory, false);
    QFile::setPermissions(directory,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

OpenElsewhere::OpenElsewhere(const QString &)
    : m_handle(nullptr)
{
}

OpenElsewhere::~OpenElsewhere() = default;

bool OpenElsewhere::isOpen() const
{
    return false;
}

void OpenElsewhere::release()
{
}

QString fromCodePage936(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-936");
    return decoder.decode(bytes);
}

bool localeInstalled(const QByteArray &name)
{
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, name.constData(), locale_t(nullptr));
    if (locale != locale_t(nullptr))
        ::freelocale(locale);
    return locale != locale_t(nullptr);
}

QList<CodePageRow> systemCodePageRows()
{
    // A superset of 936, with the same bytes for every character of the report (a Linux
    // locale's; Wine has no converter for it).
    return { { "GB18030", "GB18030", {}, true } };
}

} // namespace SaveFixtures
