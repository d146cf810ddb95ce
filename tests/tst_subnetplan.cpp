// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetplan.h"

#include <QTest>

using arith::PlanRejection;

// Lets the rejection enum serve as a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(PlanRejection)

class TestSubnetPlan : public QObject {
    Q_OBJECT
private slots:
    void acceptedPlans_data();
    void acceptedPlans();
    void rejections_data();
    void rejections();
    void addressShownBeforeCountIsRefused();
    void classBoundaries_data();
    void classBoundaries();
    void subnetBits_data();
    void subnetBits();
    void rejectionResponses();
};

void TestSubnetPlan::acceptedPlans_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("network");
    QTest::addColumn<QByteArray>("classLetter");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("hosts");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<int>("maxSubnets");
    QTest::addColumn<int>("hostBits");

    QTest::newRow("class C, 4 subnets") << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("4")
                                        << QByteArray("192.168.1.0") << QByteArray("C") << QByteArray("255.255.255.192")
                                        << 62 << 2 << 4 << 6;
    QTest::newRow("class B, 3 subnets") << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("3")
                                        << QByteArray("172.16.0.0") << QByteArray("B") << QByteArray("255.255.192.0")
                                        << 16382 << 2 << 4 << 14;
    // 1000 needs 10 bits, since 512 < 1000 ≤ 1024. Class A's 24 host bits drop to 14, and the mask
    // becomes /18.
    QTest::newRow("class A, 1000 subnets")
        << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("1000") << QByteArray("10.0.0.0")
        << QByteArray("A") << QByteArray("255.255.192.0") << 16382 << 10 << 1024 << 14;
    // One subnet takes no bits, so the class mask stays and all 24 host bits give 2^24 - 2 hosts.
    QTest::newRow("class A, 1 subnet") << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("1")
                                       << QByteArray("10.0.0.0") << QByteArray("A") << QByteArray("255.0.0.0")
                                       << 16777214 << 0 << 1 << 24;
    QTest::newRow("class B, 1 subnet") << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("1")
                                       << QByteArray("172.16.0.0") << QByteArray("B") << QByteArray("255.255.0.0")
                                       << 65534 << 0 << 1 << 16;
    QTest::newRow("class C, 1 subnet") << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("1")
                                       << QByteArray("192.168.1.0") << QByteArray("C") << QByteArray("255.255.255.0")
                                       << 254 << 0 << 1 << 8;
    QTest::newRow("class C, 64 subnets, the largest")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << QByteArray("64") << QByteArray("192.168.1.0")
        << QByteArray("C") << QByteArray("255.255.255.252") << 2 << 6 << 64 << 2;
    QTest::newRow("class B, 16384 subnets, the largest")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << QByteArray("16384") << QByteArray("172.16.0.0")
        << QByteArray("B") << QByteArray("255.255.255.252") << 2 << 14 << 16384 << 2;
    QTest::newRow("class A, 4194304 subnets, the largest")
        << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("4194304") << QByteArray("10.0.0.0")
        << QByteArray("A") << QByteArray("255.255.255.252") << 2 << 22 << 4194304 << 2;
    // The network text keeps the octets as typed, so "001" stays "001".
    QTest::newRow("leading zeros kept in the address")
        << QByteArray("192") << QByteArray("168") << QByteArray("001") << QByteArray("4") << QByteArray("192.168.001.0")
        << QByteArray("C") << QByteArray("255.255.255.192") << 62 << 2 << 4 << 6;
    QTest::newRow("first octet 0 is class A")
        << QByteArray("0") << QByteArray("0") << QByteArray("0") << QByteArray("2") << QByteArray("0.0.0.0")
        << QByteArray("A") << QByteArray("255.128.0.0") << 8388606 << 1 << 2 << 23;
}

void TestSubnetPlan::acceptedPlans()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(QByteArray, count);

    // All four boxes go in as text, and planSubnets does the parsing, range and class checks
    // itself.
    const arith::PlanOutcome outcome
        = arith::planSubnets({ first.toStdString(), second.toStdString(), third.toStdString(), count.toStdString() });
    QVERIFY(!outcome.rejection);
    QVERIFY(outcome.plan);
    const arith::SubnetPlan &plan = *outcome.plan;
    QTEST(QByteArray::fromStdString(plan.networkText), "network");
    QTEST(QByteArray(arith::classLetter(plan.addressClass)), "classLetter");
    QTEST(QByteArray::fromStdString(plan.maskText()), "mask");
    QTEST(int(plan.hostsPerSubnet()), "hosts");
    QTEST(plan.subnetBits, "subnetBits");
    // maxSubnets is 2^subnetBits, not the count asked for, which is why 3 and 1000 give 4 and
    // 1024.
    QTEST(int(plan.subnetCount()), "maxSubnets");
    QTEST(plan.hostBits(), "hostBits");
}

