// SPDX-License-Identifier: GPL-3.0-or-later
// The plan by hosts: worked cases as a textbook solves them, plans that do not fit, the
// reading of a need's texts, and the invariants of every plan on many generated ones,
// against a slow allocator that searches an address map.

#include "arith/hostplan.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using arith::HostPlanOptions;
using arith::Ipv4Address;
using arith::NeedProblem;
using arith::Network;
using arith::Prefix;

// Registers the vector of host counts and the optional problem as metatypes, so that
// QTest::addColumn and QFETCH can carry them as columns of the data tables below.
Q_DECLARE_METATYPE(std::vector<std::uint64_t>)
Q_DECLARE_METATYPE(std::optional<NeedProblem>)

namespace {

// Turns a table's text into a Network through arith::parseNetwork; any text that does not parse
// stops the whole test program with qFatal, so it is meant only for the literal bases written in
// the tables.
Network network(const char *text)
{
    const arith::ParsedNetwork parsed = arith::parseNetwork(text);
    if (!parsed.network)
        qFatal("not a network: %s", text);
    return *parsed.network;
}

// Joins the blocks' texts with single spaces in the order given; an empty list gives an empty
// string, which is how the tables write that nothing is left unused.
QString blocksText(const std::vector<Network> &blocks)
{
    QStringList texts;
    for (const Network &block : blocks)
        texts.append(QString::fromStdString(block.text()));
    return texts.join(u' ');
}

// "row:network" for each allocation, by address.
QString allocationsText(const arith::HostPlan &plan)
{
    // Keeps the plan's own order of allocations, so comparing this text checks the order as well
    // as the rows and blocks.
    QStringList texts;
    for (const arith::Allocation &allocation : plan.allocations)
        texts.append(QString::number(allocation.row) + u':' + QString::fromStdString(allocation.network.text()));
    return texts.join(u' ');
}

// Views the string's UTF-16 code units without copying; the length is in code units, so a
// character beyond 16 bits counts as two here, and the view is only valid while the QString it
// came from lives.
std::u16string_view utf16(const QString &text)
{
    return std::u16string_view(QStringView(text).utf16(), std::size_t(text.size()));
}

// The number of addresses a block with this prefix spans; the tables' numbers bear it out, a /30
// counting 4 and a /25 counting 128.
std::uint64_t sizeOf(Prefix prefix)
{
    return prefix.addressCount();
}

// The rows in the order a textbook places them: largest block first, ties in row order.
std::vector<std::uint32_t> textbookOrder(const std::vector<std::uint64_t> &hosts, HostPlanOptions options)
{
    // Row indices 0..n-1, to be sorted by the size of each row's block.
    std::vector<std::uint32_t> order(hosts.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts by prefix length ascending, so the largest block comes first; stable_sort keeps equal
    // lengths in row order. Example: hosts {2, 10, 50, 2, 20} give lengths 30, 28, 26, 30, 27 and
    // the order 2, 4, 1, 0, 3, as the worked case expects.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return arith::blockFor(hosts[a], options).length() < arith::blockFor(hosts[b], options).length();
    });
    return order;
}

// A slow allocator for small bases: an address map, searched from the start for the lowest
// aligned free place of each block.
std::vector<arith::Allocation> searchedAllocations(
    Network base, const std::vector<std::uint64_t> &hosts, HostPlanOptions options, bool &fits)
{
    // One flag per address of the base, so its memory grows with the base's size; the generated
    // bases are at most /20, 4096 addresses.
    std::vector<bool> used(std::size_t(base.addressCount()), false);
    std::vector<arith::Allocation> allocations;
    fits = true;
    for (const std::uint32_t row : textbookOrder(hosts, options)) {
        const Prefix block = arith::blockFor(hosts[row], options);
        const std::size_t size = std::size_t(sizeOf(block));
        bool placed = false;
        // Candidate starts step by the block's size, so every place tried is aligned to that size
        // from the base's start; the first free one found is the lowest.
        for (std::size_t start = 0; start + size <= used.size() && !placed; start += size) {
            // A candidate with any address already taken is skipped whole.
            if (std::any_of(used.begin() + std::ptrdiff_t(start), used.begin() + std::ptrdiff_t(start + size),
                    [](bool taken) { return taken; }))
                continue;
            std::fill(used.begin() + std::ptrdiff_t(start), used.begin() + std::ptrdiff_t(start + size), true);
            // The block's address is the base's first address plus the offset, and the aligned
            // start lets Network::make be dereferenced directly.
            const Ipv4Address address(base.address().value() + std::uint32_t(start));
            allocations.push_back({ row, hosts[row], *Network::make(address, block) });
            placed = true;
        }
        // Once one block finds no aligned free place the whole plan fails; the allocations are
        // dropped and fits reports the failure.
        if (!placed) {
            fits = false;
            return {};
        }
    }
    // Sorted by address so the result lines up index by index with planByHosts' allocations in the
    // invariants test.
    std::sort(allocations.begin(), allocations.end(), [](const arith::Allocation &a, const arith::Allocation &b) {
        return a.network.address() < b.network.address();
    });
    return allocations;
}

