// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' update check for a test that waits for its end: what starts a check (a call,
// a click on 检查更新) runs inside startedBy, then the event loop runs until the check has
// ended and shown what it found.

#include "ui/about/updatechecker.h"

#include <QSignalSpy>

#include <functional>

namespace checkerwaits {

// False when no check ended within a minute: far longer than any check's bound.
inline bool finishes(UpdateChecker &checker, const std::function<void()> &startedBy)
{
    QSignalSpy finished(&checker, &UpdateChecker::finished);
    startedBy();
    return !finished.isEmpty() || finished.wait(60000);
}

inline bool check(UpdateChecker &checker, CheckMode mode, QWidget *messageParent = nullptr)
{
    return finishes(checker, [&] { checker.checkForUpdate(mode, messageParent); });
}

} // namespace checkerwaits
