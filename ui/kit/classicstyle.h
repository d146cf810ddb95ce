// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look of the classic Windows toolkit that the forms were drawn for, on any desktop:
// a frame's caption sits inside its etched top border line, which runs half the caption's
// height below the frame's top, and the frame shows the button face of its window rather
// than a shade of its own; a label puts its text at the top of its box and paints its own
// background, so a text too long for it never shows through the label placed over its end.
// Everything else is drawn as Qt's Fusion style draws it, the same on every desktop.

#include <QProxyStyle>

class ClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    ClassicStyle();

    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
        const QWidget *widget = nullptr) const override;
};

// Makes the classic look the application's: the style above, the classic light colours
// (window face, white boxes, black text, blue highlight, pale yellow tooltips) whatever the
// desktop's theme, and the Simplified Chinese
// face of the CJK fonts at 9 points as the default font, whatever the locale, so Chinese
// text never falls back to the Japanese forms of the same characters; the Traditional faces
// instead, for the forms as well, under Traditional glyphs (ui/kit/chinesefaces.h). Call it once the
// application object exists, before the first window is made; safe to call more than once.
void installClassicLook();
