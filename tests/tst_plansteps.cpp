// SPDX-License-Identifier: GPL-3.0-or-later
// The steps and bits that explain a plan, a refusal and a block of the plan by hosts, against
// values worked by hand; and, for every class and every number of subnet bits, the rules that
// tie the steps' numbers to each other and to the plan's own networks.

#include "arith/plansteps.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <variant>

using namespace arith;

namespace {

// Converts the library's std::string results to QString so they can be passed to QString::arg
// alongside the other parts of a summary line.
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Writes 64-bit counts as decimal text, so they can go into the multi-argument QString::arg
// overload, which takes strings only.
QString number(std::uint64_t value)
{
    return QString::number(value);
}

// One line per step, its numbers in a short form the expected values below are written in.
QString summary(const Step &step)
{
    // std::visit needs an overload callable for every alternative of Step, so adding a step kind
    // to the variant stops this test from compiling until it gets a line here. Each overload
    // writes one step in the short form that the expected lists below are written in.
    struct Visitor {
        QString operator()(const ClassStep &s) const
        {
            // Expected form, for example "class C 192-223 110 value 192 typed 192 /24": the class
            // letter, its first-octet range, its leading bits, the octet's value and the octet as
            // typed. The typed text keeps leading zeros, so "010" shows as value 10 typed 010. The
            // leading bits are taken by pointer and length rather than as a terminated string.
            QString line = QStringLiteral("class %1 %2-%3 %4 value %5 typed %6")
                               .arg(QChar::fromLatin1(s.range.letter))
                               .arg(int(s.range.first))
                               .arg(int(s.range.last))
                               .arg(QString::fromLatin1(s.range.leadingBits.data(), int(s.range.leadingBits.size())))
                               .arg(int(s.firstOctet))
                               .arg(text(s.typedFirstOctet));
            // The prefix is appended only when the step carries one. The class D and E rows expect
            // no "/n", while the A, B and C rows end in /8, /16 or /24.
            if (s.classPrefix)
                line += QStringLiteral(" /%1").arg(s.classPrefix->length());
            return line;
        }
        QString operator()(const ClassNetworkStep &s) const
        {
            return QStringLiteral("network %1 %2 typed %3 host part '%4'")
                .arg(QLatin1String(classLetter(s.addressClass)), text(s.classNetwork.text()), text(s.typedNetwork),
                    text(s.typedHostOctets));
        }
        QString operator()(const SubnetBitsStep &s) const
        {
            // The number of subnet bits n is the least one with 2^(n-1) < N <= 2^n. For example, N
            // 1000 gives n 10 because 512 < 1000 <= 1024. With n 0 the lower bound shows as 0 ("0
            // < N <= 1"). The multi-argument arg fills %3, %4 and %5 in order, and %5 is "
            // refused" only when the step was not granted.
            return QStringLiteral("N %1 n %2 (%3 < N <= %4)%5")
                .arg(number(s.requested))
                .arg(s.subnetBits)
                .arg(number(s.below), number(s.subnetCount), s.granted ? QString() : QStringLiteral(" refused"));
        }
        QString operator()(const MaskStep &s) const
        {
            // The class prefix plus the subnet bits gives the subnet prefix, followed by its
            // dotted mask. For example, /24 + 2 = /26, whose mask is 255.255.255.192.
            return QStringLiteral("/%1 + %2 = /%3 %4")
                .arg(s.classPrefix.length())
                .arg(s.subnetBits)
                .arg(s.subnetPrefix.length())
                .arg(text(s.subnetPrefix.mask().text()));
        }
        QString operator()(const HostsStep &s) const
        {
            // The host bits are h = 32 minus the subnet prefix. Addresses are 2^h and hosts are
            // 2^h - 2. For /26 that gives h 6, 64 addresses and 62 hosts.
            return QStringLiteral("h 32 - %1 = %2 addresses %3 hosts %4")
                .arg(s.subnetPrefix.length())
                .arg(s.hostBits)
                .arg(number(s.addressCount), number(s.usableHosts));
        }
        QString operator()(const SubnetAddressStep &s) const
        {
            return QStringLiteral("k %1: %2 + (k-1) x 2^%3 = + %4 = %5 field %6 of %7 bits")
                .arg(s.number)
                .arg(text(s.base.address().text()))
                .arg(s.hostBits)
                .arg(number(s.offset), text(s.subnet.text()), number(s.subnetField))
                .arg(s.subnetBits);
        }
        QString operator()(const BroadcastStep &s) const
        {
            return QStringLiteral("broadcast %1 - 1 = %2%3")
                .arg(s.next ? text(s.next->text()) : QStringLiteral("none"), text(s.broadcast.text()),
                    s.nextIsSubnet ? QStringLiteral(" (next subnet)") : QString());
        }
        QString operator()(const UsableHostsStep &s) const
        {
            return QStringLiteral("usable %1-%2").arg(text(s.first.text()), text(s.last.text()));
        }
        QString operator()(const ExcludedEndsAside &s) const
        {
            // Gives the count under the rule that leaves out the first and last subnet, where n
            // bits give 2^n - 2 subnets. For N 4 with n 2 that is 2, so 3 bits are needed, giving
            // 6. "largest" is the class host bits minus 2: 22, 14 or 6. The rows expect " fits"
            // when n already gives enough, as for N 1000 (1022 >= 1000). They expect " impossible"
            // when the needed bits exceed the largest, as for N 64 in class C (7 > 6).
            return QStringLiteral("aside n %1 gives %2, N %3 needs %4 giving %5, largest %6%7%8")
                .arg(s.subnetBits)
                .arg(number(s.usableSubnets), number(s.requested))
                .arg(s.neededBits)
                .arg(number(s.neededUsableSubnets))
                .arg(s.largestSubnetBits)
                .arg(s.fits() ? QStringLiteral(" fits") : QString(),
                    s.possible() ? QString() : QStringLiteral(" impossible"));
        }
        QString operator()(const OctetTooLargeStep &s) const
        {
            // The octet is numbered from 1 and its text is shown exactly as typed, so "0300" keeps
            // its leading zero.
            return QStringLiteral("octet %1 '%2' above 255").arg(s.octet).arg(text(s.typed));
        }
        QString operator()(const ClassNotDividedStep &s) const
        {
            // Only the class letter is shown; the rows use this for classes D and E.
            return QStringLiteral("class %1 not divided").arg(QChar::fromLatin1(s.letter));
        }
        QString operator()(const TooManySubnetsStep &s) const
        {
            // The requested count is carried as digit text, not as a number, so a count longer
            // than any integer type still prints. Its leading zeros are dropped: "0012345..."
            // shows as "12345...". The most subnet bits are the class host bits minus 2, and the
            // largest count is 2 to that power. For class C, 8 - 2 = 6 bits give 64 subnets.
            return QStringLiteral("too many: %1 has %2 host bits, at most %3 subnet bits, %4 subnets; N %5")
                .arg(QLatin1String(classLetter(s.addressClass)))
                .arg(s.classHostBits)
                .arg(s.largestSubnetBits)
                .arg(number(s.largestCount), text(s.requestedDigits));
        }
        QString operator()(const HostBitsStep &s) const
        {
            // A point-to-point block is shown without the bounds: 2 hosts fit in h 1, a /31 whose
            // two addresses are both usable.
            if (s.pointToPoint)
                return QStringLiteral("hosts %1 point-to-point h %2 usable %3")
                    .arg(number(s.hosts))
                    .arg(s.hostBits)
                    .arg(number(s.usable));
            // The host bits h are the least with 2^(h-1) - 2 < hosts <= 2^h - 2. For example, 120
            // hosts fall in 62 < 120 <= 126, so h is 7. One or two hosts give "0 < hosts <= 2, h
            // 2".
            return QStringLiteral("hosts %1: %2 < hosts <= %3, h %4")
                .arg(number(s.hosts), number(s.smallerUsable), number(s.usable))
                .arg(s.hostBits);
        }
        QString operator()(const BlockPrefixStep &s) const
        {
            // The block prefix is 32 minus the host bits, with its mask. For example, h 6 gives
            // /26, 255.255.255.192.
            return QStringLiteral("32 - %1 = /%2 %3")
                .arg(s.hostBits)
                .arg(s.prefix.length())
                .arg(text(s.prefix.mask().text()));
        }
        QString operator()(const BlockPlaceStep &s) const
        {
            return QStringLiteral("%1 at %2 + %3, block %4")
                .arg(text(s.block.text()), text(s.base.text()), number(s.offset), number(s.blockNumber));
        }
    };
    // The visitor is default-constructed for each call; it holds no state.
    return std::visit(Visitor {}, step);
}

// Lines follow the order of the explanation's steps, so comparing the whole list also checks that
// order.
QStringList summaries(const Explanation &explanation)
{
    QStringList lines;
    for (const Step &step : explanation.steps)
        lines << summary(step);
    return lines;
}

// The fallback after the switch covers a value outside the three enumerators. It also keeps the
// function from running off its end without a return.
QChar roleMark(BitRole role)
{
    switch (role) {
    case BitRole::Network:
        return u'N';
    case BitRole::Subnet:
        return u'S';
    case BitRole::Host:
        return u'H';
    }
    return u'?';
}

// A row as its bits and, below them, a mark per bit.
QString bitLines(const BitRow &row)
{
    // A '.' goes before every octet boundary, so the marks line up under the dotted binary text
    // that bitsText prints. Index 0 is the leftmost mark, matching the leftmost bit of that text.
    QString marks;
    for (int bit = 0; bit < AddressBits; ++bit) {
        if (bit > 0 && bit % OctetBits == 0)
            marks += u'.';
        marks += roleMark(row.roles[std::size_t(bit)]);
    }
    // The expected form is the 35-character binary text, one space, then 35 characters of N, S and
    // H marks.
    return text(bitsText(row.address)) + u' ' + marks;
}

// Rows come out in the explanation's order, which planBits and hostBlockBits also check.
QStringList bitLines(const Explanation &explanation)
{
    QStringList lines;
    for (const BitRow &row : explanation.bits)
        lines << bitLines(row);
    return lines;
}

// explainPlan needs both the plan and the list of its subnets, so the test builds them from the
// same typed octets.
struct Planned {
    SubnetPlan plan;
    SubnetList list;
};

// The count goes in as text, so its leading zeros and its digits reach the planner exactly as in
// the rows. qFatal aborts the whole test run, not just the current row, when a row meant to give a
// plan is refused.
Planned plan(const QByteArray &first, const QByteArray &second, const QByteArray &third, const QByteArray &count)
{
    const PlanOutcome outcome
        = planSubnets({ first.toStdString(), second.toStdString(), third.toStdString(), count.toStdString() });
    if (!outcome.plan)
        qFatal("no plan for %s.%s.%s, %s", first.constData(), second.constData(), third.constData(), count.constData());
    // The list is built with the plan's own class and subnet bits, so its subnets and the plan's
    // steps describe the same division.
    return { *outcome.plan,
        SubnetList({ first.toStdString(), second.toStdString(), third.toStdString() }, outcome.plan->addressClass,
            outcome.plan->subnetBits) };
}

} // namespace

