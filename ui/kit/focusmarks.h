// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a control shows that it has the focus in the classic look, drawn so that it stands out
// from whatever lies around it: a dotted rectangle in the text colour around a caption (a
// button's, an option's, a link's), a heavier border on the focused or default button, and a
// border two pixels wide in the text colour around a text box or the subnet list.

#include <QRect>

class QFontMetrics;
class QPainter;
class QPalette;
class QString;

// A dotted rectangle along rect's edges: every other pixel in the text colour.
void drawFocusDots(QPainter *painter, const QRect &rect, const QPalette &palette);

// A solid border width pixels wide along the inside of rect in the text colour.
void drawFocusBorder(QPainter *painter, const QRect &rect, const QPalette &palette, int width = 2);

// Where the dotted rectangle goes around a caption drawn inside area with alignment: a pixel
// clear of its ink on every side, but never outside bounds.
QRect focusRectAroundText(
    const QFontMetrics &metrics, const QRect &area, int alignment, const QString &text, const QRect &bounds);
