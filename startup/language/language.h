// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interface's language: 简体中文 (the texts as written), 繁體中文 or English, chosen once
// at start from the command line or else from the user's system. Nothing else in the
// program reads the locale to choose a language.

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Startup {

enum class Language { SimplifiedChinese, TraditionalChinese, English };

// The language a locale or language name asks for, as POSIX ("zh_TW.UTF-8", "en_GB@euro",
// "C") or Windows and BCP 47 ("zh-Hant-HK", "en-US") write it: Chinese of Taiwan, Hong Kong
// or Macau, or in Traditional script, is 繁體中文; other Chinese, and C and POSIX, is 简体中文;
// any English is English. None for any other language.
std::optional<Language> languageOfLocale(QStringView name);

// The first of the user's languages (most wanted first) that the program speaks; 简体中文
// when it speaks none of them.
Language firstSpokenLanguage(const QStringList &preferences);

// The names --language takes: zh_CN, zh_TW, en.
std::optional<Language> languageNamed(QByteArrayView name);
QLatin1String languageName(Language language);

// The language --language asks for, given as its own next argument or after "=", whether
// or not the program speaks it; none when the option is not given or has no value. Only the
// options before a "--" count.
std::optional<QByteArray> requestedLanguage(const QByteArrayList &arguments);

// The language of this run: that of --language when it names one the program speaks, else
// the first the user's system asks for (platform::preferredUiLanguages).
Language chooseLanguage(const QByteArrayList &arguments);
Language chooseLanguage(int argc, const char *const argv[]);

} // namespace Startup