// Each private slot ending in _data fills rows for the slot of the same name, which QTest runs
// once per row. refusalBits and hostBlockBits take no rows.
class TestPlanSteps : public QObject {
    Q_OBJECT
private slots:
    void planSteps_data();
    void planSteps();
    void planBits_data();
    void planBits();
    void everyPlanAgreesWithItsList_data();
    void everyPlanAgreesWithItsList();
    void refusals_data();
    void refusals();
    void refusalBits();
    void hostBlocks_data();
    void hostBlocks();
    void hostBlockBits();
};

// The subnet column is the 1-based k that shows in the SubnetAddressStep line; planSteps turns it
// into an index.
void TestPlanSteps::planSteps_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("subnet");
    QTest::addColumn<QStringList>("steps");

    // Trace: N 4 gives n 2, and /24 + 2 = /26, so h is 6 and each subnet has 64 addresses. The
    // third subnet is at offset 2 x 64 = 128. The next subnet starts at .192, so the broadcast is
    // .191.
    QTest::newRow("class C, 4 subnets, the third")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("4") << 3
        << QStringList { "class C 192-223 110 value 192 typed 192 /24",
               "network C 192.168.1.0/24 typed 192.168.1.0 host part ''", "N 4 n 2 (2 < N <= 4)",
               "/24 + 2 = /26 255.255.255.192", "h 32 - 26 = 6 addresses 64 hosts 62",
               "k 3: 192.168.1.0 + (k-1) x 2^6 = + 128 = 192.168.1.128/26 field 2 of 2 bits",
               "broadcast 192.168.1.192 - 1 = 192.168.1.191 (next subnet)", "usable 192.168.1.129-192.168.1.190",
               "aside n 2 gives 2, N 4 needs 3 giving 6, largest 6" };
    QTest::newRow("class B, 3 subnets, the last")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("3") << 4
        << QStringList { "class B 128-191 10 value 172 typed 172 /16",
               "network B 172.16.0.0/16 typed 172.16.0.0 host part ''", "N 3 n 2 (2 < N <= 4)",
               "/16 + 2 = /18 255.255.192.0", "h 32 - 18 = 14 addresses 16384 hosts 16382",
               "k 4: 172.16.0.0 + (k-1) x 2^14 = + 49152 = 172.16.192.0/18 field 3 of 2 bits",
               "broadcast 172.17.0.0 - 1 = 172.16.255.255", "usable 172.16.192.1-172.16.255.254",
               "aside n 2 gives 2, N 3 needs 3 giving 6, largest 14" };
    // 999 x 16384 = 16367616 = 249 x 65536 + 192 x 256, which is 10.249.192.0. Under the other
    // rule, 10 bits give 1022 >= 1000, hence " fits".
    QTest::newRow("class A, 1000 subnets, the 1000th")
        << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("1000") << 1000
        << QStringList { "class A 0-127 0 value 10 typed 10 /8", "network A 10.0.0.0/8 typed 10.0.0.0 host part ''",
               "N 1000 n 10 (512 < N <= 1024)", "/8 + 10 = /18 255.255.192.0",
               "h 32 - 18 = 14 addresses 16384 hosts 16382",
               "k 1000: 10.0.0.0 + (k-1) x 2^14 = + 16367616 = 10.249.192.0/18 field 999 of 10 bits",
               "broadcast 10.250.0.0 - 1 = 10.249.255.255 (next subnet)", "usable 10.249.192.1-10.249.255.254",
               "aside n 10 gives 1022, N 1000 needs 10 giving 1022, largest 22 fits" };
    // One subnet needs no subnet bits, so the prefix stays /8 and the only subnet is the class
    // network itself, with a field of 0 bits.
    QTest::newRow("class A, 1 subnet") << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("1") << 1
                                       << QStringList { "class A 0-127 0 value 10 typed 10 /8",
                                              "network A 10.0.0.0/8 typed 10.0.0.0 host part ''",
                                              "N 1 n 0 (0 < N <= 1)", "/8 + 0 = /8 255.0.0.0",
                                              "h 32 - 8 = 24 addresses 16777216 hosts 16777214",
                                              "k 1: 10.0.0.0 + (k-1) x 2^24 = + 0 = 10.0.0.0/8 field 0 of 0 bits",
                                              "broadcast 11.0.0.0 - 1 = 10.255.255.255",
                                              "usable 10.0.0.1-10.255.255.254",
                                              "aside n 0 gives 0, N 1 needs 0 giving 0, largest 22 fits" };
    // The class C counterpart of the row above: the subnet is the whole /24, with 254 hosts.
    QTest::newRow("class C, 1 subnet") << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("1")
                                       << 1
                                       << QStringList { "class C 192-223 110 value 192 typed 192 /24",
                                              "network C 192.168.1.0/24 typed 192.168.1.0 host part ''",
                                              "N 1 n 0 (0 < N <= 1)", "/24 + 0 = /24 255.255.255.0",
                                              "h 32 - 24 = 8 addresses 256 hosts 254",
                                              "k 1: 192.168.1.0 + (k-1) x 2^8 = + 0 = 192.168.1.0/24 field 0 of 0 bits",
                                              "broadcast 192.168.2.0 - 1 = 192.168.1.255",
                                              "usable 192.168.1.1-192.168.1.254",
                                              "aside n 0 gives 0, N 1 needs 0 giving 0, largest 6 fits" };
    // 64 subnets use all 6 bits that class C allows, leaving a /30 with 2 hosts. The other rule
    // would need 7 bits, more than 6, hence " impossible".
    QTest::newRow("class C, 64 subnets, the largest count, the last")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("64") << 64
        << QStringList { "class C 192-223 110 value 192 typed 192 /24",
               "network C 192.168.1.0/24 typed 192.168.1.0 host part ''", "N 64 n 6 (32 < N <= 64)",
               "/24 + 6 = /30 255.255.255.252", "h 32 - 30 = 2 addresses 4 hosts 2",
               "k 64: 192.168.1.0 + (k-1) x 2^2 = + 252 = 192.168.1.252/30 field 63 of 6 bits",
               "broadcast 192.168.2.0 - 1 = 192.168.1.255", "usable 192.168.1.253-192.168.1.254",
               "aside n 6 gives 62, N 64 needs 7 giving 126, largest 6 impossible" };
    // 16384 is 2^14, the most for class B. The last block is at 16383 x 4 = 65532, which is
    // 172.16.255.252.
    QTest::newRow("class B, 16384 subnets, the largest count, the last")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("16384") << 16384
        << QStringList { "class B 128-191 10 value 172 typed 172 /16",
               "network B 172.16.0.0/16 typed 172.16.0.0 host part ''", "N 16384 n 14 (8192 < N <= 16384)",
               "/16 + 14 = /30 255.255.255.252", "h 32 - 30 = 2 addresses 4 hosts 2",
               "k 16384: 172.16.0.0 + (k-1) x 2^2 = + 65532 = 172.16.255.252/30 field 16383 of 14 bits",
               "broadcast 172.17.0.0 - 1 = 172.16.255.255", "usable 172.16.255.253-172.16.255.254",
               "aside n 14 gives 16382, N 16384 needs 15 giving 32766, largest 14 impossible" };
    // 4194304 is 2^22, the most for class A. The last offset is 4194303 x 4 = 16777212, which is
    // 10.255.255.252.
    QTest::newRow("class A, 4194304 subnets, the largest count, the last")
        << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("4194304") << 4194304
        << QStringList { "class A 0-127 0 value 10 typed 10 /8", "network A 10.0.0.0/8 typed 10.0.0.0 host part ''",
               "N 4194304 n 22 (2097152 < N <= 4194304)", "/8 + 22 = /30 255.255.255.252",
               "h 32 - 30 = 2 addresses 4 hosts 2",
               "k 4194304: 10.0.0.0 + (k-1) x 2^2 = + 16777212 = 10.255.255.252/30 field 4194303 of 22 bits",
               "broadcast 11.0.0.0 - 1 = 10.255.255.255", "usable 10.255.255.253-10.255.255.254",
               "aside n 22 gives 4194302, N 4194304 needs 23 giving 8388606, largest 22 impossible" };
    // The typed 5 and 7 lie in class A's host field. They show in the host part but leave the
    // class network at 10.0.0.0.
    QTest::newRow("class A typed with leading zeros and host octets, the second of 4")
        << QByteArray("010") << QByteArray("5") << QByteArray("7") << QByteArray("4") << 2
        << QStringList { "class A 0-127 0 value 10 typed 010 /8",
               "network A 10.0.0.0/8 typed 010.5.7.0 host part '5.7'", "N 4 n 2 (2 < N <= 4)",
               "/8 + 2 = /10 255.192.0.0", "h 32 - 10 = 22 addresses 4194304 hosts 4194302",
               "k 2: 10.0.0.0 + (k-1) x 2^22 = + 4194304 = 10.64.0.0/10 field 1 of 2 bits",
               "broadcast 10.128.0.0 - 1 = 10.127.255.255 (next subnet)", "usable 10.64.0.1-10.127.255.254",
               "aside n 2 gives 2, N 4 needs 3 giving 6, largest 22" };
    // 5 rounds up to 2^3 = 8 subnets, so asking for the eighth, past N, is still a subnet of the
    // plan. The typed 001 is kept in the typed network text.
    QTest::newRow("class C typed 001, 5 subnets, the eighth")
        << QByteArray("192") << QByteArray("168") << QByteArray("001") << QByteArray("5") << 8
        << QStringList { "class C 192-223 110 value 192 typed 192 /24",
               "network C 192.168.1.0/24 typed 192.168.001.0 host part ''", "N 5 n 3 (4 < N <= 8)",
               "/24 + 3 = /27 255.255.255.224", "h 32 - 27 = 5 addresses 32 hosts 30",
               "k 8: 192.168.1.0 + (k-1) x 2^5 = + 224 = 192.168.1.224/27 field 7 of 3 bits",
               "broadcast 192.168.2.0 - 1 = 192.168.1.255", "usable 192.168.1.225-192.168.1.254",
               "aside n 3 gives 6, N 5 needs 3 giving 6, largest 6 fits" };
    // The typed 9 is host part in class B, so subnets count from 172.16.0.0. With n 1 the other
    // rule gives 2^1 - 2 = 0.
    QTest::newRow("class B with a typed third octet, 2 subnets, the second")
        << QByteArray("172") << QByteArray("16") << QByteArray("9") << QByteArray("2") << 2
        << QStringList { "class B 128-191 10 value 172 typed 172 /16",
               "network B 172.16.0.0/16 typed 172.16.9.0 host part '9'", "N 2 n 1 (1 < N <= 2)",
               "/16 + 1 = /17 255.255.128.0", "h 32 - 17 = 15 addresses 32768 hosts 32766",
               "k 2: 172.16.0.0 + (k-1) x 2^15 = + 32768 = 172.16.128.0/17 field 1 of 1 bits",
               "broadcast 172.17.0.0 - 1 = 172.16.255.255", "usable 172.16.128.1-172.16.255.254",
               "aside n 1 gives 0, N 2 needs 2 giving 2, largest 14" };
    QTest::newRow("the last subnet of the last class C network ends before class D")
        << QByteArray("223") << QByteArray("255") << QByteArray("255") << QByteArray("64") << 64
        << QStringList { "class C 192-223 110 value 223 typed 223 /24",
               "network C 223.255.255.0/24 typed 223.255.255.0 host part ''", "N 64 n 6 (32 < N <= 64)",
               "/24 + 6 = /30 255.255.255.252", "h 32 - 30 = 2 addresses 4 hosts 2",
               "k 64: 223.255.255.0 + (k-1) x 2^2 = + 252 = 223.255.255.252/30 field 63 of 6 bits",
               "broadcast 224.0.0.0 - 1 = 223.255.255.255", "usable 223.255.255.253-223.255.255.254",
               "aside n 6 gives 62, N 64 needs 7 giving 126, largest 6 impossible" };
    QTest::newRow("first octet 0 is class A, 2 subnets")
        << QByteArray("0") << QByteArray("0") << QByteArray("0") << QByteArray("2") << 1
        << QStringList { "class A 0-127 0 value 0 typed 0 /8", "network A 0.0.0.0/8 typed 0.0.0.0 host part ''",
               "N 2 n 1 (1 < N <= 2)", "/8 + 1 = /9 255.128.0.0", "h 32 - 9 = 23 addresses 8388608 hosts 8388606",
               "k 1: 0.0.0.0 + (k-1) x 2^23 = + 0 = 0.0.0.0/9 field 0 of 1 bits",
               "broadcast 0.128.0.0 - 1 = 0.127.255.255 (next subnet)", "usable 0.0.0.1-0.127.255.254",
               "aside n 1 gives 0, N 2 needs 2 giving 2, largest 22" };
}

