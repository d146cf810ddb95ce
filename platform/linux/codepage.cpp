// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QStringEncoder>

#include <clocale>
#include <langinfo.h>

namespace platform {

namespace {

// The character set of the locale the environment names. Asked of a locale object of its
// own: Qt switches the program's own LC_CTYPE to UTF-8 at start whatever the user chose, so
// the global setting no longer tells. The C and POSIX locales' set is plain ASCII, which
// cannot hold the report's Chinese; UTF-8 keeps every character and leaves ASCII as it is.
QByteArray localeCodePage()
{
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return QByteArrayLiteral("UTF-8");
    QByteArray name(::nl_langinfo_l(CODESET, locale));
    ::freelocale(locale);
    return name.isEmpty() || name == "ANSI_X3.4-1968" ? QByteArrayLiteral("UTF-8") : name;
}

} // namespace

QByteArray toCodePage(QStringView text, const char *codePage)
{
    QStringEncoder encoder(codePage);
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringEncoder::Utf8);
    return encoder.encode(text);
}

QByteArray toSystemCodePage(QStringView text)
{
    return toCodePage(text, localeCodePage().constData());
}

QByteArray toTerminalCodePage(QStringView text)
{
    return toSystemCodePage(text);
}

} // namespace platform
