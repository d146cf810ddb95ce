// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetdetails.h"

#include <QTest>

#include <string>

namespace {

// The octets are split at the dots and passed as typed, with leading zeros kept, so SubnetList
// sees the user's text. Every row gives three parts, which the indexing relies on.
arith::SubnetList makeList(const QByteArray &octets, arith::AddressClass addressClass, int subnetBits)
{
    const QList<QByteArray> parts = octets.split('.');
    return arith::SubnetList(
        { parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString() }, addressClass, subnetBits);
}

// Short names keep the data rows readable.
constexpr arith::AddressClass A = arith::AddressClass::A;
constexpr arith::AddressClass B = arith::AddressClass::B;
constexpr arith::AddressClass C = arith::AddressClass::C;

// QTEST compares against QByteArray columns, so std::string results are converted first.
QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// 4 subnets of 192.168.1.0 and the 4194304 of 10.0.0.0, for the finding tests.
const QByteArray ClassC = "192.168.1";
// find() works out the class from which constant a row uses: ClassA means class A and anything
// else means class C.
const QByteArray ClassA = "10.0.0";

} // namespace

// The details of one subnet, and finding a subnet by address or number.
class TestSubnetDetails : public QObject {
    Q_OBJECT
private slots:
    void details_data();
    void details();
    void find_data();
    void find();
};