// Rows give the subnet as a 1-based k, while explainPlan takes a 0-based index, hence the minus
// one.
void TestPlanSteps::planSteps()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(QByteArray, count);
    QFETCH(int, subnet);
    const Planned planned = plan(first, second, third, count);
    QTEST(summaries(explainPlan(planned.plan, planned.list, subnet - 1)), "steps");
}

// Each bits list has six rows: network, mask, subnet network, broadcast, first usable and last
// usable address.
void TestPlanSteps::planBits_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("subnet");
    QTest::addColumn<QStringList>("bits");

    // Network, mask, the subnet's network, broadcast, first and last usable address.
    QTest::newRow("class C, 4 subnets, the third")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("4") << 3
        << QStringList { "11000000.10101000.00000001.00000000 NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH",
               "11111111.11111111.11111111.11000000 NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH",
               "11000000.10101000.00000001.10000000 NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH",
               "11000000.10101000.00000001.10111111 NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH",
               "11000000.10101000.00000001.10000001 NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH",
               "11000000.10101000.00000001.10111110 NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH" };
    // 1000 subnets take 10 bits after the 8 of class A, so the marks are 8 N, 10 S and 14 H. The
    // subnet field 1111100111 is 999.
    QTest::newRow("class A typed 010, 1000 subnets, the 1000th")
        << QByteArray("010") << QByteArray("0") << QByteArray("0") << QByteArray("1000") << 1000
        << QStringList { "00001010.00000000.00000000.00000000 NNNNNNNN.SSSSSSSS.SSHHHHHH.HHHHHHHH",
               "11111111.11111111.11000000.00000000 NNNNNNNN.SSSSSSSS.SSHHHHHH.HHHHHHHH",
               "00001010.11111001.11000000.00000000 NNNNNNNN.SSSSSSSS.SSHHHHHH.HHHHHHHH",
               "00001010.11111001.11111111.11111111 NNNNNNNN.SSSSSSSS.SSHHHHHH.HHHHHHHH",
               "00001010.11111001.11000000.00000001 NNNNNNNN.SSSSSSSS.SSHHHHHH.HHHHHHHH",
               "00001010.11111001.11111111.11111110 NNNNNNNN.SSSSSSSS.SSHHHHHH.HHHHHHHH" };
    // With no subnet bits the marks have no S: the 16 bits after the class prefix are all host.
    QTest::newRow("class B, 1 subnet: no subnet bits")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("1") << 1
        << QStringList { "10101100.00010000.00000000.00000000 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH",
               "11111111.11111111.00000000.00000000 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH",
               "10101100.00010000.00000000.00000000 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH",
               "10101100.00010000.11111111.11111111 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH",
               "10101100.00010000.00000000.00000001 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH",
               "10101100.00010000.11111111.11111110 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH" };
}

