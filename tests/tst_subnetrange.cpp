// SPDX-License-Identifier: GPL-3.0-or-later
// The subnets of a list as networks of the address core: SubnetList::subnet and
// SubnetList::subnetIndexOf, and the plain text of an address.
#include "arith/subnetlist.h"

#include <QTest>

#include <string>

namespace {

// Packs four octets into one 32-bit value with the first octet highest. For example, address(192,
// 168, 1, 64) gives 0xC0A80140. Each argument must be 0 to 255, because a larger one would spill
// into the octet above it.
std::uint32_t address(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return a << 24 | b << 16 | c << 8 | d;
}

// Gives the dotted text of a raw value as a QByteArray, so QTEST can compare it with the byte
// strings in the data tables.
QByteArray quad(std::uint32_t value)
{
    return QByteArray::fromStdString(arith::Ipv4Address(value).text());
}

// Gives the same text for an address that is already an Ipv4Address, such as the ones a Network
// returns.
QByteArray quad(arith::Ipv4Address address)
{
    return QByteArray::fromStdString(address.text());
}

// Splits the typed octets on '.' and passes the first three parts through unchanged, so leading
// zeros such as "0192" reach SubnetList as typed. The input needs at least three dot-separated
// parts, or parts[2] is out of range.
arith::SubnetList makeList(const QByteArray &octets, arith::AddressClass addressClass, int subnetBits)
{
    const QList<QByteArray> parts = octets.split('.');
    return arith::SubnetList(
        { parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString() }, addressClass, subnetBits);
}

// Short aliases that keep each data row on a few lines.
constexpr arith::AddressClass A = arith::AddressClass::A;
constexpr arith::AddressClass B = arith::AddressClass::B;
constexpr arith::AddressClass C = arith::AddressClass::C;

} // namespace

class TestSubnetRange : public QObject {
    Q_OBJECT
private slots:
    void range_data();
    void range();
    void indexOf_data();
    void indexOf();
    void everySubnetHoldsItsOwnAddresses();
    void dottedQuad_data();
    void dottedQuad();
};

