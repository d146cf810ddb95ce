// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/keyboardmenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool isShiftF10(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

class ShiftF10Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isShiftF10(static_cast<const QKeyEvent &>(*event)))
            return QObject::eventFilter(watched, event);
        QWidget *target = QApplication::focusWidget();
        // Only once, at the control that has the focus; an open menu handles its keys itself.
        if (watched != target || !target->isEnabled() || QApplication::activePopupWidget())
            return QObject::eventFilter(watched, event);
        // Where the Menu key puts it: at the caret of a text box, in the middle of others.
        const QRect caret = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at
            = caret.isValid() && target->rect().contains(caret.center()) ? caret.center() : target->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at), Qt::NoModifier);
        QApplication::sendEvent(target, &menu);
        return true;
    }
};

} // namespace

void installShiftF10ContextMenus()
{
    static ShiftF10Filter *const filter = [] {
        auto *made = new ShiftF10Filter(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    Q_UNUSED(filter);
}