// The fewest aligned blocks that cover the free addresses of the block at offset with that
// many host bits, found by halving: a wholly free block is one, a wholly used one none.
int fewestFreeBlocks(const std::vector<bool> &used, std::size_t offset, int hostBits)
{
    // Recursion ends at single addresses at the latest, whose count is 0 or 1. Example: four
    // addresses with only the first used split into halves: the used half gives a free /32 and
    // nothing, the free half gives one block, so two in all.
    const std::size_t size = std::size_t(1) << hostBits;
    const auto begin = used.begin() + std::ptrdiff_t(offset);
    const auto taken = std::count(begin, begin + std::ptrdiff_t(size), true);
    if (taken == 0)
        return 1;
    if (std::size_t(taken) == size)
        return 0;
    return fewestFreeBlocks(used, offset, hostBits - 1) + fewestFreeBlocks(used, offset + size / 2, hostBits - 1);
}

// Builds count needs, each clamped to at least 1 and at most largest.
std::vector<std::uint64_t> generatedHosts(QRandomGenerator &random, int count, std::uint64_t largest)
{
    std::vector<std::uint64_t> hosts;
    for (int i = 0; i < count; ++i) {
        // Mostly small needs, now and then one near a power of two or a large one.
        const int kind = random.bounded(10);
        std::uint64_t value = 0;
        if (kind < 6) {
            value = 1 + random.bounded(quint64(60));
        } else if (kind < 9) {
            // A bit count from 1 to 12, so that the value below lands at or next to 2^bits − 2,
            // the hosts a block of that many host bits holds, and needs fall on both sides of a
            // block's boundary.
            const int bits = 1 + random.bounded(12);
            value = (std::uint64_t(1) << bits) - 2 + std::uint64_t(random.bounded(3)) - 1;
        } else {
            value = 1 + random.bounded(quint64(largest / 2 + 1));
        }
        // Clamping keeps every need between 1 and the hosts the base can hold, so no single need
        // exceeds the base by itself.
        hosts.push_back(std::clamp<std::uint64_t>(value, 1, largest));
    }
    return hosts;
}

} // namespace

// Each slot ending in _data fills the rows QTest runs through the slot of the same name.
class TestHostPlan : public QObject {
    Q_OBJECT
private slots:
    void smallestBlock_data();
    void smallestBlock();
    void workedCases_data();
    void workedCases();
    void planThatDoesNotFit_data();
    void planThatDoesNotFit();
    void fewestBlocks_data();
    void fewestBlocks();
    void invariantsOfGeneratedPlans();
    void largestPlanKeepsItsInvariants();
    void readNeed_data();
    void readNeed();
    void readNeedFromCommandLineBytes_data();
    void readNeedFromCommandLineBytes();
};

// A block with n host bits holds 2^n − 2 hosts, so each boundary pair checks both sides: 62 fills
// a /26 while 63 needs a /25. Without point-to-point links the smallest block is a /30.
void TestHostPlan::smallestBlock_data()
{
    QTest::addColumn<qulonglong>("hosts");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<int>("prefix");

    QTest::newRow("one host takes a /30") << 1ull << false << 30;
    QTest::newRow("two hosts take a /30") << 2ull << false << 30;
    QTest::newRow("three hosts take a /29") << 3ull << false << 29;
    QTest::newRow("six hosts fill a /29") << 6ull << false << 29;
    QTest::newRow("seven hosts take a /28") << 7ull << false << 28;
    QTest::newRow("62 hosts fill a /26") << 62ull << false << 26;
    QTest::newRow("63 hosts take a /25") << 63ull << false << 25;
    QTest::newRow("254 hosts fill a /24") << 254ull << false << 24;
    QTest::newRow("255 hosts take a /23") << 255ull << false << 23;
    // 4294967294 is 2^32 − 2, the hosts of the whole address space, the largest need there is.
    QTest::newRow("the most hosts take a /0") << 4294967294ull << false << 0;
    QTest::newRow("one less than a /1 holds takes a /1") << 2147483645ull << false << 1;
    QTest::newRow("what a /1 holds takes a /1") << 2147483646ull << false << 1;
    QTest::newRow("one more than a /1 holds takes a /0") << 2147483647ull << false << 0;
    // With the option, one or two hosts take a /31 with no addresses set aside; three hosts fall
    // back to the ordinary rule.
    QTest::newRow("point-to-point: two hosts take a /31") << 2ull << true << 31;
    QTest::newRow("point-to-point: one host takes a /31") << 1ull << true << 31;
    QTest::newRow("point-to-point: three hosts still take a /29") << 3ull << true << 29;
}

