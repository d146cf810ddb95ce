// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's texts checked as a plan: the base network as typed, the option and the needs.
// Either the plan, with every value valid, or what is wrong and where.

#include "planfile/plandocument.h"
#include "ui/planner/needsmodel.h"

#include <QString>

#include <optional>
#include <vector>

struct PlanCheck {
    std::optional<planfile::PlanDocument> plan;
    // Why there is no plan.
    QString message;
    // The base is at fault (the focus goes there).
    bool baseAtFault = false;
    // The row at fault, from 0; -1 for none.
    int row = -1;
    // The base had host bits set: the network that holds it, offered in message as a question.
    std::optional<arith::Network> offeredBase;
};

PlanCheck checkPlan(const QString &baseText, bool pointToPointLinks, const std::vector<NeedEntry> &needs);
