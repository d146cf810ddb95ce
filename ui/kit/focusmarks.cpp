// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/focusmarks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QStyle>

#include <algorithm>

void drawFocusDots(QPainter *painter, const QRect &rect, const QPalette &palette, const QRect &keepClear)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    const QColor dot = palette.color(QPalette::WindowText);
    // Dots one pixel apart all the way round, counted from the top left corner.
    int step = 0;
    const auto dotAt = [&](int x, int y) {
        if (step++ % 2 == 0 && !keepClear.contains(x, y))
            painter->fillRect(x, y, 1, 1, dot);
    };
    for (int x = rect.left(); x < rect.right(); ++x)
        dotAt(x, rect.top());
    for (int y = rect.top(); y < rect.bottom(); ++y)
        dotAt(rect.right(), y);
    for (int x = rect.right(); x > rect.left(); --x)
        dotAt(x, rect.bottom());
    for (int y = rect.bottom(); y > rect.top(); --y)
        dotAt(rect.left(), y);
    painter->restore();
}

void drawFocusBorder(QPainter *painter, const QRect &rect, const QPalette &palette, int width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = palette.color(QPalette::WindowText);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() + 1 - width, rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter->fillRect(QRect(rect.right() + 1 - width, rect.top(), width, rect.height()), colour);
    painter->restore();
}

namespace {

// The line a caption takes inside area with alignment: its advance and the font's height.
QRect captionLine(const QFontMetrics &metrics, const QRect &area, int alignment, const QString &shown)
{
    return QStyle::alignedRect(
        Qt::LeftToRight, Qt::Alignment(alignment), QSize(metrics.horizontalAdvance(shown), metrics.height()), area);
}

QString withoutMnemonic(const QString &text)
{
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    return shown;
}

} // namespace

QRect captionInk(const QFontMetrics &metrics, const QRect &area, int alignment, const QString &text)
{
    const QString shown = withoutMnemonic(text);
    const QRect line = captionLine(metrics, area, alignment, shown);
    return metrics.tightBoundingRect(shown).translated(line.left(), line.top() + metrics.ascent());
}

QRect focusRectAroundText(
    const QFontMetrics &metrics, const QRect &area, int alignment, const QString &text, const QRect &bounds)
{
    const QRect line = captionLine(metrics, area, alignment, withoutMnemonic(text));
    QRect ink = captionInk(metrics, area, alignment, text);
    // An underline, where the font has one, is part of the text.
    ink.setBottom(std::max(ink.bottom(), line.top() + metrics.ascent() + metrics.underlinePos() + metrics.lineWidth()));
    // The ink lies within the line's advance; a pixel of air, then the dots.
    return ink.united(QRect(line.left(), ink.top(), line.width(), ink.height())).adjusted(-2, -2, 2, 2) & bounds;
}