void TestHostPlan::smallestBlock()
{
    QFETCH(qulonglong, hosts);
    QFETCH(bool, pointToPoint);
    QFETCH(int, prefix);
    // The braces build HostPlanOptions from the one flag, which sets pointToPointLinks as the
    // invariants test reads it.
    QCOMPARE(arith::blockFor(hosts, { pointToPoint }).length(), prefix);
}

// The unused column lists the leftover free space as aligned blocks in address order.
void TestHostPlan::workedCases_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<std::vector<std::uint64_t>>("hosts");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<QString>("allocations"); // row:network, by address
    QTest::addColumn<QString>("unused");

    // 50 hosts take a /26 (62 usable), 20 a /27, 10 a /28, each 2 a /30: addresses 0–63, 64–95,
    // 96–111, 112–115 and 116–119; the free 120–255 is covered by a /29 and a /25.
    QTest::newRow("departments and two links in a /24")
        << QByteArray("192.168.10.0/24") << std::vector<std::uint64_t> { 50, 20, 10, 2, 2 } << false
        << "0:192.168.10.0/26 1:192.168.10.64/27 2:192.168.10.96/28 3:192.168.10.112/30 4:192.168.10.116/30"
        << "192.168.10.120/29 192.168.10.128/25";
    // The two links take 112–113 and 114–115 as /31s, so the free space starts at 116 with a /30.
    QTest::newRow("the same with /31 links")
        << QByteArray("192.168.10.0/24") << std::vector<std::uint64_t> { 50, 20, 10, 2, 2 } << true
        << "0:192.168.10.0/26 1:192.168.10.64/27 2:192.168.10.96/28 3:192.168.10.112/31 4:192.168.10.114/31"
        << "192.168.10.116/30 192.168.10.120/29 192.168.10.128/25";
    QTest::newRow("rows in any order are placed largest first")
        << QByteArray("192.168.10.0/24") << std::vector<std::uint64_t> { 2, 10, 50, 2, 20 } << false
        << "2:192.168.10.0/26 4:192.168.10.64/27 1:192.168.10.96/28 0:192.168.10.112/30 3:192.168.10.116/30"
        << "192.168.10.120/29 192.168.10.128/25";
    // 10, 14, 12 and 9 hosts all take a /28 (a /29 holds only 6), so the placing order among them
    // is the rows' order.
    QTest::newRow("ties keep the rows' order")
        << QByteArray("192.168.1.0/24") << std::vector<std::uint64_t> { 10, 14, 12, 9 } << false
        << "0:192.168.1.0/28 1:192.168.1.16/28 2:192.168.1.32/28 3:192.168.1.48/28"
        << "192.168.1.64/26 192.168.1.128/25";
    QTest::newRow("a class B campus")
        << QByteArray("172.16.0.0/16") << std::vector<std::uint64_t> { 1000, 500, 250, 100, 50 } << false
        << "0:172.16.0.0/22 1:172.16.4.0/23 2:172.16.6.0/24 3:172.16.7.0/25 4:172.16.7.128/26"
        << "172.16.7.192/26 172.16.8.0/21 172.16.16.0/20 172.16.32.0/19 172.16.64.0/18 172.16.128.0/17";
    QTest::newRow("a base that is not at a class boundary")
        << QByteArray("10.20.32.0/20") << std::vector<std::uint64_t> { 500, 120, 60, 30 } << false
        << "0:10.20.32.0/23 1:10.20.34.0/25 2:10.20.34.128/26 3:10.20.34.192/27"
        << "10.20.34.224/27 10.20.35.0/24 10.20.36.0/22 10.20.40.0/21";
    // 126 hosts fill a /25 and 100 also need a /25, so the two use all 256 addresses.
    QTest::newRow("an exact fit leaves nothing")
        << QByteArray("192.168.1.0/24") << std::vector<std::uint64_t> { 126, 100 } << false
        << "0:192.168.1.0/25 1:192.168.1.128/25"
        << "";
    QTest::newRow("the whole address space for one need")
        << QByteArray("0.0.0.0/0") << std::vector<std::uint64_t> { 4294967294 } << false << "0:0.0.0.0/0"
        << "";
    QTest::newRow("a /31 base holds one link")
        << QByteArray("10.0.0.4/31") << std::vector<std::uint64_t> { 2 } << true << "0:10.0.0.4/31"
        << "";
    // With no needs the plan has no allocations and the unused list is the base itself.
    QTest::newRow("no needs leave the base whole")
        << QByteArray("192.168.1.0/24") << std::vector<std::uint64_t> {} << false << ""
        << "192.168.1.0/24";
    // The base's last address is the last address of IPv4, so blocks running to the top of the
    // space must come out whole.
    QTest::newRow("the top of the address space")
        << QByteArray("255.255.255.0/24") << std::vector<std::uint64_t> { 20 } << false << "0:255.255.255.0/27"
        << "255.255.255.32/27 255.255.255.64/26 255.255.255.128/25";
}

