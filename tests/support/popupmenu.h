// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A context menu acted on as a user does while it is open. A menu opened by a click or a key
// runs its own event loop, so the test's code after the opening call runs only once the menu
// has closed: the action runs from a timer inside that loop instead.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Opens a menu with `open` and runs `act` on it once it is up, looking every 10 ms, `attempts`
// times at most. A menu that pops up without a loop of its own is acted on after `open`
// returns. True when a menu appeared and was acted on.
inline bool actOnPopupMenu(
    const std::function<void()> &open, const std::function<void(QMenu *)> &act, int attempts = 200)
{
    bool acted = false;
    QTimer timer;
    int tries = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            timer.stop();
            acted = true;
            act(menu);
        } else if (++tries > attempts) {
            timer.stop();
        }
    });
    timer.start(10);
    open();
    timer.stop();
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && !acted) {
        acted = true;
        act(menu);
    }
    return acted;
}

// Shift+F10 on `target`, as the keyboard opens its context menu, and `act` on that menu.
inline bool withShiftF10Menu(QWidget *target, const std::function<void(QMenu *)> &act, int attempts = 200)
{
    return actOnPopupMenu(
        [target] {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        },
        act, attempts);
}
