// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QDesktopServices>
#include <QLibraryInfo>
#include <QUrl>

// The desktop's own associations (xdg-open and the like) pick the program; the address or the
// path is one argument of a URL, never a command line.
namespace platform {

bool openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool openTextFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString qtTranslationsDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The package installs the manual page qingshu(1).
bool hasManualPages()
{
    return true;
}

} // namespace platform