void TestHostPlan::workedCases()
{
    QFETCH(QByteArray, base);
    QFETCH(std::vector<std::uint64_t>, hosts);
    QFETCH(bool, pointToPoint);
    QFETCH(QString, allocations);
    QFETCH(QString, unused);

    // An outcome holds either a plan or a report of why it does not fit, never both, as the
    // invariants test checks.
    const arith::HostPlanOutcome outcome = arith::planByHosts(network(base.constData()), hosts, { pointToPoint });
    QVERIFY(outcome.plan);
    QVERIFY(!outcome.doesNotFit);
    QCOMPARE(allocationsText(*outcome.plan), allocations);
    QCOMPARE(blocksText(outcome.plan->unused), unused);
}

// needed is the sum of the block sizes, missing is needed minus the base's size, and smallestBase
// is, in every row, the longest prefix whose block holds needed addresses.
void TestHostPlan::planThatDoesNotFit_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<std::vector<std::uint64_t>>("hosts");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("block");
    QTest::addColumn<qulonglong>("needed");
    QTest::addColumn<qulonglong>("missing");
    QTest::addColumn<int>("smallestBase"); // -1: none

    // Three /25s need 384 addresses; the base holds 256, so the third misses 128 and the smallest
    // base that would hold them is a /23 (512).
    QTest::newRow("the third /25 finds no room")
        << QByteArray("192.168.1.0/24") << std::vector<std::uint64_t> { 100, 100, 100 } << false << 2 << 25 << 384ull
        << 128ull << 23;
    // Blocks /30, /25, /25, /26 are placed in the order rows 1, 2, 3, 0: 128, 256, then 320
    // exceeds 256 at row 3, though row 0 comes first by row number; 324 needed, 68 missing.
    QTest::newRow("the first row to fail in placing order, not in row order")
        << QByteArray("192.168.1.0/24") << std::vector<std::uint64_t> { 2, 120, 100, 60 } << false << 3 << 26 << 324ull
        << 68ull << 23;
    QTest::newRow("one need larger than the base") << QByteArray("192.168.1.0/25") << std::vector<std::uint64_t> { 200 }
                                                   << false << 0 << 24 << 256ull << 128ull << 24;
    // Without the option two hosts need a /30 of 4 addresses, two more than the /31 base has.
    QTest::newRow("a link in a /31 without the option")
        << QByteArray("10.0.0.4/31") << std::vector<std::uint64_t> { 2 } << false << 0 << 30 << 4ull << 2ull << 30;
    // Blocks of 128, 64, 32, 16, 8 and three of 4 add to 260; the three /30s go in row order, so
    // row 7 is the one that finds no room, 4 addresses short.
    QTest::newRow("one address over") << QByteArray("192.168.1.0/24")
                                      << std::vector<std::uint64_t> { 126, 62, 30, 14, 6, 2, 2, 1 } << false << 7 << 30
                                      << 260ull << 4ull << 23;
    // 4294967294 hosts fill a /0 and the one more host needs a /30, so needed is 2^32 + 4, beyond
    // 32 bits; no base holds it, written −1.
    QTest::newRow("more than the whole address space")
        << QByteArray("0.0.0.0/0") << std::vector<std::uint64_t> { 4294967294, 1 } << false << 1 << 30 << 4294967300ull
        << 4ull << -1;
}

void TestHostPlan::planThatDoesNotFit()
{
    QFETCH(QByteArray, base);
    QFETCH(std::vector<std::uint64_t>, hosts);
    QFETCH(bool, pointToPoint);
    QFETCH(int, row);
    QFETCH(int, block);
    QFETCH(qulonglong, needed);
    QFETCH(qulonglong, missing);
    QFETCH(int, smallestBase);

    const arith::HostPlanOutcome outcome = arith::planByHosts(network(base.constData()), hosts, { pointToPoint });
    QVERIFY(!outcome.plan);
    QVERIFY(outcome.doesNotFit);
    QCOMPARE(int(outcome.doesNotFit->row), row);
    QCOMPARE(outcome.doesNotFit->block.length(), block);
    QCOMPARE(outcome.doesNotFit->neededAddresses, needed);
    QCOMPARE(outcome.doesNotFit->missingAddresses, missing);
    // The optional smallest base is compared as its length, with −1 standing for none.
    QCOMPARE(outcome.doesNotFit->smallestBase ? outcome.doesNotFit->smallestBase->length() : -1, smallestBase);
}

