// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QByteArray>
#include <QList>

namespace platform {

namespace {

// Hostile environments may hold long lists; the first few decide anyway.
constexpr qsizetype MostPreferences = 16;

bool isCLocale(const QByteArray &locale)
{
    return locale == "C" || locale == "POSIX" || locale.startsWith("C.") || locale.startsWith("C@");
}

} // namespace

QStringList preferredUiLanguages()
{
    QByteArray locale;
    // The first of these that is set and not empty decides, so LC_ALL=de_DE with LANG=fr_FR yields
    // de_DE.
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty())
        locale = "C";
    QStringList preferences;
    // Under a C locale, LANGUAGE is not read at all.
    if (!isCLocale(locale)) {
        for (const QByteArray &name : qgetenv("LANGUAGE").split(':')) {
            // Stops at 15 names so that, with the locale appended, the list holds at most
            // MostPreferences (16) entries.
            if (preferences.size() == MostPreferences - 1)
                break;
            if (!name.isEmpty())
                preferences.append(QString::fromLocal8Bit(name));
        }
    }
    // The locale always comes last, so the list is never empty: with nothing set it is just "C".
    preferences.append(QString::fromLocal8Bit(locale));
    return preferences;
}

} // namespace platform