void TestSubnetPlan::rejections_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<PlanRejection>("rejection");

    // With every box empty, the count's emptiness is what gets reported, so it is checked before
    // the octets'.
    QTest::newRow("empty count before empty octets")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << PlanRejection::CountEmpty;
    QTest::newRow("empty first octet") << QByteArray() << QByteArray("1") << QByteArray("1") << QByteArray("4")
                                       << PlanRejection::FirstOctetEmpty;
    QTest::newRow("empty second octet") << QByteArray("1") << QByteArray() << QByteArray("1") << QByteArray("4")
                                        << PlanRejection::SecondOctetEmpty;
    QTest::newRow("empty third octet") << QByteArray("1") << QByteArray("1") << QByteArray() << QByteArray("4")
                                       << PlanRejection::ThirdOctetEmpty;
    QTest::newRow("class D") << QByteArray("224") << QByteArray("1") << QByteArray("1") << QByteArray("4")
                             << PlanRejection::ClassD;
    QTest::newRow("class E") << QByteArray("255") << QByteArray("1") << QByteArray("1") << QByteArray("4")
                             << PlanRejection::ClassE;
    // Values above 255, letters and a minus sign each make the first octet invalid instead of
    // picking a class.
    QTest::newRow("first octet above 255") << QByteArray("256") << QByteArray("1") << QByteArray("1") << QByteArray("4")
                                           << PlanRejection::FirstOctetInvalid;
    QTest::newRow("first octet with letters") << QByteArray("abc") << QByteArray("1") << QByteArray("1")
                                              << QByteArray("4") << PlanRejection::FirstOctetInvalid;
    QTest::newRow("negative first octet") << QByteArray("-1") << QByteArray("1") << QByteArray("1") << QByteArray("4")
                                          << PlanRejection::FirstOctetInvalid;
    QTest::newRow("second octet above 255") << QByteArray("1") << QByteArray("256") << QByteArray("1")
                                            << QByteArray("4") << PlanRejection::SecondOctetInvalid;
    QTest::newRow("fractional second octet") << QByteArray("1") << QByteArray("1.5") << QByteArray("1")
                                             << QByteArray("4") << PlanRejection::SecondOctetInvalid;
    QTest::newRow("third octet above 255") << QByteArray("1") << QByteArray("2") << QByteArray("300") << QByteArray("4")
                                           << PlanRejection::ThirdOctetInvalid;
    // A 23-digit third octet is still reported against its own box.
    QTest::newRow("huge third octet") << QByteArray("1") << QByteArray("2") << QByteArray("99999999999999999999999")
                                      << QByteArray("4") << PlanRejection::ThirdOctetInvalid;
    // "00" is zero subnets and is refused as invalid, not as empty.
    QTest::newRow("count of two zeros") << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("00")
                                        << PlanRejection::CountInvalid;
    QTest::newRow("negative count") << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("-3")
                                    << PlanRejection::CountInvalid;
    QTest::newRow("fractional count") << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("2.5")
                                      << PlanRejection::CountInvalid;
    QTest::newRow("count with letters") << QByteArray("10") << QByteArray("0") << QByteArray("0") << QByteArray("abc")
                                        << PlanRejection::CountInvalid;
    // The count one past each class's largest, 65, 16385 and 4194305, is refused as too many.
    QTest::newRow("class C, 65 subnets") << QByteArray("192") << QByteArray("168") << QByteArray("1")
                                         << QByteArray("65") << PlanRejection::TooManySubnets;
    QTest::newRow("class B, 16385 subnets") << QByteArray("172") << QByteArray("16") << QByteArray("0")
                                            << QByteArray("16385") << PlanRejection::TooManySubnets;
    QTest::newRow("class A, 4194305 subnets") << QByteArray("10") << QByteArray("0") << QByteArray("0")
                                              << QByteArray("4194305") << PlanRejection::TooManySubnets;
    // Forty nines are too large for any integer type, yet they are reported as too many subnets,
    // not as an invalid count.
    QTest::newRow("count of forty digits") << QByteArray("10") << QByteArray("0") << QByteArray("0")
                                           << QByteArray(40, '9') << PlanRejection::TooManySubnets;
}

void TestSubnetPlan::rejections()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(QByteArray, count);
    QFETCH(PlanRejection, rejection);

    const arith::PlanOutcome outcome
        = arith::planSubnets({ first.toStdString(), second.toStdString(), third.toStdString(), count.toStdString() });
    QVERIFY(!outcome.plan);
    QVERIFY(outcome.rejection);
    // A rejected outcome carries one rejection and no plan.
    QCOMPARE(*outcome.rejection, rejection);
}

void TestSubnetPlan::addressShownBeforeCountIsRefused()
{
    // Too many subnets is found only after the octets are read and classed, so the outcome still
    // holds the network text and class for display.
    const arith::PlanOutcome tooMany = arith::planSubnets({ "192", "168", "1", "65" });
    QCOMPARE(tooMany.networkText.value_or(""), std::string("192.168.1.0"));
    QCOMPARE(tooMany.addressClass.value(), arith::AddressClass::C);

    const arith::PlanOutcome badOctet = arith::planSubnets({ "1", "2", "300", "4" });
    // An invalid octet stops the plan before any network text is built.
    QVERIFY(!badOctet.networkText);
}

