// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/savefixtures.h"

#include <QDir>

#include <windows.h>

namespace SaveFixtures {

// Windows lets a directory refuse new files only through its access list, which Wine does
// not keep.
bool refuseNewFiles(const QString &)
{
    return false;
}

void allowNewFiles(const QString &)
{
}

OpenElsewhere::OpenElsewhere(const QString &path)
    : m_handle(CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
        FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
{
}

OpenElsewhere::~OpenElsewhere()
{
    release();
}

bool OpenElsewhere::isOpen() const
{
    return m_handle != INVALID_HANDLE_VALUE;
}

void OpenElsewhere::release()
{
    if (isOpen())
        CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

QString fromCodePage936(const QByteArray &bytes)
{
    // A Windows Qt has no converter of its own for code page 936.
    const int size = MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<LPWSTR>(text.data()), size);
    return text;
}

bool localeInstalled(const QByteArray &)
{
    return false;
}

QList<CodePageRow> systemCodePageRows()
{
    // Under Wine with LANG=zh_CN.UTF-8, as on a Chinese Windows.
    if (GetACP() == 936)
        return { { "the system's on a Chinese Windows is code page 936", {}, {}, true } };
    return {};
}

} // namespace SaveFixtures