// Each row fixes a list by its typed octets, class and subnet bits, then gives one subnet index
// and the five addresses expected for it. With class C and 2 subnet bits, 6 host bits remain, so
// there are 64 addresses per subnet: index 2 starts at 2*64 = 128 and ends at 191, with mask
// 255.255.255.192.
void TestSubnetRange::range_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("network");
    QTest::addColumn<QByteArray>("firstHost");
    QTest::addColumn<QByteArray>("lastHost");
    QTest::addColumn<QByteArray>("broadcast");
    QTest::addColumn<QByteArray>("mask");

    QTest::newRow("class C, first of 4") << QByteArray("192.168.1") << C << 2 << 0 << QByteArray("192.168.1.0")
                                         << QByteArray("192.168.1.1") << QByteArray("192.168.1.62")
                                         << QByteArray("192.168.1.63") << QByteArray("255.255.255.192");
    QTest::newRow("class C, middle of 4")
        << QByteArray("192.168.1") << C << 2 << 2 << QByteArray("192.168.1.128") << QByteArray("192.168.1.129")
        << QByteArray("192.168.1.190") << QByteArray("192.168.1.191") << QByteArray("255.255.255.192");
    QTest::newRow("class C, last of 4") << QByteArray("192.168.1") << C << 2 << 3 << QByteArray("192.168.1.192")
                                        << QByteArray("192.168.1.193") << QByteArray("192.168.1.254")
                                        << QByteArray("192.168.1.255") << QByteArray("255.255.255.192");
    // Six subnet bits leave 2 host bits, so each subnet spans 4 addresses and index 0 covers .0 to
    // .3. The zero-padded octets must give the same numbers as plain ones.
    QTest::newRow("class C with 2 host bits and leading zeros, first")
        << QByteArray("0192.00168.001") << C << 6 << 0 << QByteArray("192.168.1.0") << QByteArray("192.168.1.1")
        << QByteArray("192.168.1.2") << QByteArray("192.168.1.3") << QByteArray("255.255.255.252");
    // Index 31 starts at 31*4 = 124.
    QTest::newRow("class C with 2 host bits, middle")
        << QByteArray("192.168.1") << C << 6 << 31 << QByteArray("192.168.1.124") << QByteArray("192.168.1.125")
        << QByteArray("192.168.1.126") << QByteArray("192.168.1.127") << QByteArray("255.255.255.252");
    QTest::newRow("class C with 2 host bits, last")
        << QByteArray("192.168.1") << C << 6 << 63 << QByteArray("192.168.1.252") << QByteArray("192.168.1.253")
        << QByteArray("192.168.1.254") << QByteArray("192.168.1.255") << QByteArray("255.255.255.252");
    // With zero subnet bits the only subnet is the whole class network, and the mask is the
    // class's own /24.
    QTest::newRow("class C with no subnet bits is the class network")
        << QByteArray("223.255.255") << C << 0 << 0 << QByteArray("223.255.255.0") << QByteArray("223.255.255.1")
        << QByteArray("223.255.255.254") << QByteArray("223.255.255.255") << QByteArray("255.255.255.0");
    // Class B uses only the first two typed octets, so the typed 9 never appears. Two subnet bits
    // leave 14 host bits, so index 0 spans 16384 addresses and ends at 172.16.63.255.
    QTest::newRow("class B, first, leaves the typed third octet out")
        << QByteArray("172.016.9") << B << 2 << 0 << QByteArray("172.16.0.0") << QByteArray("172.16.0.1")
        << QByteArray("172.16.63.254") << QByteArray("172.16.63.255") << QByteArray("255.255.192.0");
    // Index 1 starts 16384 addresses in, which is 64*256, so it begins at 172.16.64.0.
    QTest::newRow("class B, middle") << QByteArray("172.16.0") << B << 2 << 1 << QByteArray("172.16.64.0")
                                     << QByteArray("172.16.64.1") << QByteArray("172.16.127.254")
                                     << QByteArray("172.16.127.255") << QByteArray("255.255.192.0");
    // Fourteen subnet bits leave 2 host bits. The last index is 2^14-1 = 16383, and it starts at
    // 16383*4 = 65532 = 255*256+252, giving 172.16.255.252.
    QTest::newRow("class B with 14 subnet bits, last")
        << QByteArray("0172.16.0") << B << 14 << 16383 << QByteArray("172.16.255.252") << QByteArray("172.16.255.253")
        << QByteArray("172.16.255.254") << QByteArray("172.16.255.255") << QByteArray("255.255.255.252");
    QTest::newRow("class A with no subnet bits is the class network")
        << QByteArray("10.0.0") << A << 0 << 0 << QByteArray("10.0.0.0") << QByteArray("10.0.0.1")
        << QByteArray("10.255.255.254") << QByteArray("10.255.255.255") << QByteArray("255.0.0.0");
    // Class A uses only the first octet, and "010" must read as ten, the same as "10".
    QTest::newRow("class A with leading zeros, first, leaves the typed 5 and 7 out")
        << QByteArray("010.5.7") << A << 22 << 0 << QByteArray("10.0.0.0") << QByteArray("10.0.0.1")
        << QByteArray("10.0.0.2") << QByteArray("10.0.0.3") << QByteArray("255.255.255.252");
    // Index 2097152 = 2^21, times 4 addresses, is 2^23 = 128*65536 into the network, giving
    // 10.128.0.0.
    QTest::newRow("class A with 22 subnet bits, middle")
        << QByteArray("10.0.0") << A << 22 << 2097152 << QByteArray("10.128.0.0") << QByteArray("10.128.0.1")
        << QByteArray("10.128.0.2") << QByteArray("10.128.0.3") << QByteArray("255.255.255.252");
    QTest::newRow("class A with 22 subnet bits, last")
        << QByteArray("010.0.0") << A << 22 << 4194303 << QByteArray("10.255.255.252") << QByteArray("10.255.255.253")
        << QByteArray("10.255.255.254") << QByteArray("10.255.255.255") << QByteArray("255.255.255.252");
    // Ten subnet bits leave 14 host bits, so each subnet spans 16384 addresses. Index 1023 starts
    // at 1023*16384 = 16760832 = 255*65536+192*256, giving 127.255.192.0.
    QTest::newRow("class A, the highest class A network")
        << QByteArray("127.0.0") << A << 10 << 1023 << QByteArray("127.255.192.0") << QByteArray("127.255.192.1")
        << QByteArray("127.255.255.254") << QByteArray("127.255.255.255") << QByteArray("255.255.192.0");
}

// Builds a fresh list for the row, takes subnet(index), and compares each derived address with its
// column by name through QTEST.
void TestSubnetRange::range()
{
    QFETCH(QByteArray, octets);
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);
    QFETCH(int, index);

    const arith::Network subnet = makeList(octets, addressClass, subnetBits).subnet(index);
    QTEST(quad(subnet.address()), "network");
    QTEST(quad(subnet.firstHost()), "firstHost");
    QTEST(quad(subnet.lastHost()), "lastHost");
    QTEST(quad(subnet.broadcast()), "broadcast");
    QTEST(quad(subnet.prefix().mask()), "mask");
}