// Bits are checked both as text and by row kind, so two rows with the same bits but swapped kinds
// would still fail.
void TestPlanSteps::planBits()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(QByteArray, count);
    QFETCH(int, subnet);
    const Planned planned = plan(first, second, third, count);
    const Explanation explanation = explainPlan(planned.plan, planned.list, subnet - 1);
    QTEST(bitLines(explanation), "bits");
    // Exactly six rows are required, so the loop below never reads past the kinds array.
    QCOMPARE(explanation.bits.size(), std::size_t(6));
    const BitRowKind kinds[] = { BitRowKind::ClassNetwork, BitRowKind::Mask, BitRowKind::SubnetNetwork,
        BitRowKind::Broadcast, BitRowKind::FirstHost, BitRowKind::LastHost };
    for (std::size_t row = 0; row < explanation.bits.size(); ++row)
        QCOMPARE(explanation.bits[row].kind, kinds[row]);
}

// One row per class and per number of subnet bits n.
void TestPlanSteps::everyPlanAgreesWithItsList_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("subnetBits");
    for (const char *first : { "10", "172", "192" }) {
        // Class bits are chosen from the first octet: 10 is class A with 8 bits, 172 is class B
        // with 16, and 192 is class C with 24.
        const int classBits = first == QByteArray("10") ? 8 : first == QByteArray("172") ? 16 : 24;
        // n runs up to 30 minus the class bits, so the subnet prefix is never longer than /30.
        // That gives 23, 15 and 7 rows for A, B and C.
        for (int bits = 0; bits <= 30 - classBits; ++bits)
            QTest::addRow("%s, %d subnet bits", first, bits) << QByteArray(first) << bits;
    }
}

