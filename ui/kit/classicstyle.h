// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look of the classic Windows toolkit that the forms were drawn for, on any desktop:
// a frame's caption sits inside its etched top border line, which runs half the caption's
// height below the frame's top, and the frame shows the button face of its window rather
// than a shade of its own; a label puts its text at the top of its box and paints its own
// background, so a text too long for it never shows through the label placed over its end.
// The focused control shows it as the classic toolkit does, so that it stands out from what is
// around it: a dotted rectangle around a button's or an option's caption and a heavier
// border on the focused (or default) button; a text box gets a dark border. Option and check
// boxes take a click anywhere on them. Message boxes keep the classic order of their buttons
// (是 before 否), carry no icons on them and draw their own icon sharp at every scale.
// Everything else is drawn as Qt's Fusion style draws it, the same on every desktop.

#include <QProxyStyle>

class QStyleOptionButton;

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
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    void drawPushButton(const QStyleOptionButton *button, QPainter *painter, const QWidget *widget) const;
    void drawFocusRect(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};

// Makes the classic look the application's: the style above, the classic light colours
// (window face, white boxes, black text, blue highlight, pale yellow tooltips) whatever the
// desktop's theme, and the Simplified Chinese
// face of the CJK fonts at 9 points as the default font, whatever the locale, so Chinese
// text never falls back to the Japanese forms of the same characters. Call it once the
// application object exists, before the first window is made; safe to call more than once.
void installClassicLook();
