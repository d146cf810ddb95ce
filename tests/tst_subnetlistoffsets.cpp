// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetlistoffsets.h"

#include <QTest>

#include <string>

// Lets QTest columns and QFETCH carry a SubnetList.
Q_DECLARE_METATYPE(arith::SubnetList)

// Character offsets in the list's text, worked out without formatting the lines before.
class TestSubnetListOffsets : public QObject {
    Q_OBJECT
private slots:
    void lineStartsOfFourQuarters();
    void lineStartsMatchTheText_data();
    void lineStartsMatchTheText();
    void everyOffsetOfASmallListIsItsPlace_data();
    void everyOffsetOfASmallListIsItsPlace();
    void offsetsOfTheLargestList();
};

namespace {

// The octet text is fixed, so rows differ only in class and subnet bits.
arith::SubnetList makeList(arith::AddressClass addressClass, int subnetBits)
{
    return arith::SubnetList({ "10", "20", "30" }, addressClass, subnetBits);
}

} // namespace

void TestSubnetListOffsets::lineStartsOfFourQuarters()
{
    // "192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n"
    const arith::SubnetList list({ "192", "168", "1" }, arith::AddressClass::C, 2);
    QCOMPARE(arith::lineStartOffset(list, 0), 0);
    QCOMPARE(arith::lineStartOffset(list, 1), 13);
    QCOMPARE(arith::lineStartOffset(list, 2), 27);
    QCOMPARE(arith::lineStartOffset(list, 3), 42);
    QCOMPARE(arith::lineStartOffset(list, 4), 57);
    QCOMPARE(arith::textOffset(list, { 2, 99 }), 40);
    QCOMPARE(arith::textOffset(list, { 4, 0 }), 57);
    QCOMPARE(arith::lineStartOffset(arith::SubnetList(), 0), 0);
}

void TestSubnetListOffsets::lineStartsMatchTheText_data()
{
    QTest::addColumn<arith::SubnetList>("list");
    for (const arith::AddressClass addressClass :
        { arith::AddressClass::C, arith::AddressClass::B, arith::AddressClass::A }) {
        const int classHostBits = arith::classfulPrefix(addressClass).hostBits();
        // Subnet bits stop two short of the class's host bits and never go above 14. Class C gets
        // 0 to 6, and classes B and A get 0 to 14, which is at most 16384 lines.
        for (int subnetBits = 0; subnetBits <= std::min(classHostBits - 2, 14); ++subnetBits) {
            const QByteArray name = "class host bits " + QByteArray::number(classHostBits) + ", subnet bits "
                + QByteArray::number(subnetBits);
            QTest::newRow(name.constData()) << makeList(addressClass, subnetBits);
        }
    }
}

void TestSubnetListOffsets::lineStartsMatchTheText()
{
    QFETCH(arith::SubnetList, list);
    std::size_t size = 0;
    // The loop runs up to count itself, so the start of the empty line past the end must equal the
    // length of the whole text. Each line adds its own length plus 2 for CR LF.
    for (std::int32_t line = 0; line <= list.count(); ++line) {
        QCOMPARE(std::size_t(arith::lineStartOffset(list, line)), size);
        if (line < list.count())
            size += list.line(line).size() + 2;
    }
}

void TestSubnetListOffsets::everyOffsetOfASmallListIsItsPlace_data()
{
    QTest::addColumn<arith::SubnetList>("list");
    QTest::newRow("class C, 3 subnet bits") << makeList(arith::AddressClass::C, 3);
    QTest::newRow("class B, 6 subnet bits") << makeList(arith::AddressClass::B, 6);
    QTest::newRow("class A, 2 subnet bits") << makeList(arith::AddressClass::A, 2);
    QTest::newRow("class A, 9 subnet bits") << makeList(arith::AddressClass::A, 9);
}

void TestSubnetListOffsets::everyOffsetOfASmallListIsItsPlace()
{
    QFETCH(arith::SubnetList, list);
    const std::string text = list.text();
    arith::TextPosition expected;
    // Offsets run up to and including the text size. The expected place moves to the next line
    // only after the LF, so the LF's offset is column length+1 of its own line and is reported as
    // between the line-end characters.
    for (std::int64_t offset = 0; offset <= std::int64_t(text.size()); ++offset) {
        const arith::TextOffsetPlace place = arith::textPlace(list, offset);
        QCOMPARE(place.position, expected);
        QCOMPARE(place.betweenLineEndCharacters, offset > 0 && text[std::size_t(offset - 1)] == '\r');
        // A place between CR and LF is left out of the round trip. For every other place,
        // textOffset must give back the same offset.
        if (!place.betweenLineEndCharacters)
            QCOMPARE(arith::textOffset(list, place.position), offset);
        if (offset < std::int64_t(text.size()) && text[std::size_t(offset)] == '\n')
            expected = { expected.line + 1, 0 };
        else
            ++expected.column;
    }
    // An offset far past the end lands on the list's end position.
    QCOMPARE(arith::textPlace(list, 1 << 30).position, list.textEnd());
}

void TestSubnetListOffsets::offsetsOfTheLargestList()
{
    const arith::SubnetList list({ "10", "0", "0" }, arith::AddressClass::A, 22);
    const std::int64_t size = std::int64_t(list.textSize(0, list.count()));
    QCOMPARE(arith::lineStartOffset(list, list.count()), size);
    QCOMPARE(arith::lineStartOffset(list, 2097152), std::int64_t(list.textSize(0, 2097152)));
    // "10.255.255.252\r\n" is the last line.
    QCOMPARE(arith::textPlace(list, size - 16).position, (arith::TextPosition { 4194303, 0 }));
    QCOMPARE(arith::textPlace(list, size - 3).position, (arith::TextPosition { 4194303, 13 }));
    QCOMPARE(arith::textPlace(list, size - 1).betweenLineEndCharacters, true);
}

// Nothing here needs widgets, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestSubnetListOffsets)
#include "tst_subnetlistoffsets.moc"
