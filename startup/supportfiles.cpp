// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/supportfiles.h"

#include <QFile>

namespace Startup {

platform::NativePath getTempDirectory()
{
    return platform::tempDirectory();
}

bool extractSupportFile(int id, QStringView type, const platform::NativePath &targetPath)
{
    QByteArray payload;
    {
        QFile resource(QStringLiteral(":/%1/%2").arg(type).arg(id));
        if (!resource.open(QIODevice::ReadOnly))
            return false;
        payload = resource.readAll();
    }
    return platform::replaceFileWith(targetPath, payload);
}

void writeSupportFiles(const platform::NativePath &directory)
{
    // Without a temporary directory there is nowhere to write: never the working directory.
    if (directory.isEmpty() || !platform::isAbsolutePath(directory))
        return;
    for (const SupportFile &file : SupportFileTable)
        extractSupportFile(file.id, SupportFileType, platform::childPath(directory, file.fileName));
}

} // namespace Startup
