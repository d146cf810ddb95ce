// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While an InputPause lives, the program's windows take no input from the user: keys,
// shortcuts, mouse clicks and moves, wheel turns, touches and tablet strokes are passed over,
// as a modal message box passes over input to the windows it blocks. Everything else goes
// on: the windows repaint, move, come and go, and a close box still closes its window.

#include <QObject>

class InputPause : public QObject {
public:
    explicit InputPause(QObject *parent = nullptr);
    ~InputPause() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
