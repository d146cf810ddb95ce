// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/language/language.h"

#include "platform/platform.h"

#include <QList>

#include <algorithm>

namespace Startup {

namespace {

// The bare option takes its value from the next argument; the form with "=" carries the value in
// the same argument.
constexpr char LanguageOption[] = "--language";
constexpr char LanguageOptionWithValue[] = "--language=";

// Compared against lowercase subtags, since languageOfLocale lowers the whole name first.
bool isTraditionalRegion(QStringView part)
{
    return part == u"tw" || part == u"hk" || part == u"mo";
}

Language chineseScript(const QList<QStringView> &subtags)
{
    // An explicit script decides; otherwise the region does.
    if (subtags.contains(u"hant"))
        return Language::TraditionalChinese;
    if (subtags.contains(u"hans"))
        return Language::SimplifiedChinese;
    // With no script subtag, any of tw, hk or mo among the remaining subtags picks Traditional, so
    // "zh_HK" gives it, while a plain "zh" gives Simplified.
    return std::any_of(subtags.begin(), subtags.end(), isTraditionalRegion) ? Language::TraditionalChinese
                                                                            : Language::SimplifiedChinese;
}

} // namespace

std::optional<Language> languageOfLocale(QStringView name)
{
    // The character set after "." and the modifier after "@" do not change the language.
    const qsizetype end = std::min(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'),
        name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    const QString lowered = name.left(end).toString().toLower();
    QList<QStringView> subtags;
    // Splitting on both "_" and "-" makes POSIX "zh_TW" and BCP 47 "zh-TW" give the same subtags.
    for (const QStringView part : QStringView(lowered).tokenize(u'_'))
        for (const QStringView subtag : part.tokenize(u'-'))
            subtags.append(subtag);
    if (subtags.isEmpty())
        return std::nullopt;
    // The first subtag is the language; the rest (script, region) is left for chineseScript.
    const QStringView language = subtags.takeFirst();
    if (language == u"zh")
        return chineseScript(subtags);
    if (language == u"en")
        return Language::English;
    // The C and POSIX locales name no language and count as the texts' own, Simplified Chinese.
    if (language == u"c" || language == u"posix")
        return Language::SimplifiedChinese;
    return std::nullopt;
}

Language firstSpokenLanguage(const QStringList &preferences)
{
    // Preferences are tried in order, so ["fr_FR", "en_US", "zh_CN"] gives English.
    for (const QString &preference : preferences) {
        if (const std::optional<Language> language = languageOfLocale(preference))
            return *language;
    }
    return Language::SimplifiedChinese;
}

std::optional<Language> languageNamed(QByteArrayView name)
{
    // Each candidate is compared byte for byte with its languageName, so "zh_CN" matches but
    // "zh_cn" or "zh-CN" does not.
    for (const Language language : { Language::SimplifiedChinese, Language::TraditionalChinese, Language::English }) {
        if (name == QByteArrayView(languageName(language).data(), languageName(language).size()))
            return language;
    }
    return std::nullopt;
}

QLatin1String languageName(Language language)
{
    switch (language) {
    case Language::SimplifiedChinese:
        break;
    case Language::TraditionalChinese:
        return QLatin1String("zh_TW");
    case Language::English:
        return QLatin1String("en");
    }
    return QLatin1String("zh_CN");
}

std::optional<QByteArray> requestedLanguage(const QByteArrayList &arguments)
{
    std::optional<QByteArray> requested;
    // A later occurrence overrides an earlier one: "--language en --language=zh_TW" gives "zh_TW".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        if (argument == "--")
            break;
        if (argument == LanguageOption) {
            // A bare --language as the last argument gives no request at all, even when an earlier
            // option had set a value.
            if (i + 1 == arguments.size())
                return std::nullopt;
            requested = arguments[++i];
        } else if (argument.startsWith(LanguageOptionWithValue)) {
            // Skips the prefix's 11 characters (its sizeof less the terminating NUL), so
            // "--language=" alone yields an empty value that languageNamed rejects.
            requested = argument.mid(qsizetype(sizeof LanguageOptionWithValue) - 1);
        }
    }
    return requested;
}

Language chooseLanguage(const QByteArrayList &arguments)
{
    // An unknown name such as "fr" falls through to the system's preferences, just as a missing
    // option does.
    if (const std::optional<QByteArray> requested = requestedLanguage(arguments)) {
        if (const std::optional<Language> language = languageNamed(*requested))
            return *language;
    }
    return firstSpokenLanguage(platform::preferredUiLanguages());
}

Language chooseLanguage(int argc, const char *const argv[])
{
    QByteArrayList arguments;
    // Starts at 1 to leave out argv[0], the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return chooseLanguage(arguments);
}

} // namespace Startup
