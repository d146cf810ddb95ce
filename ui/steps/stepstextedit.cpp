// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steps/stepstextedit.h"

#include "ui/kit/focusmarks.h"

#include <QEvent>
#include <QPainter>

StepsTextEdit::StepsTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

bool StepsTextEdit::event(QEvent *event)
{
    const bool handled = QTextEdit::event(event);
    // The frame is painted with the box itself, the text in its viewport; the mark goes on the frame.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        drawFocusBorder(&painter, rect(), palette());
    }
    return handled;
}