// For each n, the counts 2^(n-1) + 1 and 2^n, and the first, second, middle and last subnet.
void TestPlanSteps::everyPlanAgreesWithItsList()
{
    QFETCH(QByteArray, first);
    QFETCH(int, subnetBits);
    // most is 2^n. n is at most 22, so the shift stays well inside 64 bits.
    const std::uint64_t most = std::uint64_t(1) << subnetBits;
    // 2^(n-1) + 1 and 2^n are the smallest and largest counts that need exactly n bits. For n 0
    // both are 1, so that plan is checked twice.
    for (const std::uint64_t count : { most / 2 + 1, most }) {
        const Planned planned = plan(first, "20", "30", QByteArray::number(qulonglong(count)));
        QCOMPARE(planned.plan.subnetBits, subnetBits);
        // For small n these indexes repeat or go past the last subnet. With n 1 they are 0, 1, 1,
        // 1; with n 0, index 1 is skipped below.
        for (const std::int32_t index : { 0, 1, std::int32_t(most / 2), std::int32_t(most - 1) }) {
            if (std::uint64_t(index) >= most)
                continue;
            const Explanation explanation = explainPlan(planned.plan, planned.list, index);
            const Network subnet = planned.list.subnet(index);
            // The steps are read by position: subnet bits at 2, mask at 3, hosts at 4, address at
            // 5, broadcast at 6, usable at 7, aside at 8. std::get throws std::bad_variant_access
            // if a step of another kind sits at that position.
            const auto &bitsStep = std::get<SubnetBitsStep>(explanation.steps[2]);
            // The count must fall within (2^(n-1), 2^n], and that upper bound must equal the
            // plan's own subnet count.
            QVERIFY(bitsStep.below < count && count <= bitsStep.subnetCount);
            QCOMPARE(bitsStep.subnetCount, std::uint64_t(planned.plan.subnetCount()));
            const auto &mask = std::get<MaskStep>(explanation.steps[3]);
            QCOMPARE(mask.subnetPrefix.mask().text(), planned.plan.maskText());
            const auto &hosts = std::get<HostsStep>(explanation.steps[4]);
            // Two addresses of each subnet are not usable: the network address and the broadcast.
            QCOMPARE(hosts.usableHosts, hosts.addressCount - 2);
            QCOMPARE(hosts.usableHosts, std::uint64_t(planned.plan.hostsPerSubnet()));
            const auto &address = std::get<SubnetAddressStep>(explanation.steps[5]);
            // The 0-based index is k-1, so the offset is (k-1) times the block size.
            QCOMPARE(address.offset, std::uint64_t(index) * hosts.addressCount);
            // The sum is taken in 64 bits and must land exactly on the list's subnet address.
            QCOMPARE(address.base.address().value() + address.offset, std::uint64_t(subnet.address().value()));
            QCOMPARE(address.subnetField, std::uint32_t(index));
            QCOMPARE(address.subnet, subnet);
            const auto &broadcast = std::get<BroadcastStep>(explanation.steps[6]);
            // None of these bases ends at the top of the address space, so a next address always
            // exists here.
            QVERIFY(broadcast.next);
            QCOMPARE(std::uint64_t(broadcast.next->value()), subnet.address().value() + hosts.addressCount);
            QCOMPARE(broadcast.broadcast.value() + 1, broadcast.next->value());
            // Only the last index, 2^n - 1, has a next address outside the plan.
            QCOMPARE(broadcast.nextIsSubnet, std::uint64_t(index) + 1 < most);
            const auto &usable = std::get<UsableHostsStep>(explanation.steps[7]);
            QCOMPARE(usable.first.value(), subnet.address().value() + 1);
            QCOMPARE(usable.last.value(), broadcast.broadcast.value() - 1);
            const auto &aside = std::get<ExcludedEndsAside>(explanation.steps[8]);
            // For a count of 1 the aside rows show "needs 0 giving 0", so the bounds below are
            // checked only for larger counts.
            if (count > 1) {
                QVERIFY(aside.neededUsableSubnets >= count);
                // The needed bits must be the least that give enough: either 2, or one bit fewer
                // gives fewer than the count.
                QVERIFY(aside.neededBits == 2 || (std::uint64_t(1) << (aside.neededBits - 1)) - 2 < count);
            }
            // The network, subnet and host bits of the division must split all 32 address bits
            // between them.
            QCOMPARE(
                explanation.division.networkBits + explanation.division.subnetBits + explanation.division.hostBits(),
                32);
            QCOMPARE(explanation.division.hostBits(), hosts.hostBits);
            // The subnet field of the subnet's network is its index.
            QCOMPARE((subnet.address().value() >> hosts.hostBits) & std::uint32_t(most - 1), std::uint32_t(index));
        }
    }
}

