// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/ipv4.h"

#include <QRandomGenerator>
#include <QTest>

using arith::Ipv4Address;
using arith::Network;
using arith::Prefix;

namespace {

// Turns the address text into a QByteArray so it can be compared with the QByteArray columns of
// the data tables.
QByteArray text(Ipv4Address address)
{
    return QByteArray::fromStdString(address.text());
}

// Dereferences the optional without a check. Every caller here passes a length from 0 to 32, and
// everyMaskThatIsARunOfOnesHasAPrefix shows that only lengths outside that range give no prefix.
Prefix prefix(int length)
{
    return *Prefix::fromLength(length);
}

} // namespace

class TestIpv4 : public QObject {
    Q_OBJECT
private slots:
    void parseAddress_data();
    void parseAddress();
    void textOfEveryOctetValue();
    void parseOctet_data();
    void parseOctet();
    void octetsFromAnyPlace();
    void prefixAndMask_data();
    void prefixAndMask();
    void everyMaskThatIsARunOfOnesHasAPrefix();
    void parseNetwork_data();
    void parseNetwork();
    void usableHosts_data();
    void usableHosts();
    void subnetsTileTheirNetwork();
};

// Each row gives the raw input, whether parsing must succeed, and the dotted text expected back.
// The address column is empty for rows that must fail. The rows cover trimmed whitespace, dropped
// leading zeros, and octet values or octet counts out of range.
void TestIpv4::parseAddress_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("address");

    QTest::newRow("plain") << QByteArray("192.168.1.10") << true << QByteArray("192.168.1.10");
    QTest::newRow("blanks around") << QByteArray(" \t10.0.0.1\r\n") << true << QByteArray("10.0.0.1");
    QTest::newRow("leading zeros as typed in the boxes")
        << QByteArray("010.0001.000.0255") << true << QByteArray("10.1.0.255");
    QTest::newRow("all ones") << QByteArray("255.255.255.255") << true << QByteArray("255.255.255.255");
    QTest::newRow("octet above 255") << QByteArray("192.168.1.256") << false << QByteArray();
    // 4294967296 is 2^32. A parser that gathered digits into a 32-bit value would wrap it to 0 and
    // accept the text, so this row expects a refusal.
    QTest::newRow("a huge octet does not wrap") << QByteArray("4294967296.0.0.1") << false << QByteArray();
    QTest::newRow("three octets") << QByteArray("192.168.1") << false << QByteArray();
    QTest::newRow("five octets") << QByteArray("1.2.3.4.5") << false << QByteArray();
    QTest::newRow("empty octet") << QByteArray("1..3.4") << false << QByteArray();
    QTest::newRow("sign") << QByteArray("+1.2.3.4") << false << QByteArray();
    QTest::newRow("blank inside") << QByteArray("1.2. 3.4") << false << QByteArray();
    QTest::newRow("empty") << QByteArray("") << false << QByteArray();
}

void TestIpv4::parseAddress()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, valid);
    QFETCH(QByteArray, address);
    // The QByteArray becomes a std::string because the parser under test takes standard strings.
    const std::optional<Ipv4Address> parsed = Ipv4Address::parse(input.toStdString());
    QCOMPARE(parsed.has_value(), valid);
    // The text is compared only on success; on failure there is no address to print.
    if (valid)
        QCOMPARE(text(*parsed), address);
}

void TestIpv4::textOfEveryOctetValue()
{
    // The counter is wider than an octet so that it can step past the largest octet value and end
    // the loop. The casts narrow it for fromOctets.
    for (std::uint32_t value = 0; value <= arith::LargestOctet; ++value) {
        const Ipv4Address address
            = Ipv4Address::fromOctets(std::uint8_t(value), 0, std::uint8_t(255 - value), std::uint8_t(value));
        const QByteArray expected
            = QByteArray::number(value) + ".0." + QByteArray::number(255 - value) + '.' + QByteArray::number(value);
        QCOMPARE(text(address), expected);
        // Round trip: parsing the expected text must give back the same address.
        QCOMPARE(Ipv4Address::parse(expected.toStdString()), std::optional(address));
        // The UTF-16 writer fills a caller buffer and returns one past the last unit written. The
        // QString is built from the length end - wide, so no terminator is needed.
        char16_t wide[arith::MaxDottedQuadSize];
        const char16_t *end = address.write(wide);
        QCOMPARE(QString::fromUtf16(wide, end - wide), QString::fromLatin1(expected));
    }
}