// Each row covers count addresses starting at first with aligned blocks, listed in address order.
void TestHostPlan::fewestBlocks_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<QString>("blocks");

    QTest::newRow("nothing") << QByteArray("10.0.0.0") << 0ull << "";
    QTest::newRow("one address") << QByteArray("10.0.0.7") << 1ull << "10.0.0.7/32";
    QTest::newRow("an aligned block") << QByteArray("10.0.0.0") << 256ull << "10.0.0.0/24";
    QTest::newRow("unaligned start and end")
        << QByteArray("10.0.0.3") << 10ull << "10.0.0.3/32 10.0.0.4/30 10.0.0.8/30 10.0.0.12/32";
    QTest::newRow("to the end of a /24") << QByteArray("192.168.10.120") << 136ull
                                         << "192.168.10.120/29 192.168.10.128/25";
    // A count of 2^32 needs 64 bits and covers the whole space as one /0.
    QTest::newRow("everything") << QByteArray("0.0.0.0") << 4294967296ull << "0.0.0.0/0";
    QTest::newRow("the last address") << QByteArray("255.255.255.255") << 1ull << "255.255.255.255/32";
    QTest::newRow("all but the first address") << QByteArray("0.0.0.1") << 4294967295ull
                                               << "0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29 0.0.0.16/28 "
                                                  "0.0.0.32/27 0.0.0.64/26 0.0.0.128/25 0.0.1.0/24 0.0.2.0/23 "
                                                  "0.0.4.0/22 0.0.8.0/21 0.0.16.0/20 0.0.32.0/19 0.0.64.0/18 "
                                                  "0.0.128.0/17 0.1.0.0/16 0.2.0.0/15 0.4.0.0/14 0.8.0.0/13 "
                                                  "0.16.0.0/12 0.32.0.0/11 0.64.0.0/10 0.128.0.0/9 1.0.0.0/8 "
                                                  "2.0.0.0/7 4.0.0.0/6 8.0.0.0/5 16.0.0.0/4 32.0.0.0/3 64.0.0.0/2 "
                                                  "128.0.0.0/1";
}

void TestHostPlan::fewestBlocks()
{
    QFETCH(QByteArray, first);
    QFETCH(qulonglong, count);
    QFETCH(QString, blocks);
    // The tables hold only valid addresses, so the parsed optional is dereferenced directly.
    QCOMPARE(blocksText(arith::fewestBlocks(*Ipv4Address::parse(first.toStdString()), count)), blocks);
}

