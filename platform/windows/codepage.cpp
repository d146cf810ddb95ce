#include "platform/platform.h"

#include <QStringEncoder>

#include <windows.h>

namespace platform {

QByteArray toSystemCodePage(QStringView text)
{
    if (text.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<LPCWCH>(text.utf16());
    const int length = int(text.size());
    // Characters the code page cannot hold become its default character, "?".
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

QByteArray toCodePage(QStringView text, const char *codePage)
{
    QStringEncoder encoder(codePage);
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringEncoder::Utf8);
    return encoder.encode(text);
}

} // namespace platform
