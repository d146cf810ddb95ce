// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

#include <windows.h>

#include <shellapi.h>

namespace platform {

namespace {

// The shell opens the target with its registered program; the target is a parameter of its
// own, never part of a command line.
bool shellOpen(const QString &target)
{
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(target.utf16()), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

} // namespace

bool openUrl(const QUrl &url)
{
    // Only web addresses: the shell would run a program named by any other kind.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return false;
    return shellOpen(url.toString(QUrl::FullyEncoded));
}

bool openTextFile(const QString &path)
{
    // The path is one argument of its own, quoted by Qt, so blanks in it cannot split it.
    return QProcess::startDetached(QStringLiteral("notepad.exe"), { QDir::toNativeSeparators(path) });
}

bool openDocument(const QString &path)
{
    return shellOpen(QDir::toNativeSeparators(path));
}

QString qtTranslationsDirectory()
{
    return QStringLiteral(":/translations");
}

// Windows has no manual pages; the help names what Windows has instead.
bool hasManualPages()
{
    return false;
}

} // namespace platform