// "explained" is false where explainRefusal is expected to return nothing: empty boxes, text that
// is not digits, and a count of 00.
void TestPlanSteps::refusals_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<bool>("explained");
    QTest::addColumn<QStringList>("steps");

    // Class D and E rows expect a class step without a prefix, followed by a step saying the class
    // is not divided.
    QTest::newRow("class D") << QByteArray("224") << QByteArray("1") << QByteArray("1") << QByteArray("4") << true
                             << QStringList { "class D 224-239 1110 value 224 typed 224", "class D not divided" };
    QTest::newRow("class D, its last first octet")
        << QByteArray("239") << QByteArray("1") << QByteArray("1") << QByteArray("4") << true
        << QStringList { "class D 224-239 1110 value 239 typed 239", "class D not divided" };
    QTest::newRow("class E typed with a leading zero")
        << QByteArray("0240") << QByteArray("1") << QByteArray("1") << QByteArray("4") << true
        << QStringList { "class E 240-255 1111 value 240 typed 0240", "class E not divided" };
    // An octet above 255 is the only step expected. No class step comes before it, even when the
    // bad octet is the second or third.
    QTest::newRow("first octet 256") << QByteArray("256") << QByteArray("1") << QByteArray("1") << QByteArray("4")
                                     << true << QStringList { "octet 1 '256' above 255" };
    QTest::newRow("second octet 300") << QByteArray("1") << QByteArray("300") << QByteArray("1") << QByteArray("4")
                                      << true << QStringList { "octet 2 '300' above 255" };
    QTest::newRow("third octet 0300") << QByteArray("192") << QByteArray("168") << QByteArray("0300") << QByteArray("4")
                                      << true << QStringList { "octet 3 '0300' above 255" };
    // 65 needs 7 bits, and that step is shown as refused. Class C has 8 host bits and leaves 2 of
    // them for hosts, so at most 6 bits give 64 subnets.
    QTest::newRow("class C, 65 subnets")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("65") << true
        << QStringList { "class C 192-223 110 value 192 typed 192 /24",
               "network C 192.168.1.0/24 typed 192.168.1.0 host part ''", "N 65 n 7 (64 < N <= 128) refused",
               "too many: C has 8 host bits, at most 6 subnet bits, 64 subnets; N 65" };
    QTest::newRow("class B, 16385 subnets")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("16385") << true
        << QStringList { "class B 128-191 10 value 172 typed 172 /16",
               "network B 172.16.0.0/16 typed 172.16.0.0 host part ''", "N 16385 n 15 (16384 < N <= 32768) refused",
               "too many: B has 16 host bits, at most 14 subnet bits, 16384 subnets; N 16385" };
    QTest::newRow("class A typed 010, 4194305 subnets")
        << QByteArray("010") << QByteArray("1") << QByteArray("0") << QByteArray("04194305") << true
        << QStringList { "class A 0-127 0 value 10 typed 010 /8",
               "network A 10.0.0.0/8 typed 010.1.0.0 host part '1.0'",
               "N 4194305 n 23 (4194304 < N <= 8388608) refused",
               "too many: A has 24 host bits, at most 22 subnet bits, 4194304 subnets; N 4194305" };
    // A count of this many digits has no subnet-bits step; only the too-many step is expected,
    // with the digits copied over.
    QTest::newRow("a count of more digits than any number")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("00123456789012345678901234567890")
        << true
        << QStringList { "class C 192-223 110 value 192 typed 192 /24",
               "network C 192.168.1.0/24 typed 192.168.1.0 host part ''",
               "too many: C has 8 host bits, at most 6 subnet bits, 64 subnets; N 123456789012345678901234567890" };
    QTest::newRow("an empty octet box is no arithmetic")
        << QByteArray("") << QByteArray("1") << QByteArray("1") << QByteArray("4") << false << QStringList();
    QTest::newRow("an empty count box is no arithmetic")
        << QByteArray("192") << QByteArray("1") << QByteArray("1") << QByteArray("") << false << QStringList();
    QTest::newRow("pasted text in an octet is no arithmetic")
        << QByteArray("1a") << QByteArray("1") << QByteArray("1") << QByteArray("4") << false << QStringList();
    QTest::newRow("pasted text in the third octet is no arithmetic")
        << QByteArray("1") << QByteArray("1") << QByteArray("x") << QByteArray("4") << false << QStringList();
    QTest::newRow("a count of 00 is no arithmetic")
        << QByteArray("192") << QByteArray("1") << QByteArray("1") << QByteArray("00") << false << QStringList();
}

