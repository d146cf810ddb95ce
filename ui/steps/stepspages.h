// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What 计算过程 shows, with its title: the classful plan (its subnet at the list's caret),
// one subnet of it, a refused input, or one block of the plan by hosts.

#include "arith/plansteps.h"

#include <QString>

#include <cstdint>
#include <optional>

struct StepsPage {
    QString title;
    arith::Explanation explanation;
};

// The plan that the main window shows, list its list (made from the plan, listed or not),
// subnetIndex the subnet whose addresses it works out (from 0).
StepsPage planStepsPage(const arith::SubnetPlan &plan, const arith::SubnetList &list, int subnetIndex);
// The same, titled by that subnet (0 <= subnetIndex < list.count()): the page 子网详情 opens.
StepsPage subnetStepsPage(const arith::SubnetPlan &plan, const arith::SubnetList &list, int subnetIndex);
// Why the input was refused, where the reason is arithmetic; none for any other refusal.
std::optional<StepsPage> refusalStepsPage(
    const arith::OctetTexts &typed, const std::string &count, const arith::PlanOutcome &outcome);
// The block the plan by hosts gave a need of hosts in base; needName names the need in the
// title when it is not empty. None when block is not that need's block in base.
std::optional<StepsPage> hostBlockStepsPage(const arith::Network &base, std::uint64_t hosts, bool pointToPointLinks,
    const arith::Network &block, const QString &needName = {});
