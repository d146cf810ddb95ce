// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr qsizetype MostPreferences = 16;
// A list of display languages is a few dozen characters; more is no answer to trust.
constexpr ULONG MostCharacters = 4096;

QStringList preferredDisplayLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0 || size > MostCharacters)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    // Names one after another, each ended by a null, the list by one more.
    QStringList preferences;
    const wchar_t *name = names.data();
    const wchar_t *end = names.data() + std::min<ULONG>(size, ULONG(names.size()));
    while (name < end && *name && preferences.size() < MostPreferences) {
        const QString text = QString::fromWCharArray(name, qsizetype(wcsnlen(name, size_t(end - name))));
        preferences.append(text);
        name += text.size() + 1;
    }
    return preferences;
}

QString defaultDisplayLanguage()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    const int length = LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0);
    return length > 1 ? QString::fromWCharArray(name, length - 1) : QString();
}

} // namespace

QStringList preferredUiLanguages()
{
    QStringList preferences = preferredDisplayLanguages();
    if (preferences.isEmpty()) {
        const QString name = defaultDisplayLanguage();
        if (!name.isEmpty())
            preferences.append(name);
    }
    return preferences;
}

} // namespace platform
