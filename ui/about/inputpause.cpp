// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/inputpause.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// What the user does to a window, as the window system delivers it.
bool isUserInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
        return event.spontaneous();
    // A key is first offered as a shortcut, and an input method hands over what it composed
    // from keys; these come from the user only, spontaneous or not.
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

InputPause::InputPause(QObject *parent)
    : QObject(parent)
{
    // Installed last, it is asked before every other filter of the application.
    QCoreApplication::instance()->installEventFilter(this);
}

InputPause::~InputPause()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputPause::eventFilter(QObject *watched, QEvent *event)
{
    if (!isUserInput(*event))
        return QObject::eventFilter(watched, event);
    // An accepted override tells the shortcut map that the key is no shortcut now; the key
    // itself is then passed over as every other input.
    event->accept();
    return true;
}
