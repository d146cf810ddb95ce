// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the planner says about a need that cannot be planned, naming its row (or the line of
// pasted text it came from).

#include "arith/hostplan.h"
#include "ui/planner/needsmodel.h"

#include <QString>

#include <optional>

// "第3行", or "第3行（销售部）" when the row has a name; row counts from 1.
QString rowLabel(int row, const QString &name);
// "粘贴内容的第3行".
QString pastedLineLabel(int line);

// The message for problem of need, named by label. base is the network the needs go into,
// which bounds the hosts; none for pasted lines, which only the largest need bounds.
QString needProblemMessage(
    arith::NeedProblem problem, const QString &label, const NeedEntry &need, std::optional<arith::Network> base);

namespace planfile {
struct PlanDocument;
}

// Why plan does not fit its base, naming the first row left without room.
QString doesNotFitMessage(const arith::PlanDoesNotFit &doesNotFit, const planfile::PlanDocument &plan);