void TestSubnetDetails::details_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("network");
    QTest::addColumn<QByteArray>("firstHost");
    QTest::addColumn<QByteArray>("lastHost");
    QTest::addColumn<QByteArray>("broadcast");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("prefixLength");
    QTest::addColumn<QByteArray>("wildcard");
    QTest::addColumn<uint>("hostCount");

    QTest::newRow("class C with leading zeros, first of 4")
        << QByteArray("192.168.001") << C << 2 << 0 << 1 << 4 << QByteArray("192.168.1.0") << QByteArray("192.168.1.1")
        << QByteArray("192.168.1.62") << QByteArray("192.168.1.63") << QByteArray("255.255.255.192") << 26
        << QByteArray("0.0.0.63") << 62u;
    QTest::newRow("class C, last of 4") << QByteArray("192.168.1") << C << 2 << 3 << 4 << 4
                                        << QByteArray("192.168.1.192") << QByteArray("192.168.1.193")
                                        << QByteArray("192.168.1.254") << QByteArray("192.168.1.255")
                                        << QByteArray("255.255.255.192") << 26 << QByteArray("0.0.0.63") << 62u;
    // Six subnet bits leave 2 host bits, which gives blocks of 4 with 2 hosts. Leading zeros on
    // every octet still give 192.168.10.0.
    QTest::newRow("class C with 2 host bits, first of 64")
        << QByteArray("0192.168.010") << C << 6 << 0 << 1 << 64 << QByteArray("192.168.10.0")
        << QByteArray("192.168.10.1") << QByteArray("192.168.10.2") << QByteArray("192.168.10.3")
        << QByteArray("255.255.255.252") << 30 << QByteArray("0.0.0.3") << 2u;
    // Index 31 times 4 addresses gives 124, so the block is .124–.127.
    QTest::newRow("class C with 2 host bits, middle of 64")
        << QByteArray("192.168.10") << C << 6 << 31 << 32 << 64 << QByteArray("192.168.10.124")
        << QByteArray("192.168.10.125") << QByteArray("192.168.10.126") << QByteArray("192.168.10.127")
        << QByteArray("255.255.255.252") << 30 << QByteArray("0.0.0.3") << 2u;
    QTest::newRow("class C with 2 host bits, last of 64")
        << QByteArray("192.168.10") << C << 6 << 63 << 64 << 64 << QByteArray("192.168.10.252")
        << QByteArray("192.168.10.253") << QByteArray("192.168.10.254") << QByteArray("192.168.10.255")
        << QByteArray("255.255.255.252") << 30 << QByteArray("0.0.0.3") << 2u;
    // In class B the third octet is host part, so a typed 5 is dropped and the network is
    // 172.16.0.0. Three bits give a /19, that is 2^13 = 8192 addresses and 8190 hosts.
    QTest::newRow("class B with leading zeros, first of 8")
        << QByteArray("0172.016.5") << B << 3 << 0 << 1 << 8 << QByteArray("172.16.0.0") << QByteArray("172.16.0.1")
        << QByteArray("172.16.31.254") << QByteArray("172.16.31.255") << QByteArray("255.255.224.0") << 19
        << QByteArray("0.0.31.255") << 8190u;
    // Each /19 spans 8192 ÷ 256 = 32 third-octet values, so index 4 starts at 4 × 32 =
    // 172.16.128.0.
    QTest::newRow("class B, middle of 8")
        << QByteArray("172.16.0") << B << 3 << 4 << 5 << 8 << QByteArray("172.16.128.0") << QByteArray("172.16.128.1")
        << QByteArray("172.16.159.254") << QByteArray("172.16.159.255") << QByteArray("255.255.224.0") << 19
        << QByteArray("0.0.31.255") << 8190u;
    QTest::newRow("class B, last of 8") << QByteArray("172.16.0") << B << 3 << 7 << 8 << 8 << QByteArray("172.16.224.0")
                                        << QByteArray("172.16.224.1") << QByteArray("172.16.255.254")
                                        << QByteArray("172.16.255.255") << QByteArray("255.255.224.0") << 19
                                        << QByteArray("0.0.31.255") << 8190u;
    // Zero subnet bits leave the whole class A network: the 5 and 7 are dropped, and there are
    // 2^24 − 2 = 16777214 hosts.
    QTest::newRow("class A, the one subnet of 1")
        << QByteArray("010.5.7") << A << 0 << 0 << 1 << 1 << QByteArray("10.0.0.0") << QByteArray("10.0.0.1")
        << QByteArray("10.255.255.254") << QByteArray("10.255.255.255") << QByteArray("255.0.0.0") << 8
        << QByteArray("0.255.255.255") << 16777214u;
    QTest::newRow("class A with leading zeros, first of 4194304")
        << QByteArray("010.5.7") << A << 22 << 0 << 1 << 4194304 << QByteArray("10.0.0.0") << QByteArray("10.0.0.1")
        << QByteArray("10.0.0.2") << QByteArray("10.0.0.3") << QByteArray("255.255.255.252") << 30
        << QByteArray("0.0.0.3") << 2u;
    // Index 2097152 times 4 addresses is 2^23, which is 128 in the second octet, so 10.128.0.0.
    QTest::newRow("class A, middle of 4194304")
        << QByteArray("10.0.0") << A << 22 << 2097152 << 2097153 << 4194304 << QByteArray("10.128.0.0")
        << QByteArray("10.128.0.1") << QByteArray("10.128.0.2") << QByteArray("10.128.0.3")
        << QByteArray("255.255.255.252") << 30 << QByteArray("0.0.0.3") << 2u;
    QTest::newRow("class A, last of 4194304")
        << QByteArray("10.0.0") << A << 22 << 4194303 << 4194304 << 4194304 << QByteArray("10.255.255.252")
        << QByteArray("10.255.255.253") << QByteArray("10.255.255.254") << QByteArray("10.255.255.255")
        << QByteArray("255.255.255.252") << 30 << QByteArray("0.0.0.3") << 2u;
}

// The fields are cast to int or uint so their types match the columns, since QTEST compares
// against the fetched type.
void TestSubnetDetails::details()
{
    QFETCH(QByteArray, octets);
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);
    QFETCH(int, index);

    const arith::SubnetDetails details = arith::subnetDetails(makeList(octets, addressClass, subnetBits), index);
    QTEST(int(details.number), "number");
    QTEST(int(details.count), "count");
    QTEST(bytes(details.network), "network");
    QTEST(bytes(details.firstHost), "firstHost");
    QTEST(bytes(details.lastHost), "lastHost");
    QTEST(bytes(details.broadcast), "broadcast");
    QTEST(bytes(details.mask), "mask");
    QTEST(details.prefixLength, "prefixLength");
    QTEST(bytes(details.wildcard), "wildcard");
    QTEST(uint(details.hostCount), "hostCount");
}