// Rows give one address and the subnet index expected to hold it. With class C and 2 subnet bits,
// 64 addresses per subnet, so both .64 and .127 divide down to index 1.
void TestSubnetRange::indexOf_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<quint32>("address");
    // The column is an int, so -1 can stand for the empty result.
    QTest::addColumn<int>("index"); // -1: no subnet holds it

    QTest::newRow("class C, a subnet's network address")
        << QByteArray("192.168.1") << C << 2 << address(192, 168, 1, 64) << 1;
    QTest::newRow("class C, a subnet's broadcast address")
        << QByteArray("192.168.1") << C << 2 << address(192, 168, 1, 127) << 1;
    QTest::newRow("class C, the first address of the network")
        << QByteArray("192.168.001") << C << 2 << address(192, 168, 1, 0) << 0;
    QTest::newRow("class C, the last address of the network")
        << QByteArray("192.168.1") << C << 2 << address(192, 168, 1, 255) << 3;
    // These two rows are the addresses just outside the network on each side, and they must find
    // nothing.
    QTest::newRow("class C, just below the network")
        << QByteArray("192.168.1") << C << 2 << address(192, 168, 0, 255) << -1;
    QTest::newRow("class C, just above the network")
        << QByteArray("192.168.1") << C << 2 << address(192, 168, 2, 0) << -1;
    // The offset 200*256+7 = 51207, divided by 16384 addresses per subnet, gives 3. The typed 9 is
    // never consulted.
    QTest::newRow("class B, the typed third octet plays no part")
        << QByteArray("172.16.9") << B << 2 << address(172, 16, 200, 7) << 3;
    QTest::newRow("class B, another second octet") << QByteArray("172.16.0") << B << 2 << address(172, 17, 0, 0) << -1;
    // The offset 16777215, divided by 4 addresses per subnet, gives 4194303.
    QTest::newRow("class A, the last address of the largest list")
        << QByteArray("10.0.0") << A << 22 << address(10, 255, 255, 255) << 4194303;
    // The offset 128*65536+2 = 8388610, divided by 4, gives 2097152.
    QTest::newRow("class A, leading zeros in the typed octet")
        << QByteArray("010.0.0") << A << 22 << address(10, 128, 0, 2) << 2097152;
    QTest::newRow("class A, just above the network") << QByteArray("10.0.0") << A << 22 << address(11, 0, 0, 0) << -1;
    QTest::newRow("class A, just below the network")
        << QByteArray("10.0.0") << A << 22 << address(9, 255, 255, 255) << -1;
    // With no subnet bits, every address in the class network is in subnet 0.
    QTest::newRow("class C with no subnet bits") << QByteArray("192.168.1") << C << 0 << address(192, 168, 1, 200) << 0;
}

void TestSubnetRange::indexOf()
{
    QFETCH(QByteArray, octets);
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);
    QFETCH(quint32, address);
    QFETCH(int, index);

    // subnetIndexOf returns an optional, which is empty when no subnet of the list holds the
    // address.
    const std::optional<std::int32_t> found
        = makeList(octets, addressClass, subnetBits).subnetIndexOf(arith::Ipv4Address(address));
    // value_or(-1) maps the empty result onto the table's -1.
    QCOMPARE(found.value_or(-1), index);
}

// Class B with 12 subnet bits leaves 4 host bits, so each subnet spans 16 addresses. The loop
// checks, for every subnet the list reports, that the line text, the span of 15, and the index
// lookups of both ends all agree.
void TestSubnetRange::everySubnetHoldsItsOwnAddresses()
{
    // A list without leading zeros: its lines are the network addresses as plain text.
    const arith::SubnetList list({ "172", "31", "0" }, arith::AddressClass::B, 12);
    for (std::int32_t i = 0; i < list.count(); ++i) {
        const arith::Network subnet = list.subnet(i);
        QCOMPARE(subnet.address().text(), list.line(i));
        QCOMPARE(subnet.broadcast().value() - subnet.address().value(), std::uint32_t(15));
        QCOMPARE(list.subnetIndexOf(subnet.address()), std::optional<std::int32_t>(i));
        QCOMPARE(list.subnetIndexOf(subnet.broadcast()), std::optional<std::int32_t>(i));
    }
    QCOMPARE(arith::SubnetList().subnetIndexOf(arith::Ipv4Address(address(0, 0, 0, 0))), std::optional<std::int32_t>());
}

// The rows cover both extremes and octets of one, two and three digits, none of which may be
// zero-padded in the text.
void TestSubnetRange::dottedQuad_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("all zeros") << address(0, 0, 0, 0) << QByteArray("0.0.0.0");
    QTest::newRow("all ones") << address(255, 255, 255, 255) << QByteArray("255.255.255.255");
    QTest::newRow("one, two and three digits") << address(10, 0, 64, 192) << QByteArray("10.0.64.192");
}

void TestSubnetRange::dottedQuad()
{
    QFETCH(quint32, address);
    QTEST(quad(address), "text");
}

// Runs the slots with no application object; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_APPLESS_MAIN(TestSubnetRange)
#include "tst_subnetrange.moc"
