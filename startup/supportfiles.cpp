// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/supportfiles.h"

#include <QFileInfo>
#include <QResource>

namespace Startup {

platform::NativePath getTempDirectory()
{
    return platform::tempDirectory();
}

bool extractSupportFile(int id, QStringView type, const platform::NativePath &targetPath)
{
    // The payload as the resource unpacks it, in one buffer: read through a file, it would be
    // copied into a second one, and the memory would stay with the program.
    const QString name = QStringLiteral(":/%1/%2").arg(type).arg(id);
    const QResource resource(name);
    if (!resource.isValid() || !QFileInfo(name).isFile())
        return false;
    return platform::replaceFileWith(targetPath, resource.uncompressedData());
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
