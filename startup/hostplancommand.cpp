// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/hostplancommand.h"

#include "arith/hostplan.h"
#include "platform/platform.h"
#include "report/hostplanfiles.h"
#include "resources/texts.h"

#include <QString>

#include <string_view>

namespace Startup {

namespace {

namespace T = Texts::CommandLine;

// A view over the array's bytes without a copy; it stays valid only while that QByteArray lives
// unchanged.
std::string_view bytesOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray forTerminal(QStringView text)
{
    return platform::toTerminalCodePage(text);
}

// A line naming what was wrong, the argument as given, and the usage.
EarlyExit malformed(const QString &what, const QByteArray &argument = {})
{
    // Exit code 2 with standard output empty. The argument defaults to empty, so reasons such as
    // VlsmNothing print without one.
    return { ExitUsage, {}, forTerminal(what) + argument + '\n' + forTerminal(T::Usage.toString()) };
}

QString number(qulonglong value)
{
    return QString::number(value);
}

EarlyExit doesNotFit(const arith::PlanDoesNotFit &failure, const arith::Network &base, const QByteArray &need)
{
    // failure.row is zero-based and is shown one-based. The need is quoted as the user typed it,
    // decoded from the local 8-bit encoding.
    QString line = T::VlsmDoesNotFit.toString().arg(QString::fromStdString(base.text()), number(failure.row + 1),
        QString::fromLocal8Bit(need), number(qulonglong(failure.block.length())), number(failure.neededAddresses),
        number(base.addressCount()), number(failure.missingAddresses));
    // The smallest base that would fit is added only when the planner found one.
    if (failure.smallestBase)
        line += T::VlsmSmallestBase.toString().arg(number(qulonglong(failure.smallestBase->length())));
    return { ExitDoesNotFit, {}, forTerminal(line + u'\n') };
}

} // namespace

EarlyExit answerHostPlan(const QByteArrayList &arguments, bool pointToPointLinks)
{
    // A network and at least one need are required; fewer arguments are refused before anything is
    // parsed.
    if (arguments.size() < 2)
        return malformed(T::VlsmNothing.toString());
    QByteArray networkText = arguments[0];
    qsizetype next = 1;
    // An address and its mask given as two arguments.
    if (networkText.indexOf('/') < 0 && networkText.indexOf(' ') < 0 && networkText.indexOf('\t') < 0
        && arith::Ipv4Address::parse(bytesOf(arguments[1]))) {
        networkText += ' ' + arguments[1];
        next = 2;
    }
    const arith::ParsedNetwork parsed = arith::parseNetwork(bytesOf(networkText));
    // Checked before parsed.network: a network with host bits set is refused, with the network
    // those bits leave once cleared shown beside the text as given.
    if (parsed.withHostBitsCleared) {
        const QString network = QString::fromStdString(parsed.withHostBitsCleared->text());
        return malformed(T::VlsmHostBits.toString().arg(network), networkText);
    }
    if (!parsed.network)
        return malformed(T::VlsmBadNetwork.toString(), networkText);
    const QByteArrayList needs = arguments.mid(next);
    // This can still be empty when the mask came from the second argument and nothing follows it.
    if (needs.isEmpty())
        return malformed(T::VlsmNothing.toString());
    // More than MaxNeeds needs are refused before any of them is read.
    if (std::size_t(needs.size()) > arith::MaxNeeds)
        return malformed(T::VlsmTooMany.toString().arg(number(arith::MaxNeeds)));

    std::vector<QByteArray> names;
    std::vector<std::uint64_t> hosts;
    names.reserve(std::size_t(needs.size()));
    hosts.reserve(std::size_t(needs.size()));
    for (const QByteArray &need : needs) {
        // Split at the last '=': "a=b=5" gives the name "a=b" and the count "5". Without '=',
        // equals is -1, so the name is empty and mid(0) is the whole argument.
        const qsizetype equals = need.lastIndexOf('=');
        const QByteArray name = equals < 0 ? QByteArray() : need.left(equals);
        const QByteArray count = need.mid(equals + 1);
        const arith::NeedReading reading = arith::readNeed(bytesOf(name), bytesOf(count), std::string_view());
        if (reading.problem)
            return malformed(T::VlsmBadNeed.toString(), need);
        names.push_back(name);
        hosts.push_back(reading.hosts);
    }
    // Names and hosts keep the order of the needs, so a failing row indexes back into needs to
    // quote what the user typed.
    const arith::HostPlanOutcome outcome = arith::planByHosts(*parsed.network, hosts, { pointToPointLinks });
    if (outcome.doesNotFit)
        return doesNotFit(*outcome.doesNotFit, *parsed.network, needs[qsizetype(outcome.doesNotFit->row)]);
    return { 0, report::renderHostPlanForScripts(names, *outcome.plan), {} };
}

} // namespace Startup
