// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/chinesefaces.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace {

// Simplified until setChineseGlyphs chooses otherwise.
ChineseGlyphs chosenGlyphs = ChineseGlyphs::Simplified;

const QString TraditionalSans = QStringLiteral("微軟正黑體");
const QString TraditionalSerif = QStringLiteral("新細明體");
const QString NotoSansTraditional = QStringLiteral("Noto Sans CJK TC");
const QString NotoSerifTraditional = QStringLiteral("Noto Serif CJK TC");

// Windows names its faces in the language of the system: 微軟正黑體 on a Traditional one,
// Microsoft JhengHei elsewhere. Where neither is there, Noto's Traditional faces, else the
// WenQuanYi faces, which hold the Traditional characters too.
void registerTraditionalFallbacks()
{
    // Runs once per process, and only when Traditional glyphs are chosen.
    static const bool registered = [] {
        const QStringList wenQuanYi { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("文泉驿微米黑"),
            QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("文泉驿正黑") };
        const QStringList windowsSans { TraditionalSans, QStringLiteral("Microsoft JhengHei") };
        const QStringList windowsSerif { TraditionalSerif, QStringLiteral("PMingLiU") };
        // Each Windows face falls back first to its English name, then to Noto TC, then to the
        // WenQuanYi faces.
        QFont::insertSubstitutions(
            TraditionalSans, QStringList { QStringLiteral("Microsoft JhengHei"), NotoSansTraditional } + wenQuanYi);
        QFont::insertSubstitutions(
            TraditionalSerif, QStringList { QStringLiteral("PMingLiU"), NotoSerifTraditional } + wenQuanYi);
        // The Noto faces fall back the other way, so defaultChineseFace still finds a face on
        // Windows.
        QFont::insertSubstitutions(NotoSansTraditional, windowsSans + wenQuanYi);
        QFont::insertSubstitutions(NotoSerifTraditional, windowsSerif + wenQuanYi);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

void setChineseGlyphs(ChineseGlyphs glyphs)
{
    chosenGlyphs = glyphs;
    if (glyphs == ChineseGlyphs::Traditional)
        registerTraditionalFallbacks();
}

ChineseGlyphs chineseGlyphs()
{
    return chosenGlyphs;
}

QString defaultChineseFace()
{
    // installClassicLook uses this as the application font.
    return chosenGlyphs == ChineseGlyphs::Traditional ? NotoSansTraditional : QStringLiteral("Noto Sans CJK SC");
}

QString chineseFace(const QString &formFace)
{
    // Simplified glyphs keep every form face unchanged.
    if (chosenGlyphs == ChineseGlyphs::Simplified)
        return formFace;
    // Under Traditional glyphs, for example, a form naming 宋体 gets 新細明體 and Noto Sans CJK SC gets
    // Noto Sans CJK TC.
    const std::pair<QStringView, const QString &> traditionalOf[] = {
        { u"微软雅黑", TraditionalSans },
        { u"宋体", TraditionalSerif },
        { u"Noto Sans CJK SC", NotoSansTraditional },
        { u"Noto Serif CJK SC", NotoSerifTraditional },
    };
    for (const auto &[simplified, traditional] : traditionalOf) {
        if (formFace == simplified)
            return traditional;
    }
    // Any face not in the table, such as a Latin one, stays as it is.
    return formFace;
}

void useChineseFaceOfForm(QWidget *control)
{
    // Only a font set on the control itself, as a form does, is changed; inherited fonts follow
    // the application font.
    if (!control->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = control->font();
    const QString face = chineseFace(font.family());
    // An unchanged face skips setFont, so the control's font is not marked as changed again.
    if (face == font.family())
        return;
    font.setFamily(face);
    control->setFont(font);
}
