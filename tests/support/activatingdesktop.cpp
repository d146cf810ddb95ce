// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/activatingdesktop.h"

#include <QTest>
#include <QWidget>

bool ActivatingDesktop::showMessage(QWidget *, const MessageRequest &request)
{
    messages.append(request);
    // Parentless, so that waiting for it to be active waits for the window to lose it.
    QWidget box;
    box.show();
    box.activateWindow();
    if (!QTest::qWaitForWindowActive(&box))
        QTest::qFail("the message box did not become active", __FILE__, __LINE__);
    box.close();
    return false;
}
