// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plan by hosts as it is kept: the base network, the option for point-to-point links and
// the needs with their names and notes. Only a plan whose every value is valid is a
// document: the window checks its table before it makes one, and a file is read into one
// only when all of it is valid.

#include "arith/hostplan.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace planfile {

struct NeedRow {
    QString name;
    std::uint64_t hosts = 1;
    QString note;

    friend bool operator==(const NeedRow &a, const NeedRow &b)
    {
        return a.name == b.name && a.hosts == b.hosts && a.note == b.note;
    }
};

struct PlanDocument {
    arith::Network base;
    bool pointToPointLinks = false;
    std::vector<NeedRow> rows;

    arith::HostPlanOptions options() const { return { pointToPointLinks }; }
    // Each row's hosts, in row order, as the allocation takes them.
    std::vector<std::uint64_t> hosts() const;

    friend bool operator==(const PlanDocument &a, const PlanDocument &b)
    {
        return a.base == b.base && a.pointToPointLinks == b.pointToPointLinks && a.rows == b.rows;
    }
};

} // namespace planfile
