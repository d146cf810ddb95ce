// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/language/qttranslations.h"

#include "platform/platform.h"

#include <QCoreApplication>

#include <cstring>
#include <iterator>

// Kept as UTF-8 C strings so the tables can be constexpr; BuiltIn::translate compares context and
// source with strcmp and converts the translation only on a match.
struct QtTranslations::Text {
    const char *context;
    const char *source;
    const char *translation;
};

namespace {

using Startup::Language;

// Source texts as Qt 6 writes them; the editing menu's shortcuts are added by Qt itself.
constexpr QtTranslations::Text SimplifiedTexts[] = {
    { "QPlatformTheme", "OK", "确定" },
    { "QPlatformTheme", "Cancel", "取消" },
    { "QPlatformTheme", "&Yes", "是(&Y)" },
    { "QPlatformTheme", "&No", "否(&N)" },
    { "QLineEdit", "&Undo", "撤消(&U)" },
    { "QLineEdit", "&Redo", "重做(&R)" },
    { "QLineEdit", "Cu&t", "剪切(&T)" },
    { "QLineEdit", "&Copy", "复制(&C)" },
    { "QLineEdit", "&Paste", "粘贴(&P)" },
};

// Delete and Select All with access keys added; installed last, these tables answer before the
// catalogue does.
constexpr QtTranslations::Text SimplifiedAccessKeys[] = {
    { "QLineEdit", "Delete", "删除(&D)" },
    { "QLineEdit", "Select All", "全选(&A)" },
};

// As Windows in Taiwan words them.
constexpr QtTranslations::Text TraditionalTexts[] = {
    { "QPlatformTheme", "OK", "確定" },
    { "QPlatformTheme", "Cancel", "取消" },
    { "QPlatformTheme", "&Yes", "是(&Y)" },
    { "QPlatformTheme", "&No", "否(&N)" },
    { "QLineEdit", "&Undo", "復原(&U)" },
    { "QLineEdit", "&Redo", "重做(&R)" },
    { "QLineEdit", "Cu&t", "剪下(&T)" },
    { "QLineEdit", "&Copy", "複製(&C)" },
    { "QLineEdit", "&Paste", "貼上(&P)" },
};

constexpr QtTranslations::Text TraditionalAccessKeys[] = {
    { "QLineEdit", "Delete", "刪除(&D)" },
    { "QLineEdit", "Select All", "全選(&A)" },
};

// English needs these as well, because the source texts "Delete" and "Select All" carry no
// ampersand.
constexpr QtTranslations::Text EnglishAccessKeys[] = {
    { "QLineEdit", "Delete", "&Delete" },
    { "QLineEdit", "Select All", "Select &All" },
};

// Deduces N from the array, so a Table spans exactly its entries; the pointers refer to static
// arrays, which outlive any BuiltIn.
template <std::size_t N>
constexpr QtTranslations::Table table(const QtTranslations::Text (&texts)[N])
{
    return { std::begin(texts), std::end(texts) };
}

QtTranslations::Table builtInTexts(Language language)
{
    switch (language) {
    case Language::SimplifiedChinese:
        break;
    case Language::TraditionalChinese:
        return table(TraditionalTexts);
    case Language::English:
        // An empty Table makes BuiltIn::isEmpty true, so this translator answers nothing.
        return {}; // Qt's own texts are English
    }
    return table(SimplifiedTexts);
}

QtTranslations::Table accessKeyTexts(Language language)
{
    switch (language) {
    case Language::SimplifiedChinese:
        break;
    case Language::TraditionalChinese:
        return table(TraditionalAccessKeys);
    case Language::English:
        return table(EnglishAccessKeys);
    }
    return table(SimplifiedAccessKeys);
}

// Qt's catalogue of the language; none for English, which Qt is written in.
QString catalogueName(Language language)
{
    switch (language) {
    case Language::SimplifiedChinese:
        break;
    case Language::TraditionalChinese:
        return QStringLiteral("qtbase_zh_TW");
    case Language::English:
        return {};
    }
    return QStringLiteral("qtbase_zh_CN");
}

} // namespace

// The single-argument form keeps Simplified Chinese.
QtTranslations::QtTranslations(const QString &directory)
    : QtTranslations(Language::SimplifiedChinese, directory)
{
}

QtTranslations::QtTranslations(Language language, const QString &directory)
    : m_builtIn(builtInTexts(language))
    , m_accessKeys(accessKeyTexts(language))
{
    // The translator installed last is asked first, so the catalogue's texts win.
    QCoreApplication::installTranslator(&m_builtIn);
    const QString catalogue = catalogueName(language);
    // English has no catalogue and counts as loaded, so catalogueLoaded is false only when a named
    // catalogue fails to load.
    m_catalogueLoaded = catalogue.isEmpty() || m_catalogue.load(catalogue, directory);
    // A failed load leaves only the built-in texts, still behind the access-key table.
    if (!catalogue.isEmpty() && m_catalogueLoaded)
        QCoreApplication::installTranslator(&m_catalogue);
    // Installed last and so asked first: its two entries answer before both the catalogue and the
    // built-in texts.
    QCoreApplication::installTranslator(&m_accessKeys);
}

QString QtTranslations::defaultDirectory()
{
    return platform::qtTranslationsDirectory();
}

QString QtTranslations::BuiltIn::translate(
    const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    // An empty result is what Qt takes as no translation, so it passes the text on to the next
    // installed translator.
    if (!context || !sourceText)
        return {};
    // Linear search over a few entries; disambiguation and the plural count are ignored, so the
    // first entry matching both context and source wins.
    for (const Text *text = m_table.begin; text != m_table.end; ++text) {
        if (std::strcmp(context, text->context) == 0 && std::strcmp(sourceText, text->source) == 0)
            return QString::fromUtf8(text->translation);
    }
    return {};
}
