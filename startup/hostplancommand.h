// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// qingshu --vlsm [--p2p31] NETWORK NEED...: the plan by hosts for scripts, without a window.
// The allocation goes to standard output as CSV (report::renderHostPlanForScripts); a plan
// that does not fit is said on standard error with exit code 1; a network or a need that is
// not one is said with the usage, exit code 2.

#include "startup/commandline.h"

#include <QByteArrayList>

namespace Startup {

inline constexpr int ExitDoesNotFit = 1;

// The answer to the arguments after the options: the network (as "a.b.c.d/len", "a.b.c.d
// MASK", or the address and the mask as two arguments) and the needs, each HOSTS or
// NAME=HOSTS (split at the last =).
EarlyExit answerHostPlan(const QByteArrayList &arguments, bool pointToPointLinks);

} // namespace Startup