// Rows that find nothing carry −1 as their index. find() only compares the index when the outcome
// is Found.
void TestSubnetDetails::find_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<arith::FindOutcome>("outcome");
    QTest::addColumn<int>("index");

    using O = arith::FindOutcome;
    // The lambda keeps each case to one line of tag, octets, bits, text, outcome and index.
    const auto row
        = [](const char *tag, const QByteArray &octets, int subnetBits, const char *text, O outcome, int index) {
              QTest::newRow(tag) << octets << subnetBits << QByteArray(text) << outcome << index;
          };
    row("first address of the second subnet", ClassC, 2, "192.168.1.64", O::Found, 1);
    row("last address of the second subnet", ClassC, 2, "192.168.1.127", O::Found, 1);
    row("network's first address", ClassC, 2, "192.168.1.0", O::Found, 0);
    row("network's last address", ClassC, 2, "192.168.1.255", O::Found, 3);
    // Blanks and tabs around the text are allowed, and 0200 reads as 200. Since 200 ÷ 64 = 3
    // remainder 8, the index is 3.
    row("blanks around, leading zeros", ClassC, 2, " \t192.168.001.0200 ", O::Found, 3);
    row("just below the network", ClassC, 2, "192.168.0.255", O::OutsideNetwork, -1);
    row("just above the network", ClassC, 2, "192.168.2.0", O::OutsideNetwork, -1);
    // A bare number is a 1-based subnet number, so "1" gives index 0 and "4" gives index 3.
    row("number 1", ClassC, 2, "1", O::Found, 0);
    row("number N", ClassC, 2, "4", O::Found, 3);
    row("number N with blanks and a leading zero", ClassC, 2, " 04 ", O::Found, 3);
    row("number 0", ClassC, 2, "0", O::NumberOutOfRange, -1);
    row("number N+1", ClassC, 2, "5", O::NumberOutOfRange, -1);
    // A number too large for any integer type still counts as out of range, not as malformed text.
    row("number beyond any integer", ClassC, 2, "99999999999999999999999", O::NumberOutOfRange, -1);
    row("empty", ClassC, 2, "", O::NotAddressOrNumber, -1);
    row("blanks only", ClassC, 2, "  ", O::NotAddressOrNumber, -1);
    row("letters", ClassC, 2, "abc", O::NotAddressOrNumber, -1);
    // A minus sign or a fraction makes the text neither an address nor a number.
    row("negative number", ClassC, 2, "-1", O::NotAddressOrNumber, -1);
    row("number with a fraction", ClassC, 2, "2.5", O::NotAddressOrNumber, -1);
    row("three octets", ClassC, 2, "192.168.1", O::NotAddressOrNumber, -1);
    row("five octets", ClassC, 2, "192.168.1.1.1", O::NotAddressOrNumber, -1);
    row("octet above 255", ClassC, 2, "192.168.1.256", O::NotAddressOrNumber, -1);
    row("empty octet", ClassC, 2, "192.168..1", O::NotAddressOrNumber, -1);
    row("trailing dot", ClassC, 2, "192.168.1.1.", O::NotAddressOrNumber, -1);
    row("blank inside", ClassC, 2, "192.168. 1.1", O::NotAddressOrNumber, -1);
    row("full-width digit", ClassC, 2, "\xEF\xBC\x92", O::NotAddressOrNumber, -1);
    row("class A, last address", ClassA, 22, "10.255.255.255", O::Found, 4194303);
    row("class A, an address in the middle", ClassA, 22, "10.200.100.50", O::Found, 3283212);
    row("class A, number N", ClassA, 22, "4194304", O::Found, 4194303);
    row("class A, number N+1", ClassA, 22, "4194305", O::NumberOutOfRange, -1);
    row("class A, just above the network", ClassA, 22, "11.0.0.0", O::OutsideNetwork, -1);
}

void TestSubnetDetails::find()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, subnetBits);
    QFETCH(QByteArray, text);

    const arith::AddressClass addressClass = octets == ClassA ? A : C;
    const arith::FindResult result = arith::findSubnet(makeList(octets, addressClass, subnetBits), text.toStdString());
    QTEST(result.outcome, "outcome");
    // The index is only defined for Found, so it is only compared then.
    if (result.outcome == arith::FindOutcome::Found)
        QTEST(int(result.index), "index");
}

// QTEST_APPLESS_MAIN is used because this is pure arithmetic and needs no QApplication.
QTEST_APPLESS_MAIN(TestSubnetDetails)
#include "tst_subnetdetails.moc"