// The rows check that only bare decimal digits make an octet. Any number of leading zeros is
// accepted, while blanks, signs, letters, fractions and values above 255 are refused.
void TestIpv4::parseOctet_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("value"); // -1: not an octet

    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("255") << QByteArray("255") << 255;
    QTest::newRow("leading zeros") << QByteArray("000255") << 255;
    QTest::newRow("zeros only") << QByteArray("000") << 0;
    QTest::newRow("a hundred leading zeros") << QByteArray(100, '0').append("7") << 7;
    QTest::newRow("256") << QByteArray("256") << -1;
    // Forty nines exceed even a 64-bit range. A parser that multiplied into a fixed-width integer
    // without a bound would wrap and could return a small value.
    QTest::newRow("forty digits do not wrap") << QByteArray(40, '9') << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
    QTest::newRow("a blank before") << QByteArray(" 1") << -1;
    QTest::newRow("a sign") << QByteArray("+1") << -1;
    QTest::newRow("a letter after") << QByteArray("1a") << -1;
    QTest::newRow("a fraction") << QByteArray("1.0") << -1;
}

void TestIpv4::parseOctet()
{
    QFETCH(QByteArray, input);
    QFETCH(int, value);
    const std::optional<std::uint8_t> octet = arith::parseOctet(input.toStdString());
    // An empty optional is mapped to -1, so one comparison serves both the success rows and the
    // failure rows.
    QCOMPARE(octet ? int(*octet) : -1, value);
}

void TestIpv4::octetsFromAnyPlace()
{
    // The octets from any place on are the tail of the whole text, as long as octetsTextSize
    // says, and the writer stays within three digits and a dot per octet.
    QRandomGenerator random(1114);
    for (int i = 0; i < 2000; ++i) {
        // Shifting a random 32-bit value right by 0 to 31 bits also makes small addresses with
        // short leading octets. A shift of 24, for example, leaves a value below 256, giving
        // "0.0.0.n".
        const Ipv4Address address(random.generate() >> random.bounded(0, 32));
        const std::string whole = address.text();
        // Counting from octet 0, the size is that of the whole text.
        QCOMPARE(address.octetsTextSize(0), whole.size());
        for (int first = 0; first < arith::AddressOctets; ++first) {
            std::size_t tail = 0;
            for (int dots = 0; dots < first; ++dots)
                tail = whole.find('.', tail) + 1;
            // The room is four characters (three digits and a separator) for each remaining octet.
            // Four '#' bytes after it act as a guard, checked last, to show the writer never went
            // past room.
            const std::size_t room = std::size_t(arith::AddressOctets - first) * 4;
            std::string buffer(room + 4, '#');
            char *end = address.writeOctets(first, buffer.data());
            QCOMPARE(std::string(buffer.data(), end), whole.substr(tail));
            // The size reported for the tail must equal the length the writer actually produced.
            QCOMPARE(address.octetsTextSize(first), whole.size() - tail);
            QCOMPARE(buffer.substr(room), std::string("####"));
        }
    }
}

// The rows use boundary lengths: 0 and 32 at the ends, 1 and 31 next to them, and 8 and 26 on and
// off an octet boundary. The wildcard is the bitwise complement of the mask.
void TestIpv4::prefixAndMask_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<QByteArray>("wildcard");

    QTest::newRow("/0") << 0 << QByteArray("0.0.0.0") << QByteArray("255.255.255.255");
    QTest::newRow("/1") << 1 << QByteArray("128.0.0.0") << QByteArray("127.255.255.255");
    QTest::newRow("/8") << 8 << QByteArray("255.0.0.0") << QByteArray("0.255.255.255");
    QTest::newRow("/26") << 26 << QByteArray("255.255.255.192") << QByteArray("0.0.0.63");
    QTest::newRow("/31") << 31 << QByteArray("255.255.255.254") << QByteArray("0.0.0.1");
    QTest::newRow("/32") << 32 << QByteArray("255.255.255.255") << QByteArray("0.0.0.0");
}

void TestIpv4::prefixAndMask()
{
    QFETCH(int, length);
    QFETCH(QByteArray, mask);
    QFETCH(QByteArray, wildcard);
    const Prefix p = prefix(length);
    QCOMPARE(text(p.mask()), mask);
    QCOMPARE(text(p.wildcard()), wildcard);
    QCOMPARE(p.hostBits(), 32 - length);
    // The expected count is shifted in 64 bits because /0 has 2^32 addresses, one more than a
    // 32-bit value can hold.
    QCOMPARE(p.addressCount(), std::uint64_t(1) << (32 - length));
    // Round trip: the mask maps back to the same prefix.
    QCOMPARE(Prefix::fromMask(p.mask()), std::optional(p));
}