// Every generated plan, on bases up to 4096 addresses: the same blocks as the slow
// allocator's, each the smallest for its need, inside the base and aligned to its size,
// none overlapping, placed largest first with ties in row order; used and unused blocks
// together tile the base exactly, and the unused ones are as few as aligned blocks can be.
// A plan that does not fit is one whose blocks add up to more than the base.
void TestHostPlan::invariantsOfGeneratedPlans()
{
    // A fixed seed makes every run generate the same 3000 plans, so a failure repeats, and the
    // context names its base and round.
    QRandomGenerator random(20240425);
    int fitting = 0;
    int notFitting = 0;
    for (int round = 0; round < 3000; ++round) {
        // Prefix lengths from 20 to 31, bases from 4096 addresses down to 2.
        const int baseLength = 20 + random.bounded(12);
        const Prefix basePrefix = *Prefix::fromLength(baseLength);
        // The base is the network with that prefix around a random address, so its address is
        // aligned and it may lie anywhere in the space.
        const Network base = Network::containing(Ipv4Address(random.generate()), basePrefix);
        const HostPlanOptions options { random.bounded(2) == 1 };
        // At least 1, so the clamp in generatedHosts never gets a top below its bottom, whatever
        // usableHosts gives for the smallest bases.
        const std::uint64_t largest = std::max<std::uint64_t>(1, base.usableHosts());
        // Between 0 and 1 + min(40, size / 24) needs: a /20 gets up to 41, a /31 at most 1.
        const int count = random.bounded(2 + int(std::min<std::uint64_t>(40, base.addressCount() / 24)));
        const std::vector<std::uint64_t> hosts = generatedHosts(random, count, largest);
        const QByteArray context = QByteArray::fromStdString(base.text()) + " round " + QByteArray::number(round);

        bool searchedFits = false;
        const std::vector<arith::Allocation> searched = searchedAllocations(base, hosts, options, searchedFits);
        const arith::HostPlanOutcome outcome = arith::planByHosts(base, hosts, options);
        // The total of the block sizes, summed in 64 bits, is what the plan's fit is judged by.
        std::uint64_t needed = 0;
        for (const std::uint64_t need : hosts)
            needed += sizeOf(arith::blockFor(need, options));
        // Exactly one of plan and report is set; the plan fits exactly when the blocks add up to
        // no more than the base, and the searching allocator finds room in the same cases.
        QVERIFY2(bool(outcome.plan) != bool(outcome.doesNotFit), context);
        QVERIFY2(bool(outcome.plan) == (needed <= base.addressCount()), context);
        QVERIFY2(searchedFits == bool(outcome.plan), context);

        if (!outcome.plan) {
            // The first row, in placing order, whose block the base no longer holds.
            std::uint64_t placed = 0;
            std::uint32_t firstFailing = 0;
            for (const std::uint32_t row : textbookOrder(hosts, options)) {
                placed += sizeOf(arith::blockFor(hosts[row], options));
                if (placed > base.addressCount()) {
                    firstFailing = row;
                    break;
                }
            }
            QVERIFY2(outcome.doesNotFit->row == firstFailing, context);
            QVERIFY2(outcome.doesNotFit->neededAddresses == needed, context);
            QVERIFY2(outcome.doesNotFit->missingAddresses == needed - base.addressCount(), context);
            ++notFitting;
            continue;
        }
        ++fitting;

        const arith::HostPlan &plan = *outcome.plan;
        QVERIFY2(plan.allocations.size() == hosts.size(), context);
        QVERIFY2(plan.allocations.size() == searched.size(), context);
        // An address map rebuilt from the plan, to check overlap, the used count and the tiling
        // with the unused blocks.
        std::vector<bool> used(std::size_t(base.addressCount()), false);
        std::vector<bool> rowSeen(hosts.size(), false);
        for (std::size_t i = 0; i < plan.allocations.size(); ++i) {
            const arith::Allocation &allocation = plan.allocations[i];
            const Network &block = allocation.network;
            // Both lists are sorted by address, so allocation i must be the same row in the same
            // block as the searched allocation i.
            QVERIFY2(allocation.row == searched[i].row && block == searched[i].network, context);
            QVERIFY2(!rowSeen[allocation.row], context);
            rowSeen[allocation.row] = true;
            QVERIFY2(allocation.hosts == hosts[allocation.row], context);
            QVERIFY2(base.contains(block), context);
            // The address has no bits inside the block's wildcard, so it is aligned to the block's
            // size; for a /28 the low four bits must be zero.
            QVERIFY2((block.address().value() & block.prefix().wildcard().value()) == 0, context);
            // The smallest block: a /31 for a link when asked for; else at most a /30 that
            // holds the need, and either a /30 or one whose half would not hold it.
            const int length = block.prefix().length();
            if (options.pointToPointLinks && allocation.hosts <= 2) {
                QVERIFY2(length == 31, context);
            } else {
                // Example: 20 hosts take a /27, which holds 30, while half of it, a /28, holds
                // only 14.
                QVERIFY2(length <= 30 && sizeOf(block.prefix()) - 2 >= allocation.hosts, context);
                QVERIFY2(length == 30 || sizeOf(block.prefix()) / 2 - 2 < allocation.hosts, context);
            }
            if (i > 0) {
                const arith::Allocation &previous = plan.allocations[i - 1];
                // Each block starts after the previous block's broadcast, so the blocks are
                // disjoint and ascending by address.
                QVERIFY2(previous.network.broadcast() < block.address(), context);
                // Largest first, ties in row order.
                QVERIFY2(previous.network.prefix().length() <= length, context);
                if (previous.network.prefix().length() == length)
                    QVERIFY2(previous.row < allocation.row, context);
            }
            const std::size_t offset = block.address().value() - base.address().value();
            for (std::size_t a = offset; a < offset + sizeOf(block.prefix()); ++a)
                used[a] = true;
        }
        // Counted from the map, so it equals the sum of block sizes only because no two blocks
        // overlap.
        std::uint64_t usedCount = std::uint64_t(std::count(used.begin(), used.end(), true));
        QVERIFY2(plan.usedAddresses == usedCount, context);

        std::uint64_t unusedCount = 0;
        for (std::size_t i = 0; i < plan.unused.size(); ++i) {
            const Network &block = plan.unused[i];
            QVERIFY2(base.contains(block), context);
            if (i > 0)
                QVERIFY2(plan.unused[i - 1].broadcast() < block.address(), context);
            const std::size_t offset = block.address().value() - base.address().value();
            for (std::size_t a = offset; a < offset + sizeOf(block.prefix()); ++a)
                QVERIFY2(!used[a], context);
            unusedCount += sizeOf(block.prefix());
        }
        // Disjoint from the used addresses and adding up with them to the base's size, the unused
        // blocks fill exactly what the allocations leave.
        QVERIFY2(usedCount + unusedCount == base.addressCount(), context);
        QVERIFY2(plan.unusedAddresses() == unusedCount, context);
        // The count must equal the fewest aligned blocks that cover the free addresses, found by
        // halving from the base's whole host bits.
        QVERIFY2(int(plan.unused.size()) == fewestFreeBlocks(used, 0, basePrefix.hostBits()), context);
    }
    // Both kinds of plan were generated in numbers.
    QVERIFY2(fitting > 500 && notFitting > 500,
        qPrintable(QStringLiteral("%1 fit, %2 do not").arg(fitting).arg(notFitting)));
}