void TestSubnetPlan::classBoundaries_data()
{
    QTest::addColumn<uint>("firstOctet");
    QTest::addColumn<QByteArray>("classLetter");
    QTest::addColumn<int>("hostBits");

    QTest::newRow("0 is class A") << 0u << QByteArray("A") << 24;
    QTest::newRow("127 is class A") << 127u << QByteArray("A") << 24;
    QTest::newRow("128 is class B") << 128u << QByteArray("B") << 16;
    QTest::newRow("191 is class B") << 191u << QByteArray("B") << 16;
    QTest::newRow("192 is class C") << 192u << QByteArray("C") << 8;
    QTest::newRow("223 is class C") << 223u << QByteArray("C") << 8;
    // Classes D and E and the value 256 have no class, so the letter column is empty and the host
    // bits go unused.
    QTest::newRow("224 is class D") << 224u << QByteArray() << 0;
    QTest::newRow("239 is class D") << 239u << QByteArray() << 0;
    QTest::newRow("240 is class E") << 240u << QByteArray() << 0;
    QTest::newRow("255 is class E") << 255u << QByteArray() << 0;
    QTest::newRow("256 is no address") << 256u << QByteArray() << 0;
}

void TestSubnetPlan::classBoundaries()
{
    QFETCH(uint, firstOctet);
    QFETCH(QByteArray, classLetter);
    QFETCH(int, hostBits);

    const arith::Classification classification = arith::classify(firstOctet);
    if (classLetter.isEmpty()) {
        QVERIFY(!classification.addressClass);
        // 224 to 239 is class D, 240 to 255 is class E, and anything above is not an octet. Each
        // gets its own rejection.
        const PlanRejection expected = firstOctet <= 239 ? PlanRejection::ClassD
            : firstOctet <= 255                          ? PlanRejection::ClassE
                                                         : PlanRejection::FirstOctetInvalid;
        QCOMPARE(classification.rejection.value(), expected);
        return;
    }
    QVERIFY(classification.addressClass);
    QCOMPARE(QByteArray(arith::classLetter(*classification.addressClass)), classLetter);
    const arith::Prefix classPrefix = arith::classfulPrefix(*classification.addressClass);
    QCOMPARE(classPrefix.hostBits(), hostBits);
    // The class's mask ends in hostBits 0 bits.
    QCOMPARE(std::uint64_t(classPrefix.wildcard().value()) + 1, std::uint64_t(1) << hostBits);
}

void TestSubnetPlan::subnetBits_data()
{
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<int>("bits");

    // The result is the smallest n with 2^n ≥ count. For example, 5 needs 3, since 4 < 5 ≤ 8.
    QTest::newRow("1 needs no bit") << 1ULL << 0;
    QTest::newRow("2") << 2ULL << 1;
    QTest::newRow("5 rounds up") << 5ULL << 3;
    QTest::newRow("8 is exact") << 8ULL << 3;
    QTest::newRow("9 rounds up") << 9ULL << 4;
    QTest::newRow("1024 is exact") << 1024ULL << 10;
    QTest::newRow("1025") << 1025ULL << 11;
    QTest::newRow("2^22") << 4194304ULL << 22;
    // 2^22 + 1 gives 23 bits, more than class A allows. The limit is applied by planSubnets, as
    // the TooManySubnets rows show.
    QTest::newRow("2^22 + 1") << 4194305ULL << 23;
}

void TestSubnetPlan::subnetBits()
{
    QFETCH(qulonglong, count);
    QTEST(arith::subnetBitsFor(count), "bits");
}

void TestSubnetPlan::rejectionResponses()
{
    // An empty count gets no message and moves the focus nowhere.
    const arith::RejectionResponse silent = arith::responseTo(PlanRejection::CountEmpty);
    QVERIFY(!silent.hasMessage);
    QVERIFY(!silent.focus);

    // A class D octet gets a message, empties the three octet boxes but keeps the count, and
    // focuses the first octet.
    const arith::RejectionResponse classD = arith::responseTo(PlanRejection::ClassD);
    QVERIFY(classD.hasMessage && classD.emptiesOctets && !classD.emptiesCount);
    QCOMPARE(classD.focus.value(), arith::InputBox::FirstOctet);

    // A bad third octet gets a message and focuses that box without emptying any box.
    const arith::RejectionResponse thirdOctet = arith::responseTo(PlanRejection::ThirdOctetInvalid);
    QVERIFY(thirdOctet.hasMessage && !thirdOctet.emptiesOctets && !thirdOctet.emptiesCount);
    QCOMPARE(thirdOctet.focus.value(), arith::InputBox::ThirdOctet);

    // Too many subnets empties only the count box and focuses it.
    const arith::RejectionResponse tooMany = arith::responseTo(PlanRejection::TooManySubnets);
    QVERIFY(tooMany.hasMessage && !tooMany.emptiesOctets && tooMany.emptiesCount);
    QCOMPARE(tooMany.focus.value(), arith::InputBox::Count);
}

// Plan arithmetic needs no widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestSubnetPlan)
#include "tst_subnetplan.moc"
