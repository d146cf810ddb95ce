// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/classicstyle.h"

#include "ui/kit/chinesefaces.h"
#include "ui/kit/focusmarks.h"
#include "ui/kit/fonts.h"
#include "ui/kit/messageicons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <utility>

namespace {

// The caption's text starts this far from the frame's left edge...
constexpr int CaptionLeft = 8;
// ...and the border line stops this far short of it on either side.
constexpr int CaptionGap = 2;

constexpr int DefaultPointSize = 9;

// The top border line runs through the middle of the caption's line.
int borderOffset(const QStyleOptionComplex *option)
{
    return option->fontMetrics.height() / 2;
}

// The etched edge of the classic toolkit: a shadow line with a highlight line just inside
// it at the top and left and just outside it at the bottom and right.
void drawEtchedRect(QPainter *painter, const QRect &r, const QPalette &palette)
{
    painter->setPen(palette.color(QPalette::Light));
    painter->drawLine(r.left() + 1, r.top() + 1, r.right(), r.top() + 1);
    painter->drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom());
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter->drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter->drawLine(r.left(), r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter->drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom() - 1);
}

// Message boxes and other widgets of Qt's own name their labels "qt_..."; they keep Qt's look.
bool isFormLabel(const QLabel *label)
{
    return !label->isWindow() && !label->objectName().startsWith(QLatin1String("qt_"));
}

// The system colours of the classic Windows desktop the forms were drawn on. Every colour
// the forms fix (dark blue, black) was chosen for these backgrounds, so they stay whatever
// theme the desktop has.
QPalette classicPalette()
{
    const QColor face(240, 240, 240);
    const QColor grayText(109, 109, 109);
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        { QPalette::Window, face },
        { QPalette::Button, face },
        { QPalette::Base, Qt::white },
        { QPalette::AlternateBase, QColor(247, 247, 247) },
        { QPalette::WindowText, Qt::black },
        { QPalette::ButtonText, Qt::black },
        { QPalette::Text, Qt::black },
        { QPalette::BrightText, Qt::white },
        { QPalette::Light, Qt::white },
        { QPalette::Midlight, QColor(227, 227, 227) },
        { QPalette::Mid, QColor(160, 160, 160) },
        { QPalette::Dark, QColor(160, 160, 160) },
        { QPalette::Shadow, QColor(105, 105, 105) },
        { QPalette::Highlight, QColor(0, 120, 215) },
        { QPalette::HighlightedText, Qt::white },
        { QPalette::ToolTipBase, QColor(255, 255, 225) },
        { QPalette::ToolTipText, Qt::black },
        { QPalette::PlaceholderText, grayText },
        { QPalette::Link, QColor(0, 0, 128) },
        { QPalette::LinkVisited, QColor(128, 0, 128) },
    };
    for (const auto &[role, colour] : colours)
        palette.setColor(QPalette::All, role, colour);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, grayText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(160, 160, 160));
    return palette;
}

} // namespace

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ClassicStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    useChineseFaceOfForm(widget);
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !isFormLabel(label))
        return;
    label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    label->setAutoFillBackground(true);
}

