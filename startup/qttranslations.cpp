#include "startup/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cstring>

namespace {

struct BuiltInText {
    const char *context;
    const char *source;
    const char *chinese;
};

// Source texts as Qt 6 writes them; the editing menu's shortcuts are added by Qt itself.
constexpr BuiltInText BuiltInTexts[] = {
    { "QPlatformTheme", "OK", "确定" },
    { "QPlatformTheme", "Cancel", "取消" },
    { "QPlatformTheme", "&Yes", "是(&Y)" },
    { "QPlatformTheme", "&No", "否(&N)" },
    { "QLineEdit", "&Undo", "撤消(&U)" },
    { "QLineEdit", "&Redo", "重做(&R)" },
    { "QLineEdit", "Cu&t", "剪切(&T)" },
    { "QLineEdit", "&Copy", "复制(&C)" },
    { "QLineEdit", "&Paste", "粘贴(&P)" },
    { "QLineEdit", "Delete", "删除" },
    { "QLineEdit", "Select All", "全选" },
};

} // namespace

QtTranslations::QtTranslations(const QString &directory)
{
    // The translator installed last is asked first, so the catalogue's texts win.
    QCoreApplication::installTranslator(&m_builtIn);
    m_catalogueLoaded = m_catalogue.load(QStringLiteral("qtbase_zh_CN"), directory);
    if (m_catalogueLoaded)
        QCoreApplication::installTranslator(&m_catalogue);
}

QString QtTranslations::defaultDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString QtTranslations::BuiltIn::translate(
    const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!context || !sourceText)
        return {};
    for (const BuiltInText &text : BuiltInTexts) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.chinese);
    }
    return {};
}