// Every row must be a rejection from planSubnets. explainRefusal is then given the same typed
// texts and count as the planner saw.
void TestPlanSteps::refusals()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(QByteArray, count);
    QFETCH(bool, explained);
    const OctetTexts typed { first.toStdString(), second.toStdString(), third.toStdString() };
    const PlanOutcome outcome = planSubnets({ typed.first, typed.second, typed.third, count.toStdString() });
    QVERIFY(outcome.rejection);
    const std::optional<Explanation> explanation = explainRefusal(typed, count.toStdString(), outcome);
    QCOMPARE(explanation.has_value(), explained);
    // Steps are compared only when an explanation exists, since rows with "explained" false carry
    // an empty list.
    if (explanation)
        QTEST(summaries(*explanation), "steps");
}

// A count the class cannot hold shows the class network and its own mask; the others no bits.
void TestPlanSteps::refusalBits()
{
    // 20000 is more than class B's 16384. Only the class network and class mask rows are expected,
    // with no S marks, and the typed 9 does not show in the bits.
    const OctetTexts typed { "172", "16", "9" };
    const PlanOutcome outcome = planSubnets({ typed.first, typed.second, typed.third, "20000" });
    const std::optional<Explanation> tooMany = explainRefusal(typed, "20000", outcome);
    QVERIFY(tooMany);
    QCOMPARE(bitLines(*tooMany),
        (QStringList { "10101100.00010000.00000000.00000000 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH",
            "11111111.11111111.00000000.00000000 NNNNNNNN.NNNNNNNN.HHHHHHHH.HHHHHHHH" }));

    // A class D refusal gives an explanation with steps but an empty bits list.
    const OctetTexts classD { "230", "1", "1" };
    const std::optional<Explanation> d
        = explainRefusal(classD, "4", planSubnets({ classD.first, classD.second, classD.third, "4" }));
    QVERIFY(d);
    QVERIFY(d->bits.empty());
    // An outcome that is a plan is no refusal.
    const OctetTexts accepted { "192", "168", "1" };
    // explainRefusal returns nothing when the outcome holds a plan.
    QVERIFY(!explainRefusal(accepted, "4", planSubnets({ "192", "168", "1", "4" })));
}

