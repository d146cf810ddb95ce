// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/needmessages.h"

#include "planfile/plandocument.h"
#include "resources/texts.h"

// Every text is filled in one pass: a name that holds "%1" stays as it is.

namespace {

// Decimal text of value; every count below is widened to qulonglong to go through here.
QString number(qulonglong value)
{
    return QString::number(value);
}

} // namespace

QString rowLabel(int row, const QString &name)
{
    namespace T = Texts::Planner;
    // A blank or whitespace-only name gives the plain row label; any other name is shown
    // untrimmed.
    if (name.trimmed().isEmpty())
        return T::Row.toString().arg(number(qulonglong(row)));
    return T::NamedRow.toString().arg(number(qulonglong(row)), name);
}

QString pastedLineLabel(int line)
{
    return Texts::Planner::PastedLine.toString().arg(number(qulonglong(line)));
}

QString needProblemMessage(
    arith::NeedProblem problem, const QString &label, const NeedEntry &need, std::optional<arith::Network> base)
{
    namespace T = Texts::Planner;
    using arith::NeedProblem;
    // The most hosts one need may have: the base's usable hosts when there is a base, else the
    // largest need allowed.
    const QString most = number(base ? base->usableHosts() : arith::MaxHostsPerNeed);
    // The hosts are quoted trimmed, as the user would recognise them.
    const QString hosts = need.hosts.trimmed();
    switch (problem) {
    case NeedProblem::NameTooLong:
        return T::NameTooLong.toString().arg(label, number(arith::MaxNeedNameLength));
    case NeedProblem::NameHasControl:
        return T::NameHasControl.toString().arg(label);
    case NeedProblem::NoteTooLong:
        return T::NoteTooLong.toString().arg(label, number(arith::MaxNeedNoteLength));
    case NeedProblem::NoteHasControl:
        return T::NoteHasControl.toString().arg(label);
    case NeedProblem::HostsMissing:
        return T::HostsMissing.toString().arg(label);
    case NeedProblem::HostsNotWholeNumber:
        return T::HostsNotWholeNumber.toString().arg(label, hosts, most);
    case NeedProblem::HostsZero:
        return T::HostsZero.toString().arg(label, most);
    case NeedProblem::HostsTooMany:
        // Without a base, as for pasted lines, the message can only give the overall range.
        if (!base)
            return T::HostsOutOfRange.toString().arg(label, hosts, most);
        return T::HostsTooMany.toString().arg(label, hosts, QString::fromStdString(base->text()), most);
    }
    // Reached only for a problem value not listed above; the message is then empty.
    return {};
}

QString doesNotFitMessage(const arith::PlanDoesNotFit &doesNotFit, const planfile::PlanDocument &plan)
{
    namespace T = Texts::Planner;
    // doesNotFit.row counts from 0 and must index plan.rows; rowLabel counts from 1, hence row +
    // 1.
    const int row = int(doesNotFit.row);
    QString message = T::DoesNotFit.toString().arg(QString::fromStdString(plan.base.text()),
        rowLabel(row + 1, plan.rows[std::size_t(row)].name), number(qulonglong(doesNotFit.block.length())),
        number(doesNotFit.block.addressCount()), number(doesNotFit.neededAddresses), number(plan.base.addressCount()),
        number(doesNotFit.missingAddresses));
    // When a smallest base that would hold the plan is known, its prefix length is added to the
    // message.
    if (doesNotFit.smallestBase)
        message += T::SmallestBase.toString().arg(number(qulonglong(doesNotFit.smallestBase->length())));
    return message;
}
