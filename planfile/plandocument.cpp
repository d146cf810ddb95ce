// SPDX-License-Identifier: GPL-3.0-or-later
#include "planfile/plandocument.h"

namespace planfile {

std::vector<std::uint64_t> PlanDocument::hosts() const
{
    std::vector<std::uint64_t> hosts;
    // Reserved to the row count, since each row gives exactly one entry.
    hosts.reserve(rows.size());
    for (const NeedRow &row : rows)
        hosts.push_back(row.hosts);
    return hosts;
}

} // namespace planfile
