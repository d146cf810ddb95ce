// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/qttranslations.h"

#include "platform/platform.h"

#include <QCoreApplication>

#include <cstring>
#include <iterator>

struct QtTranslations::Text {
    const char *context;
    const char *source;
    const char *chinese;
};

namespace {

// Source texts as Qt 6 writes them; the editing menu's shortcuts are added by Qt itself.
constexpr QtTranslations::Text BuiltInTexts[] = {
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

constexpr QtTranslations::Text AccessKeyTexts[] = {
    { "QLineEdit", "Delete", "删除(&D)" },
    { "QLineEdit", "Select All", "全选(&A)" },
};

} // namespace

// The tables are static arrays, so the begin and end pointers stay valid for the whole life of
// each BuiltIn.
QtTranslations::QtTranslations(const QString &directory)
    : m_builtIn(std::begin(BuiltInTexts), std::end(BuiltInTexts))
    , m_accessKeys(std::begin(AccessKeyTexts), std::end(AccessKeyTexts))
{
    // The translator installed last is asked first, so the catalogue's texts win.
    QCoreApplication::installTranslator(&m_builtIn);
    // Only the zh_CN catalogue is tried, whatever the locale; catalogueLoaded reports whether it
    // was found in directory.
    m_catalogueLoaded = m_catalogue.load(QStringLiteral("qtbase_zh_CN"), directory);
    if (m_catalogueLoaded)
        QCoreApplication::installTranslator(&m_catalogue);
    // Installed last and so asked first: Delete and Select All get their access keys even when the
    // catalogue translates them.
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
    // An empty result is taken by Qt as no translation, so the next translator is asked.
    if (!context || !sourceText)
        return {};
    // Linear search; disambiguation and the plural count are ignored, so the first entry matching
    // both context and source wins.
    for (const Text *text = m_begin; text != m_end; ++text) {
        if (std::strcmp(context, text->context) == 0 && std::strcmp(sourceText, text->source) == 0)
            return QString::fromUtf8(text->chinese);
    }
    return {};
}