// An empty steps list means explainHostBlock is expected to return nothing for that base, host
// count and block.
void TestPlanSteps::hostBlocks_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<qulonglong>("hosts");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("steps");

    // 120 hosts need h 7, which is /25. The block starts at offset 0, so it is block 1.
    QTest::newRow("120 hosts, the first /25 of a /24")
        << QByteArray("192.168.1.0/24") << 120ULL << false << QByteArray("192.168.1.0/25")
        << QStringList { "hosts 120: 62 < hosts <= 126, h 7", "32 - 7 = /25 255.255.255.128",
               "192.168.1.0/25 at 192.168.1.0/24 + 0, block 1", "broadcast 192.168.1.128 - 1 = 192.168.1.127",
               "usable 192.168.1.1-192.168.1.126" };
    // 50 hosts need h 6, which is /26. 128 / 64 + 1 gives block 3.
    QTest::newRow("50 hosts, the third /26 of a /24")
        << QByteArray("192.168.1.0/24") << 50ULL << false << QByteArray("192.168.1.128/26")
        << QStringList { "hosts 50: 30 < hosts <= 62, h 6", "32 - 6 = /26 255.255.255.192",
               "192.168.1.128/26 at 192.168.1.0/24 + 128, block 3", "broadcast 192.168.1.192 - 1 = 192.168.1.191",
               "usable 192.168.1.129-192.168.1.190" };
    QTest::newRow("1000 hosts, the second /22 of a /16")
        << QByteArray("172.16.0.0/16") << 1000ULL << false << QByteArray("172.16.4.0/22")
        << QStringList { "hosts 1000: 510 < hosts <= 1022, h 10", "32 - 10 = /22 255.255.252.0",
               "172.16.4.0/22 at 172.16.0.0/16 + 1024, block 2", "broadcast 172.16.8.0 - 1 = 172.16.7.255",
               "usable 172.16.4.1-172.16.7.254" };
    // Without point-to-point links, 2 hosts still need a /30. The offset 4 gives block 2.
    QTest::newRow("2 hosts without point-to-point links: a /30")
        << QByteArray("10.0.0.0/8") << 2ULL << false << QByteArray("10.0.0.4/30")
        << QStringList { "hosts 2: 0 < hosts <= 2, h 2", "32 - 2 = /30 255.255.255.252",
               "10.0.0.4/30 at 10.0.0.0/8 + 4, block 2", "broadcast 10.0.0.8 - 1 = 10.0.0.7",
               "usable 10.0.0.5-10.0.0.6" };
    QTest::newRow("1 host without point-to-point links: a /30")
        << QByteArray("10.0.0.0/8") << 1ULL << false << QByteArray("10.0.0.0/30")
        << QStringList { "hosts 1: 0 < hosts <= 2, h 2", "32 - 2 = /30 255.255.255.252",
               "10.0.0.0/30 at 10.0.0.0/8 + 0, block 1", "broadcast 10.0.0.4 - 1 = 10.0.0.3",
               "usable 10.0.0.1-10.0.0.2" };
    // A /31 has no broadcast step, and both of its addresses are usable. The offset 6 gives block
    // 6 / 2 + 1 = 4.
    QTest::newRow("2 hosts on a point-to-point link: a /31 without broadcast")
        << QByteArray("10.0.0.0/8") << 2ULL << true << QByteArray("10.0.0.6/31")
        << QStringList { "hosts 2 point-to-point h 1 usable 2", "32 - 1 = /31 255.255.255.254",
               "10.0.0.6/31 at 10.0.0.0/8 + 6, block 4", "usable 10.0.0.6-10.0.0.7" };
    // The point-to-point setting only changes the case of 2 hosts. 3 hosts take the normal rule, h
    // 3 and /29.
    QTest::newRow("3 hosts with point-to-point links on: a /29")
        << QByteArray("10.0.0.0/8") << 3ULL << true << QByteArray("10.0.0.8/29")
        << QStringList { "hosts 3: 2 < hosts <= 6, h 3", "32 - 3 = /29 255.255.255.248",
               "10.0.0.8/29 at 10.0.0.0/8 + 8, block 2", "broadcast 10.0.0.16 - 1 = 10.0.0.15",
               "usable 10.0.0.9-10.0.0.14" };
    QTest::newRow("the last block of the address space has no next address")
        << QByteArray("255.255.255.0/24") << 2ULL << false << QByteArray("255.255.255.252/30")
        << QStringList { "hosts 2: 0 < hosts <= 2, h 2", "32 - 2 = /30 255.255.255.252",
               "255.255.255.252/30 at 255.255.255.0/24 + 252, block 64", "broadcast none - 1 = 255.255.255.255",
               "usable 255.255.255.253-255.255.255.254" };
    QTest::newRow("a block outside the base")
        << QByteArray("192.168.1.0/24") << 120ULL << false << QByteArray("192.168.2.0/25") << QStringList();
    // A /26 holds 62 hosts, fewer than 120.
    QTest::newRow("a block too small for the hosts")
        << QByteArray("192.168.1.0/24") << 120ULL << false << QByteArray("192.168.1.0/26") << QStringList();
    // 50 hosts fit in a /26, so a /25 is larger than needed and no explanation is expected.
    QTest::newRow("a block larger than the smallest")
        << QByteArray("192.168.1.0/24") << 50ULL << false << QByteArray("192.168.1.0/25") << QStringList();
    // With point-to-point on, 2 hosts take a /31, so a /30 is refused.
    QTest::newRow("a /30 where a point-to-point link takes a /31")
        << QByteArray("10.0.0.0/8") << 2ULL << true << QByteArray("10.0.0.4/30") << QStringList();
    // Without point-to-point, 2 hosts need a /30, so a /31 is refused.
    QTest::newRow("a /31 without point-to-point links")
        << QByteArray("10.0.0.0/8") << 2ULL << false << QByteArray("10.0.0.4/31") << QStringList();
    // A host count of 0 gives no explanation.
    QTest::newRow("no hosts") << QByteArray("10.0.0.0/8") << 0ULL << false << QByteArray("10.0.0.4/30")
                              << QStringList();
}

// Each row must parse as a network before explainHostBlock is called. The explanation must exist
// exactly when the row lists steps.
void TestPlanSteps::hostBlocks()
{
    QFETCH(QByteArray, base);
    QFETCH(qulonglong, hosts);
    QFETCH(bool, pointToPoint);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, steps);
    const std::optional<Network> baseNetwork = parseNetwork(base.toStdString()).network;
    const std::optional<Network> blockNetwork = parseNetwork(block.toStdString()).network;
    QVERIFY(baseNetwork && blockNetwork);
    const std::optional<Explanation> explanation = explainHostBlock(*baseNetwork, hosts, pointToPoint, *blockNetwork);
    QCOMPARE(explanation.has_value(), !steps.isEmpty());
    if (explanation)
        QCOMPARE(summaries(*explanation), steps);
}

// The base's prefix is the network part, the bits up to the block's prefix the subnet part.
void TestPlanSteps::hostBlockBits()
{
    // The /23 base makes 23 bits network. The /26 block makes bits 23-25 subnet and 6 bits host.
    // The block's subnet field is 101, which is 5, and 5 x 64 = 320 = 256 + 64 gives 192.168.1.64.
    const std::optional<Explanation> explanation = explainHostBlock(
        *parseNetwork("192.168.0.0/23").network, 50, false, *parseNetwork("192.168.1.64/26").network);
    QVERIFY(explanation);
    QCOMPARE(bitLines(*explanation),
        (QStringList { "11000000.10101000.00000000.00000000 NNNNNNNN.NNNNNNNN.NNNNNNNS.SSHHHHHH",
            "11111111.11111111.11111111.11000000 NNNNNNNN.NNNNNNNN.NNNNNNNS.SSHHHHHH",
            "11000000.10101000.00000001.01000000 NNNNNNNN.NNNNNNNN.NNNNNNNS.SSHHHHHH",
            "11000000.10101000.00000001.01111111 NNNNNNNN.NNNNNNNN.NNNNNNNS.SSHHHHHH",
            "11000000.10101000.00000001.01000001 NNNNNNNN.NNNNNNNN.NNNNNNNS.SSHHHHHH",
            "11000000.10101000.00000001.01111110 NNNNNNNN.NNNNNNNN.NNNNNNNS.SSHHHHHH" }));
    // A host block's first row is the base network, not a class network.
    QCOMPARE(explanation->bits.front().kind, BitRowKind::BaseNetwork);

    // A /31 has no broadcast row.
    const std::optional<Explanation> link
        = explainHostBlock(*parseNetwork("10.0.0.0/8").network, 2, true, *parseNetwork("10.0.0.6/31").network);
    QVERIFY(link);
    QCOMPARE(link->bits.size(), std::size_t(5));
    for (const BitRow &row : link->bits)
        QVERIFY(row.kind != BitRowKind::Broadcast);
}

// QTEST_APPLESS_MAIN runs every private slot without creating an application object.
QTEST_APPLESS_MAIN(TestPlanSteps)

#include "tst_plansteps.moc"
