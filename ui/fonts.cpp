/*
 * Maps the two Windows face names the forms use onto Noto CJK faces, registering this only once
 * per process.
 */
#include "ui/fonts.h"

#include <QFont>

void registerFontFallbacks()
{
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC"));
        QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
        return true;
    }();
    Q_UNUSED(registered);
}