void TestIpv4::everyMaskThatIsARunOfOnesHasAPrefix()
{
    // -1 and 33 lie just outside the range 0 to 32, one on each side.
    QVERIFY(!Prefix::fromLength(-1));
    QVERIFY(!Prefix::fromLength(33));
    // A mask has a prefix exactly when it is one of the 33 runs of ones; try the runs with
    // one bit flipped, and random values.
    for (int length = 0; length <= 32; ++length) {
        for (int bit = 0; bit < 32; ++bit) {
            // Worked example for length 24 (mask 0xFFFFFF00). Flipping bit 7 (31 - 24) gives
            // 0xFFFFFF80, the /25 mask, and flipping bit 8 (32 - 24) gives 0xFFFFFE00, the /23
            // mask; every other flip leaves a hole or a stray bit. At lengths 0 and 32, only one
            // of the two bits lies within 0 to 31.
            const Ipv4Address flipped(prefix(length).mask().value() ^ (std::uint32_t(1) << bit));
            const std::optional<Prefix> found = Prefix::fromMask(flipped);
            // The highest 0 bit set lengthens the run, the lowest 1 bit cleared shortens it.
            const bool isRun = bit == 31 - length || bit == 32 - length;
            QCOMPARE(found.has_value(), isRun);
            if (found)
                QCOMPARE(found->mask(), flipped);
        }
    }
    QRandomGenerator random(2026);
    for (int i = 0; i < 10000; ++i) {
        // Most random values are not runs of ones. The loop checks only that, whenever fromMask
        // accepts a value, the prefix's mask reproduces that value exactly.
        const Ipv4Address mask(random.generate());
        if (const std::optional<Prefix> found = Prefix::fromMask(mask))
            QCOMPARE(found->mask(), mask);
    }
}

// network is the expected text when the input is taken as it stands. cleared is the expected text
// when the address has bits set below the prefix; in that case network stays empty. Rows where
// both are empty must be refused outright.
void TestIpv4::parseNetwork_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("network");
    QTest::addColumn<QByteArray>("cleared");

    QTest::newRow("with a prefix length")
        << QByteArray("192.168.10.0/24") << QByteArray("192.168.10.0/24") << QByteArray();
    QTest::newRow("blanks around the slash")
        << QByteArray(" 10.0.0.0 / 8 ") << QByteArray("10.0.0.0/8") << QByteArray();
    QTest::newRow("with a dotted mask") << QByteArray("172.16.0.0 255.255.0.0") << QByteArray("172.16.0.0/16")
                                        << QByteArray();
    QTest::newRow("a dotted mask after a slash")
        << QByteArray("172.16.0.0/255.240.0.0") << QByteArray("172.16.0.0/12") << QByteArray();
    QTest::newRow("/0 and /32") << QByteArray("0.0.0.0/0") << QByteArray("0.0.0.0/0") << QByteArray();
    QTest::newRow("a host") << QByteArray("10.1.2.3/32") << QByteArray("10.1.2.3/32") << QByteArray();
    QTest::newRow("host bits set") << QByteArray("192.168.10.5/24") << QByteArray() << QByteArray("192.168.10.0/24");
    QTest::newRow("host bits set under a dotted mask")
        << QByteArray("10.1.2.3 255.0.0.0") << QByteArray() << QByteArray("10.0.0.0/8");
    QTest::newRow("no prefix") << QByteArray("192.168.10.0") << QByteArray() << QByteArray();
    QTest::newRow("prefix above 32") << QByteArray("10.0.0.0/33") << QByteArray() << QByteArray();
    QTest::newRow("mask with a hole") << QByteArray("10.0.0.0 255.0.255.0") << QByteArray() << QByteArray();
    QTest::newRow("bad address") << QByteArray("10.0.0/8") << QByteArray() << QByteArray();
    QTest::newRow("words after") << QByteArray("10.0.0.0/8 x") << QByteArray() << QByteArray();
}

void TestIpv4::parseNetwork()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, network);
    QFETCH(QByteArray, cleared);
    const arith::ParsedNetwork result = arith::parseNetwork(input.toStdString());
    // An absent optional becomes an empty QByteArray. Both results are compared on every row, so a
    // row fails if the parser fills the wrong one.
    QCOMPARE(result.network ? QByteArray::fromStdString(result.network->text()) : QByteArray(), network);
    QCOMPARE(result.withHostBitsCleared ? QByteArray::fromStdString(result.withHostBitsCleared->text()) : QByteArray(),
        cleared);
}