// 100,000 needs in 10.0.0.0/8, the size the window must show at once: the invariants that
// need no address map.
void TestHostPlan::largestPlanKeepsItsInvariants()
{
    // Each need is 1 to 120 hosts, so each block is at most a /25 of 128 addresses; 100000 of them
    // take at most 12,800,000 addresses of the 16,777,216 in a /8, so the plan must fit.
    QRandomGenerator random(7);
    const Network base = network("10.0.0.0/8");
    std::vector<std::uint64_t> hosts;
    for (int i = 0; i < 100000; ++i)
        hosts.push_back(1 + random.bounded(quint64(120)));
    const arith::HostPlanOutcome outcome = arith::planByHosts(base, hosts);
    QVERIFY(outcome.plan);
    const arith::HostPlan &plan = *outcome.plan;
    QCOMPARE(plan.allocations.size(), hosts.size());
    // Walks the addresses in 64 bits: allocations lie back to back from the base's start with no
    // gap, the unused blocks continue from there, and the walk must end one past the broadcast
    // address.
    std::uint64_t next = base.address().value();
    for (const arith::Allocation &allocation : plan.allocations) {
        QCOMPARE(std::uint64_t(allocation.network.address().value()), next);
        // Default options, as the plan was made with, so every block is the smallest ordinary
        // block for its need.
        QCOMPARE(allocation.network.prefix(), arith::blockFor(allocation.hosts, {}));
        next += allocation.network.addressCount();
    }
    for (const Network &block : plan.unused) {
        QCOMPARE(std::uint64_t(block.address().value()), next);
        next += block.addressCount();
    }
    QCOMPARE(next, std::uint64_t(base.broadcast().value()) + 1);
}

// most is the largest host count the base allows; value is the hosts read, 0 whenever a problem is
// reported.
void TestHostPlan::readNeed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("note");
    QTest::addColumn<qulonglong>("most");
    QTest::addColumn<std::optional<NeedProblem>>("problem");
    QTest::addColumn<qulonglong>("value");

    // The limits the rows probe: a name of 64 characters and a note of 256 pass, one character
    // more is too long.
    const QString longest(64, u'名');
    const QString longestNote(256, u'注');
    const std::optional<NeedProblem> none;
    QTest::newRow("a plain need") << "销售部"
                                  << "50"
                                  << "" << 254ull << none << 50ull;
    // Blanks and tabs around the number are dropped; a blank inside it makes the text no number.
    QTest::newRow("blanks around the number") << ""
                                              << " \t50 "
                                              << "" << 254ull << none << 50ull;
    QTest::newRow("leading zeros") << ""
                                   << "0050"
                                   << "" << 254ull << none << 50ull;
    QTest::newRow("the most the base holds") << ""
                                             << "254"
                                             << "" << 254ull << none << 254ull;
    QTest::newRow("one more than the base holds") << ""
                                                  << "255"
                                                  << "" << 254ull << std::optional(NeedProblem::HostsTooMany) << 0ull;
    // A number too long for 64 bits is reported as too many hosts, not as not a number.
    QTest::newRow("a number beyond any base")
        << ""
        << "99999999999999999999999"
        << "" << 4294967294ull << std::optional(NeedProblem::HostsTooMany) << 0ull;
    QTest::newRow("zero") << ""
                          << "0"
                          << "" << 254ull << std::optional(NeedProblem::HostsZero) << 0ull;
    QTest::newRow("empty hosts") << "甲"
                                 << ""
                                 << "" << 254ull << std::optional(NeedProblem::HostsMissing) << 0ull;
    QTest::newRow("blank hosts") << "甲"
                                 << "  "
                                 << "" << 254ull << std::optional(NeedProblem::HostsMissing) << 0ull;
    QTest::newRow("a word") << ""
                            << "五十"
                            << "" << 254ull << std::optional(NeedProblem::HostsNotWholeNumber) << 0ull;
    // Only plain digits count: a sign, a fraction or full-width digits make the hosts no whole
    // number.
    QTest::newRow("a sign") << ""
                            << "+5"
                            << "" << 254ull << std::optional(NeedProblem::HostsNotWholeNumber) << 0ull;
    QTest::newRow("a negative number") << ""
                                       << "-5"
                                       << "" << 254ull << std::optional(NeedProblem::HostsNotWholeNumber) << 0ull;
    QTest::newRow("a fraction") << ""
                                << "5.5"
                                << "" << 254ull << std::optional(NeedProblem::HostsNotWholeNumber) << 0ull;
    QTest::newRow("full-width digits") << ""
                                       << "５０"
                                       << "" << 254ull << std::optional(NeedProblem::HostsNotWholeNumber) << 0ull;
    QTest::newRow("a blank inside") << ""
                                    << "5 0"
                                    << "" << 254ull << std::optional(NeedProblem::HostsNotWholeNumber) << 0ull;
    QTest::newRow("the longest name") << longest << "5"
                                      << "" << 254ull << none << 5ull;
    QTest::newRow("a name one character too long") << longest + u'名' << "5"
                                                   << "" << 254ull << std::optional(NeedProblem::NameTooLong) << 0ull;
    // 32 letters and 32 characters beyond 16 bits make 64 characters in 96 UTF-16 units; the name
    // passes, so the length is counted in characters, not code units.
    QTest::newRow("characters beyond 16 bits count once")
        << QString(32, u'x') + QString::fromUcs4(U"𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀")
        << "5"
        << "" << 254ull << none << 5ull;
    QTest::newRow("a tab in the name") << "a\tb"
                                       << "5"
                                       << "" << 254ull << std::optional(NeedProblem::NameHasControl) << 0ull;
    QTest::newRow("a line break in the name") << "a\nb"
                                              << "5"
                                              << "" << 254ull << std::optional(NeedProblem::NameHasControl) << 0ull;
    QTest::newRow("a C1 control in the name") << QString::fromUtf16(u"a\u0085b") << "5"
                                              << "" << 254ull << std::optional(NeedProblem::NameHasControl) << 0ull;
    // A name too long and zero hosts together report the name's problem, so the name is read
    // first.
    QTest::newRow("the name is checked before the hosts")
        << longest + u'x' << "0"
        << "" << 254ull << std::optional(NeedProblem::NameTooLong) << 0ull;
    QTest::newRow("the longest note") << ""
                                      << "5" << longestNote << 254ull << none << 5ull;
    QTest::newRow("a note too long") << ""
                                     << "5" << longestNote + u'x' << 254ull << std::optional(NeedProblem::NoteTooLong)
                                     << 0ull;
    QTest::newRow("a line break in the note")
        << ""
        << "5"
        << "a\r\nb" << 254ull << std::optional(NeedProblem::NoteHasControl) << 0ull;
}

