// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QByteArrayView>

#include <windows.h>

namespace platform {

namespace {

// Characters the code page cannot hold become its default character, "?".
QByteArray encodeTo(UINT codePage, QStringView text)
{
    if (text.isEmpty())
        return {};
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

QByteArray toCodePage(QStringView text, const char *codePage)
{
    return encodeTo(codePageNumber(codePage), text);
}

} // namespace platform