QRect ClassicStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex *option, SubControl subControl, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QRect &r = option->rect;
    const QFontMetrics &metrics = option->fontMetrics;
    switch (subControl) {
    case SC_GroupBoxFrame:
        return r.adjusted(0, borderOffset(option), 0, 0);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return {};
        const int width = metrics.size(Qt::TextShowMnemonic, box->text).width();
        return QRect(r.left() + CaptionLeft, r.top(), std::min(width, r.width() - 2 * CaptionLeft), metrics.height());
    }
    case SC_GroupBoxContents:
        return r.adjusted(2, box->text.isEmpty() ? borderOffset(option) + 2 : metrics.height(), -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ClassicStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    painter->save();
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        QRegion clip(option->rect);
        if (!caption.isEmpty())
            clip -= caption.adjusted(-CaptionGap, 0, CaptionGap, 0);
        painter->setClipRegion(clip);
        drawEtchedRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), option->palette);
        painter->setClipping(false);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !caption.isEmpty()) {
        proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, option->palette,
            option->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

void ClassicStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        drawFocusRect(option, painter, widget);
        return;
    case PE_FrameLineEdit:
    case PE_PanelLineEdit: {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        const bool focused = (option->state & State_HasFocus) && frame;
        // The panel passes the focus on to its frame, drawn below.
        QStyleOptionFrame plain;
        if (frame) {
            plain = *frame;
            if (element == PE_FrameLineEdit)
                plain.state &= ~State_HasFocus;
        }
        QProxyStyle::drawPrimitive(element, frame ? &plain : option, painter, widget);
        if (!focused || (element == PE_PanelLineEdit && frame->lineWidth > 0))
            return;
        // A box without a frame of its own (a value shown as text) gets the dotted rectangle.
        if (element == PE_PanelLineEdit)
            drawFocusDots(painter, option->rect.adjusted(0, 0, -1, -1), option->palette);
        else
            drawFocusBorder(painter, option->rect, option->palette);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ClassicStyle::drawFocusRect(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QRect rect = option->rect;
    // An option's or check box's dots go round its caption's ink, inside the control.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && !qobject_cast<const QPushButton *>(button) && !button->text().isEmpty()) {
        QStyleOptionButton contents;
        contents.initFrom(button);
        const QRect text = QProxyStyle::subElementRect(SE_RadioButtonContents, &contents, widget);
        rect = focusRectAroundText(
            option->fontMetrics, text, Qt::AlignLeft | Qt::AlignVCenter, button->text(), button->rect());
    }
    drawFocusDots(painter, rect, option->palette);
}

void ClassicStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == CE_PushButton && button) {
        drawPushButton(button, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The classic button: a plain face, a black border round the focused or default button, and
// the dots round the caption of the focused one.
void ClassicStyle::drawPushButton(const QStyleOptionButton *button, QPainter *painter, const QWidget *widget) const
{
    const bool focused = button->state & State_HasFocus;
    const bool marked = focused || (button->features & QStyleOptionButton::DefaultButton);
    QStyleOptionButton plain = *button;
    plain.state &= ~State_HasFocus;
    plain.features &= ~QStyleOptionButton::DefaultButton;
    QProxyStyle::drawControl(CE_PushButtonBevel, &plain, painter, widget);
    QStyleOptionButton label = plain;
    label.rect = subElementRect(SE_PushButtonContents, &plain, widget);
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (marked && (button->state & State_Enabled)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(button->palette.color(QPalette::WindowText));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(button->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
    if (focused) {
        const QRect inside = button->rect.adjusted(3, 3, -4, -4);
        const QRect aroundText = focusRectAroundText(
            button->fontMetrics, label.rect, Qt::AlignCenter, button->text, button->rect.adjusted(2, 2, -3, -3));
        const QRect ink = captionInk(button->fontMetrics, label.rect, Qt::AlignCenter, button->text);
        drawFocusDots(painter, inside.united(aroundText), button->palette, ink);
    }
}

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // An option or check box answers a click anywhere on it, not only on its mark and caption.
    if (element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

int ClassicStyle::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_DialogButtonLayout:
        return QDialogButtonBox::WinLayout;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    switch (icon) {
    case SP_MessageBoxInformation:
        return classicMessageIcon(MessageIconKind::Information);
    case SP_MessageBoxWarning:
        return classicMessageIcon(MessageIconKind::Warning);
    case SP_MessageBoxCritical:
        return classicMessageIcon(MessageIconKind::Critical);
    case SP_MessageBoxQuestion:
        return classicMessageIcon(MessageIconKind::Question);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void installClassicLook()
{
    registerFontFallbacks();
    if (!qobject_cast<ClassicStyle *>(QApplication::style()))
        QApplication::setStyle(new ClassicStyle);
    // Set after the style, which would otherwise bring its own; a palette set by the program
    // also outlasts a theme change of the desktop.
    QApplication::setPalette(classicPalette());
    QFont font(defaultChineseFace());
    font.setPointSize(DefaultPointSize);
    QApplication::setFont(font);
}