void TestHostPlan::readNeed()
{
    QFETCH(QString, name);
    QFETCH(QString, hosts);
    QFETCH(QString, note);
    QFETCH(qulonglong, most);
    QFETCH(std::optional<NeedProblem>, problem);
    QFETCH(qulonglong, value);

    // The views point into the fetched strings, which live until the function returns.
    const arith::NeedReading reading = arith::readNeed(utf16(name), utf16(hosts), utf16(note), most);
    QCOMPARE(reading.problem, problem);
    QCOMPARE(reading.hosts, value);
}

// The byte overload reads texts from the command line, where the name arrives as UTF-8 bytes.
void TestHostPlan::readNeedFromCommandLineBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("hosts");
    QTest::addColumn<std::optional<NeedProblem>>("problem");

    const std::optional<NeedProblem> none;
    // 64 characters of three UTF-8 bytes each, 192 bytes, pass, so the limit counts characters,
    // not bytes.
    QTest::newRow("a UTF-8 name of 64 characters") << QString(64, u'部').toUtf8() << QByteArray("5") << none;
    QTest::newRow("a UTF-8 name of 65 characters")
        << QString(65, u'部').toUtf8() << QByteArray("5") << std::optional(NeedProblem::NameTooLong);
    // The two bytes are the UTF-8 form of U+0085, so a C1 control is found after decoding.
    QTest::newRow("a C1 control in UTF-8")
        << QByteArray("a\xC2\x85") << QByteArray("5") << std::optional(NeedProblem::NameHasControl);
    // Bytes that are not valid UTF-8 bring no problem of their own.
    QTest::newRow("bytes that are not UTF-8 pass as characters")
        << QByteArray("\xC4\xE3\xBA\xC3") << QByteArray("5") << none;
    QTest::newRow("a line break") << QByteArray("a\nb") << QByteArray("5")
                                  << std::optional(NeedProblem::NameHasControl);
    QTest::newRow("hosts as bytes") << QByteArray("x") << QByteArray("5x")
                                    << std::optional(NeedProblem::HostsNotWholeNumber);
}

void TestHostPlan::readNeedFromCommandLineBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, hosts);
    QFETCH(std::optional<NeedProblem>, problem);
    // The note is passed as an empty view, so only the name and hosts are read.
    const arith::NeedReading reading = arith::readNeed(std::string_view(name.constData(), std::size_t(name.size())),
        std::string_view(hosts.constData(), std::size_t(hosts.size())), std::string_view());
    QCOMPARE(reading.problem, problem);
}

// No QApplication is made, since these tests touch only the arith functions.
QTEST_APPLESS_MAIN(TestHostPlan)
#include "tst_hostplan.moc"
