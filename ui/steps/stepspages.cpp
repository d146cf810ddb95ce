// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steps/stepspages.h"

#include "resources/texts.h"

namespace {

namespace T = Texts::Steps;

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

StepsPage planStepsPage(const arith::SubnetPlan &plan, const arith::SubnetList &list, int subnetIndex)
{
    // The plan's page is titled by its network and requested count; its explanation is the same
    // one subnetStepsPage builds.
    const QString subject
        = T::PlanSubject.toString().arg(fromStd(plan.networkText), QString::number(plan.requestedCount));
    return { T::TitlePlan.toString().arg(subject), arith::explainPlan(plan, list, subnetIndex) };
}

StepsPage subnetStepsPage(const arith::SubnetPlan &plan, const arith::SubnetList &list, int subnetIndex)
{
    // The title numbers subnets from 1, so subnetIndex 0 shows as 1.
    const QString title
        = T::TitleSubnet.toString().arg(QString::number(subnetIndex + 1), fromStd(list.subnet(subnetIndex).text()));
    return { title, arith::explainPlan(plan, list, subnetIndex) };
}

std::optional<StepsPage> refusalStepsPage(
    const arith::OctetTexts &typed, const std::string &count, const arith::PlanOutcome &outcome)
{
    std::optional<arith::Explanation> explanation = arith::explainRefusal(typed, count, outcome);
    if (!explanation)
        return std::nullopt;
    // The title shows the first three octets as typed with ".0" after them, so a typed "10.1.2" is
    // titled 10.1.2.0.
    const std::string typedAddress = typed.first + '.' + typed.second + '.' + typed.third + ".0";
    return StepsPage { T::TitleRefused.toString().arg(fromStd(typedAddress)), std::move(*explanation) };
}

std::optional<StepsPage> hostBlockStepsPage(const arith::Network &base, std::uint64_t hosts, bool pointToPointLinks,
    const arith::Network &block, const QString &needName)
{
    std::optional<arith::Explanation> explanation = arith::explainHostBlock(base, hosts, pointToPointLinks, block);
    // When explainHostBlock gives nothing, no page is made.
    if (!explanation)
        return std::nullopt;
    const QString hostCount = QString::number(hosts);
    const QString network = fromStd(block.text());
    // An empty name gives the subject without one; otherwise the name comes first.
    const QString subject = needName.isEmpty() ? T::HostBlockSubject.toString().arg(hostCount, network)
                                               : T::NamedHostBlockSubject.toString().arg(needName, hostCount, network);
    return StepsPage { T::TitleHostBlock.toString().arg(subject), std::move(*explanation) };
}
