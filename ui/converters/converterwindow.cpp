// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/converters/converterwindow.h"

#include "resources/texts.h"
#include "ui/kit/boundedtext.h"
#include "ui/kit/desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace ConverterWindow {

void setInputEnabled(QLineEdit *box, bool enabled)
{
    box->setEnabled(enabled);
    // The colour is taken from the application palette, not the box's own. Only the Base role of a
    // copy of the box's palette is replaced, so the box's other colours stay.
    const QColor background = QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    box->setPalette(palette);
}

ActivationTracker::ActivationTracker(QWidget *window)
    : m_window(window)
{
    // Every change of the application's focus window, in any window, reaches noteActiveWindow.
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &m_watch, [this](QWindow *active) { noteActiveWindow(active); });
}

bool ActivationTracker::isNewVisit(const QEvent *event)
{
    // Other events leave the flag alone. The flag is read and reset in one step, so only the first
    // activation after leaving for another of the program's windows counts.
    if (event->type() != QEvent::WindowActivate)
        return false;
    const bool visit = m_leftForOwnWindow;
    m_leftForOwnWindow = false;
    return visit;
}

void ActivationTracker::noteActiveWindow(QWindow *active)
{
    // No active window: another application has the activation.
    if (active && !m_inMessage && !isOwnWindow(active))
        m_leftForOwnWindow = true;
}

// The window itself, or a menu, tooltip or box of its own (their transient parent leads to
// it). Some desktops hand the activation to a menu while it is open.
bool ActivationTracker::isOwnWindow(const QWindow *active) const
{
    // Any popup or tooltip counts as this window's own, whichever window opened it.
    if (active->type() == Qt::Popup || active->type() == Qt::ToolTip)
        return true;
    // The walk follows transient parents to the top, so a box opened from a box of this window
    // counts too.
    for (const QWindow *window = active; window; window = window->transientParent()) {
        if (window == m_window->windowHandle())
            return true;
    }
    return false;
}

} // namespace ConverterWindow

// The tracker only keeps the pointer. The window handle is looked up on each focus change.
ConverterBase::ConverterBase(QWidget *parent)
    : QWidget(parent)
    , m_activation(this)
{
}

bool ConverterBase::event(QEvent *event)
{
    // Every event passes through the tracker. On a visit the first row is selected before the base
    // class handles the activation.
    if (m_activation.isNewVisit(event))
        selectFirstRow();
    return QWidget::event(event);
}

void ConverterBase::boundTexts(const QList<QLineEdit *> &boxes, Desktop &desktop, const QString &title)
{
    // One message serves every box: Texts::Input::TooLong with the bound filled in.
    const QString message = Texts::Input::TooLong.toString().arg(BoundedText::ConverterLength);
    for (QLineEdit *box : boxes) {
        // Both callbacks capture desktop by reference, so the desktop must outlive the window. The
        // second callback reports Texts::Input::OutOfMemory.
        BoundedText::bound(
            box, BoundedText::ConverterLength,
            [this, &desktop, title, message] {
                showOwnMessage([&] { desktop.inform(this, MessageIcon::Exclamation, title, message); });
            },
            [this, &desktop, title] {
                showOwnMessage([&] {
                    desktop.inform(this, MessageIcon::Exclamation, title, Texts::Input::OutOfMemory.toString());
                });
            });
    }
}

void ConverterBase::closeEvent(QCloseEvent *event)
{
    // The close is always accepted.
    event->accept();
    emit closed();
}