// The expected counts are 2^(32 - length) - 2 where there is a broadcast. For example, /24 gives
// 256 - 2 = 254 and /0 gives 4294967296 - 2 = 4294967294. In the /31 and /32 rows, the first host
// is the network address itself and the last equals the broadcast.
void TestIpv4::usableHosts_data()
{
    QTest::addColumn<QByteArray>("network");
    QTest::addColumn<qulonglong>("hosts");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QByteArray>("broadcast");

    QTest::newRow("/24") << QByteArray("192.168.1.0/24") << 254ULL << QByteArray("192.168.1.1")
                         << QByteArray("192.168.1.254") << QByteArray("192.168.1.255");
    QTest::newRow("/30") << QByteArray("10.0.0.4/30") << 2ULL << QByteArray("10.0.0.5") << QByteArray("10.0.0.6")
                         << QByteArray("10.0.0.7");
    QTest::newRow("/31, a point-to-point link") << QByteArray("10.0.0.6/31") << 2ULL << QByteArray("10.0.0.6")
                                                << QByteArray("10.0.0.7") << QByteArray("10.0.0.7");
    QTest::newRow("/32, one host") << QByteArray("10.0.0.9/32") << 1ULL << QByteArray("10.0.0.9")
                                   << QByteArray("10.0.0.9") << QByteArray("10.0.0.9");
    QTest::newRow("/0") << QByteArray("0.0.0.0/0") << 4294967294ULL << QByteArray("0.0.0.1")
                        << QByteArray("255.255.255.254") << QByteArray("255.255.255.255");
}

void TestIpv4::usableHosts()
{
    QFETCH(QByteArray, network);
    QFETCH(qulonglong, hosts);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    QFETCH(QByteArray, broadcast);
    // Dereferenced directly, since every row holds a network with no host bits set.
    const Network n = *arith::parseNetwork(network.toStdString()).network;
    QCOMPARE(qulonglong(n.usableHosts()), hosts);
    // The count is checked from the network and from its prefix alone; the two must agree.
    QCOMPARE(qulonglong(n.prefix().usableHosts()), hosts);
    QCOMPARE(text(n.firstHost()), first);
    QCOMPARE(text(n.lastHost()), last);
    QCOMPARE(text(n.broadcast()), broadcast);
}

void TestIpv4::subnetsTileTheirNetwork()
{
    // For random networks and longer prefixes: the subnets follow each other without a gap,
    // each inside its parent, each found again from any of its addresses.
    QRandomGenerator random(18);
    for (int i = 0; i < 2000; ++i) {
        // outer goes up to /30, and inner runs from outer's own length up to /32, so a child may
        // equal its parent.
        const Prefix outer = prefix(int(random.bounded(0, 31)));
        const Prefix inner = prefix(int(random.bounded(outer.length(), 33)));
        const Network parent = Network::containing(Ipv4Address(random.generate()), outer);
        // The number of inner subnets is 2^(inner - outer); for example, /20 split into /24 gives
        // 16. The difference can reach 32 (outer /0, inner /32), so the count is held in 64 bits.
        const std::uint64_t subnets = std::uint64_t(1) << (inner.length() - outer.length());
        // The index is below subnets, which is at most 2^32, so it fits in 32 bits.
        const std::uint32_t index = std::uint32_t(random.bounded(quint64(subnets)));
        const Network child = parent.subnet(index, inner);
        QVERIFY(parent.contains(child));
        // Containment is strict unless the two prefixes are equal.
        QVERIFY(!child.contains(parent) || inner == outer);
        QCOMPARE(Network::make(child.address(), inner), std::optional(child));
        // The child starts index times its size past the parent's start. For example, index 3 of
        // /26 subnets lies 3 × 64 = 192 addresses in.
        QCOMPARE(std::uint64_t(child.address().value()) - parent.address().value(), index * inner.addressCount());
        // A random address inside the child must be found again in the same subnet index.
        const Ipv4Address inside(
            child.address().value() + std::uint32_t(random.bounded(quint64(inner.addressCount()))));
        QVERIFY(child.contains(inside));
        QCOMPARE(parent.subnetIndexOf(inside, inner), index);
        // Neighbouring subnets must touch: the next one starts just after this one's broadcast,
        // and the last one ends at the parent's broadcast. The sum is taken in 64 bits so that
        // broadcast + 1 cannot wrap to 0.
        if (index + 1 < subnets)
            QCOMPARE(std::uint64_t(parent.subnet(index + 1, inner).address().value()),
                std::uint64_t(child.broadcast().value()) + 1);
        else
            QCOMPARE(child.broadcast(), parent.broadcast());
    }
}

QTEST_APPLESS_MAIN(TestIpv4)
#include "tst_ipv4.moc"
