// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/fonts.h"

#include <QFont>
#include <QStringList>

void registerFontFallbacks()
{
    static const bool registered = [] {
        // Noto CJK first, then the WenQuanYi faces, by their English and their Chinese
        // names (fontconfig may know a face by either): a system with any one of the three
        // font packages shows Chinese.
        const QStringList wenQuanYi { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("文泉驿微米黑"),
            QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("文泉驿正黑") };
        QFont::insertSubstitutions(
            QStringLiteral("微软雅黑"), QStringList { QStringLiteral("Noto Sans CJK SC") } + wenQuanYi);
        QFont::insertSubstitutions(
            QStringLiteral("宋体"), QStringList { QStringLiteral("Noto Serif CJK SC") } + wenQuanYi);
        QFont::insertSubstitutions(QStringLiteral("Noto Sans CJK SC"), wenQuanYi);
        QFont::insertSubstitutions(QStringLiteral("Noto Serif CJK SC"), wenQuanYi);
        return true;
    }();
    Q_UNUSED(registered);
}
