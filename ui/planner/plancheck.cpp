// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plancheck.h"

#include "resources/texts.h"
#include "ui/planner/needmessages.h"

namespace {

std::u16string_view utf16(const QString &text)
{
    return std::u16string_view(QStringView(text).utf16(), std::size_t(text.size()));
}

// A check with no plan that puts the focus on the base; row stays -1.
PlanCheck baseFault(QString message, std::optional<arith::Network> offered = std::nullopt)
{
    PlanCheck check;
    check.message = std::move(message);
    check.baseAtFault = true;
    check.offeredBase = offered;
    return check;
}

} // namespace

PlanCheck checkPlan(const QString &baseText, bool pointToPointLinks, const std::vector<NeedEntry> &needs)
{
    namespace T = Texts::Planner;
    const QString typed = baseText.trimmed();
    if (typed.isEmpty())
        return baseFault(T::BaseEmpty.toString());
    const arith::ParsedNetwork parsed = arith::parseNetwork(typed.toStdString());
    // Host bits set are reported ahead of validity, with the cleared network offered as the
    // replacement.
    if (parsed.withHostBitsCleared) {
        return baseFault(
            T::BaseHostBits.toString().arg(typed, QString::fromStdString(parsed.withHostBitsCleared->text())),
            parsed.withHostBitsCleared);
    }
    if (!parsed.network)
        return baseFault(T::BaseInvalid.toString().arg(typed));
    // No needs and too many needs fault neither the base nor a row, so row is -1.
    if (needs.empty())
        return { std::nullopt, T::NoNeeds.toString(), false, -1, std::nullopt };
    if (needs.size() > arith::MaxNeeds)
        return { std::nullopt, T::TooManyRows.toString().arg(QString::number(arith::MaxNeeds)), false, -1,
            std::nullopt };

    planfile::PlanDocument plan;
    plan.base = *parsed.network;
    plan.pointToPointLinks = pointToPointLinks;
    plan.rows.reserve(needs.size());
    // The base's usable hosts bound every row's hosts.
    const std::uint64_t mostHosts = plan.base.usableHosts();
    for (std::size_t row = 0; row < needs.size(); ++row) {
        const NeedEntry &need = needs[row];
        const arith::NeedReading reading
            = arith::readNeed(utf16(need.name), utf16(need.hosts), utf16(need.note), mostHosts);
        // The first faulty row stops the check; PlanCheck keeps its index from 0, the message
        // labels it from 1.
        if (reading.problem) {
            const QString label = rowLabel(int(row) + 1, need.name);
            return { std::nullopt, needProblemMessage(*reading.problem, label, need, plan.base), false, int(row),
                std::nullopt };
        }
        // Hosts are kept as the number read; name and note are kept as typed.
        plan.rows.push_back({ need.name, reading.hosts, need.note });
    }
    // Success leaves message empty.
    return { std::move(plan), {}, false, -1, std::nullopt };
}
