// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QByteArrayView>

#include <windows.h>

namespace platform {

namespace {

// A character beyond the 16-bit plane is one character: where the code page cannot hold
// it (all but UTF-8 and GB18030), it becomes one "?", not one for each half of its pair.
QString withOneMarkPerCharacter(UINT codePage, QStringView text)
{
    QString result = text.toString();
    if (codePage == CP_UTF8 || codePage == 54936)
        return result;
    for (qsizetype i = 0; i + 1 < result.size(); ++i) {
        if (result.at(i).isHighSurrogate() && result.at(i + 1).isLowSurrogate())
            result.replace(i, 2, u'?');
    }
    return result;
}

// Characters the code page cannot hold become its default character, "?".
QByteArray encodeTo(UINT codePage, QStringView original)
{
    if (original.isEmpty())
        return {};
    if (codePage == CP_ACP)
        codePage = GetACP();
    const QString text = withOneMarkPerCharacter(codePage, original);
    const auto *wide = reinterpret_cast<LPCWCH>(text.utf16());
    const int length = int(text.size());
    const int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Windows' number for a character set named as Qt names it; UTF-8 for any other name.
UINT codePageNumber(const char *name)
{
    const QByteArrayView view(name);
    if (view.compare("windows-936", Qt::CaseInsensitive) == 0 || view.compare("GBK", Qt::CaseInsensitive) == 0)
        return 936;
    if (view.compare("GB18030", Qt::CaseInsensitive) == 0)
        return 54936;
    return CP_UTF8;
}

} // namespace

QByteArray toSystemCodePage(QStringView text)
{
    return encodeTo(CP_ACP, text);
}

// A program without a console (the windowed one, or one started detached) gets 0 here and
// writes into a pipe or file, which Windows' own programs fill in the ANSI code page.
namespace {

// Whether this program is a console program (qingshu.com), which cmd runs in its console. The
// windowed qingshu.exe has no console of its own, whatever code page Wine reports for one,
// and answers in the ANSI code page.
bool isConsoleProgram()
{
    const auto *image = reinterpret_cast<const unsigned char *>(GetModuleHandleW(nullptr));
    const auto *dosHeader = reinterpret_cast<const IMAGE_DOS_HEADER *>(image);
    const auto *ntHeaders = reinterpret_cast<const IMAGE_NT_HEADERS *>(image + dosHeader->e_lfanew);
    return ntHeaders->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_CUI;
}

} // namespace

QByteArray toTerminalCodePage(QStringView text)
{
    const UINT console = isConsoleProgram() ? GetConsoleOutputCP() : 0;
    return encodeTo(console != 0 ? console : CP_ACP, text);
}

QByteArray toCodePage(QStringView text, const char *codePage)
{
    return encodeTo(codePageNumber(codePage), text);
}

} // namespace platform
