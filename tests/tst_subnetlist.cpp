// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetlist.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

// Short names for the address classes used in the data rows.
constexpr arith::AddressClass A = arith::AddressClass::A;
constexpr arith::AddressClass B = arith::AddressClass::B;
constexpr arith::AddressClass C = arith::AddressClass::C;

} // namespace

// Checks arith::SubnetList: its whole text, single lines, runs of lines or characters written into
// caller buffers, and the mapping between lines, subnets and addresses.
class TestSubnetList : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void classAWithTenSubnetBits();
    void largestListAsText();
    void runOfLines_data();
    void runOfLines();
    void runOfCharacters_data();
    void runOfCharacters();
    void emptyList();
    void longestLineFitsTheLineSize_data();
    void longestLineFitsTheLineSize();
    void linesAreTheCoreSubnets();
};

void TestSubnetList::lines_data()
{
    // first, second and third are the octets as typed. subnetBits gives 2^subnetBits lines. text
    // is the whole list, with CR LF after every line.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<QByteArray>("text");

    // 2 bits in class C give 2^2 = 4 subnets of 64 addresses each.
    QTest::newRow("class C with 2 subnet bits gives the four quarters")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << C << 2
        << QByteArray("192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n");
    // A count of 5 needs 3 bits, since 2 bits give only 4, so the 2^3 = 8 lines step by 256 / 8 =
    // 32.
    QTest::newRow("class C with 3 subnet bits, asked for 5, gives 8 lines in steps of 32")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << C << 3
        << QByteArray("192.168.1.0\r\n192.168.1.32\r\n192.168.1.64\r\n192.168.1.96\r\n"
                      "192.168.1.128\r\n192.168.1.160\r\n192.168.1.192\r\n192.168.1.224\r\n");
    QTest::newRow("class B with 2 subnet bits")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << B << 2
        << QByteArray("172.16.0.0\r\n172.16.64.0\r\n172.16.128.0\r\n172.16.192.0\r\n");
    // Class B's network is two octets, so the typed third octet 9 is dropped and the third octet
    // comes from the subnet; 1 bit gives .0 and .128.
    QTest::newRow("class B leaves a typed third octet out") << QByteArray("172") << QByteArray("16") << QByteArray("9")
                                                            << B << 1 << QByteArray("172.16.0.0\r\n172.16.128.0\r\n");
    // In class A only the first octet belongs to the network and keeps its typed form 010; the
    // rest comes from the subnet.
    QTest::newRow("class A keeps leading zeros and leaves the typed octets 5 and 7 out")
        << QByteArray("010") << QByteArray("5") << QByteArray("7") << A << 2
        << QByteArray("010.0.0.0\r\n010.64.0.0\r\n010.128.0.0\r\n010.192.0.0\r\n");
    // Network octets keep every leading zero as typed, while the host octet is written plain.
    QTest::newRow("class C with leading zeros in every octet")
        << QByteArray("0192") << QByteArray("00168") << QByteArray("001") << C << 1
        << QByteArray("0192.00168.001.0\r\n0192.00168.001.128\r\n");
    // 0 subnet bits give a single line, the classful network itself.
    QTest::newRow("count 1 in class A is the class network")
        << QByteArray("10") << QByteArray("0") << QByteArray("0") << A << 0 << QByteArray("10.0.0.0\r\n");
    QTest::newRow("count 1 in class B is the class network")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << B << 0 << QByteArray("172.16.0.0\r\n");
    QTest::newRow("count 1 in class C is the class network")
        << QByteArray("192") << QByteArray("168") << QByteArray("1") << C << 0 << QByteArray("192.168.1.0\r\n");
}

void TestSubnetList::lines()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);
    QFETCH(QByteArray, text);

    const arith::SubnetList list(
        { first.toStdString(), second.toStdString(), third.toStdString() }, addressClass, subnetBits);
    // text() ends every line, the last one too, with CR LF.
    QCOMPARE(QByteArray::fromStdString(list.text()), text);

    // Each line on its own, as the view draws it, agrees with the whole text.
    std::string joined;
    // line(i) has no line end, so CR LF is added back for the comparison.
    for (std::int32_t i = 0; i < list.count(); ++i)
        joined += list.line(i) + "\r\n";
    QCOMPARE(QByteArray::fromStdString(joined), text);
}

void TestSubnetList::classAWithTenSubnetBits()
{
    const arith::SubnetList list({ "10", "0", "0" }, arith::AddressClass::A, 10);
    QCOMPARE(list.count(), 1024);
    QCOMPARE(list.line(0), std::string("10.0.0.0"));
    QCOMPARE(list.line(1), std::string("10.0.64.0"));
    QCOMPARE(list.line(2), std::string("10.0.128.0"));
    QCOMPARE(list.line(3), std::string("10.0.192.0"));
    QCOMPARE(list.line(4), std::string("10.1.0.0"));
    QCOMPARE(list.line(1023), std::string("10.255.192.0"));
}

void TestSubnetList::largestListAsText()
{
    // 22 bits in class A give 2^22 = 4194304 /30 subnets, four addresses apart.
    const arith::SubnetList list({ "10", "0", "0" }, arith::AddressClass::A, 22);
    QCOMPARE(list.count(), 4194304);
    const std::string text = list.text();
    // Each line has 7 fixed characters (the 10, three dots, CR LF): 4194304 × 7 = 29360128. The
    // second and third octets each add 10780672 digits and the fourth 10747904 (164 digits for
    // 0–252 in steps of 4, times 65536), totalling 61669376.
    QCOMPARE(text.size(), std::size_t(61669376));
    // The first two lines take 10 bytes each; the last two take 16 each.
    QCOMPARE(QByteArray::fromStdString(text.substr(0, 20)), QByteArray("10.0.0.0\r\n10.0.0.4\r\n"));
    QCOMPARE(
        QByteArray::fromStdString(text.substr(text.size() - 32)), QByteArray("10.255.255.248\r\n10.255.255.252\r\n"));
}

void TestSubnetList::runOfLines_data()
{
    // first and end are line indexes, with end exclusive.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("one line in the middle") << 1 << 2 << QByteArray("172.16.0.4\r\n");
    QTest::newRow("a run across a change of the third octet")
        << 63 << 66 << QByteArray("172.16.0.252\r\n172.16.1.0\r\n172.16.1.4\r\n");
    // 14 bits give 16384 lines, so 16383 is the last.
    QTest::newRow("the last line") << 16383 << 16384 << QByteArray("172.16.255.252\r\n");
    // first equal to end writes nothing.
    QTest::newRow("no lines") << 5 << 5 << QByteArray();
}

void TestSubnetList::runOfLines()
{
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(QByteArray, text);

    // 14 bits in class B give /30 subnets four addresses apart.
    const arith::SubnetList list({ "172", "16", "0" }, arith::AddressClass::B, 14);
    // The buffer is sized by textSize for the same range. writeText returns one past the last byte
    // written, so the difference must be exactly that size.
    QByteArray buffer(qsizetype(list.textSize(first, end)), '\0');
    const char *written = list.writeText(first, end, buffer.data());
    QCOMPARE(written - buffer.constData(), buffer.size());
    QCOMPARE(buffer, text);
}

void TestSubnetList::runOfCharacters_data()
{
    // A position is a line index and a column within that line; the run goes from from up to, but
    // not including, to.
    QTest::addColumn<int>("fromLine");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("toLine");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("inside one line") << 1 << 4 << 1 << 9 << QByteArray("168.1");
    QTest::newRow("a line's end and the next line's start") << 0 << 8 << 1 << 3 << QByteArray("1.0\r\n192");
    QTest::newRow("head, whole middle lines and tail")
        << 0 << 9 << 3 << 5 << QByteArray(".0\r\n192.168.1.64\r\n192.168.1.128\r\n192.1");
    QTest::newRow("a whole line with its end") << 2 << 0 << 3 << 0 << QByteArray("192.168.1.128\r\n");
    // Line index 4, one past the last subnet, is the empty line after the text; column 0 there
    // takes in the final CR LF.
    QTest::newRow("the whole text, to the empty line after it")
        << 0 << 0 << 4 << 0 << QByteArray("192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n");
    QTest::newRow("from the last line's end to the empty line") << 3 << 13 << 4 << 0 << QByteArray("\r\n");
    QTest::newRow("a column past the line's end is its end") << 1 << 40 << 2 << 3 << QByteArray("\r\n192");
    // A to before from, or equal to it, gives an empty run.
    QTest::newRow("backwards is nothing") << 2 << 0 << 1 << 5 << QByteArray();
    QTest::newRow("an empty run is nothing") << 1 << 5 << 1 << 5 << QByteArray();
}

void TestSubnetList::runOfCharacters()
{
    QFETCH(int, fromLine);
    QFETCH(int, fromColumn);
    QFETCH(int, toLine);
    QFETCH(int, toColumn);
    QFETCH(QByteArray, text);

    const arith::SubnetList list({ "192", "168", "1" }, arith::AddressClass::C, 2);
    const arith::TextPosition from { fromLine, fromColumn };
    const arith::TextPosition to { toLine, toColumn };
    QByteArray bytes(qsizetype(list.textSize(from, to)), '\0');
    QCOMPARE(list.writeText(from, to, bytes.data()) - bytes.constData(), bytes.size());
    QCOMPARE(bytes, text);

    // The same characters as UTF-16, as a string holds them.
    std::u16string units(list.textSize(from, to), u'\0');
    QCOMPARE(list.writeText(from, to, units.data()) - units.data(), qsizetype(units.size()));
    // The Latin-1 reading of the bytes must equal the UTF-16 text, so both writers agree character
    // for character.
    QCOMPARE(QString::fromStdU16String(units), QString::fromLatin1(text));
}

void TestSubnetList::emptyList()
{
    // A default-constructed list has no lines and empty text.
    const arith::SubnetList list;
    QVERIFY(list.isEmpty());
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.text(), std::string());
}

void TestSubnetList::longestLineFitsTheLineSize_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<int>("longestLineSize"); // with its CR LF

    // 0192.00168.001.192 is 4 + 5 + 3 + 3 digits and three dots; with CR LF that makes 20.
    QTest::newRow("class C with leading zeros, up to .192")
        << QByteArray("0192") << QByteArray("00168") << QByteArray("001") << C << 2 << 20;
    QTest::newRow("class B up to 172.16.255.252")
        << QByteArray("172") << QByteArray("16") << QByteArray("0") << B << 14 << 16;
    QTest::newRow("class A up to 10.255.252.0")
        << QByteArray("10") << QByteArray("0") << QByteArray("0") << A << 14 << 14;
    QTest::newRow("class A with one line, 1.0.0.0")
        << QByteArray("1") << QByteArray("0") << QByteArray("0") << A << 0 << 9;
}

void TestSubnetList::longestLineFitsTheLineSize()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, third);
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);
    QFETCH(int, longestLineSize);

    const arith::SubnetList list(
        { first.toStdString(), second.toStdString(), third.toStdString() }, addressClass, subnetBits);
    std::size_t longest = 0;
    for (std::int32_t i = 0; i < list.count(); ++i)
        longest = std::max(longest, list.textSize(i, i + 1));
    QCOMPARE(longest, std::size_t(longestLineSize));
    // maxLineSize() may exceed the longest line but must not be below it.
    QVERIFY(list.maxLineSize() >= longest);

    // A buffer of maxLineSize() per line takes a run of the longest lines, and the writer
    // stays inside it: the guard characters after it are untouched.
    const std::int32_t end = list.count();
    // Takes the last three lines, or all of them when the list has fewer, as in the one-line row.
    const std::int32_t begin = std::max(0, end - 3);
    const std::size_t room = std::size_t(end - begin) * list.maxLineSize();
    // Four # guard characters follow the room.
    std::string buffer(room + 4, '#');
    const char *written = list.writeText(begin, end, buffer.data());
    QCOMPARE(std::size_t(written - buffer.data()), list.textSize(begin, end));
    QCOMPARE(buffer.substr(room), std::string("####"));
}

void TestSubnetList::linesAreTheCoreSubnets()
{
    // For random plans: line i is the network octets as typed, then the host octets of the
    // classful network's subnet i, and each of that subnet's addresses finds line i again.
    QRandomGenerator random(1994);
    // Writes a value with 0 to 2 leading zeros, as a user may type it.
    const auto typed
        = [&random](std::uint32_t value) { return std::string(random.bounded(3), '0') + std::to_string(value); };
    // 2000 rounds from a fixed seed, so a failing plan comes back on the next run.
    for (int round = 0; round < 2000; ++round) {
        const auto addressClass = arith::AddressClass(random.bounded(3));
        const arith::Prefix classPrefix = arith::classfulPrefix(addressClass);
        // bounded(n) returns 0 to n − 1, so subnetBits is at most the class's host bits minus 2.
        const int subnetBits = int(random.bounded(classPrefix.hostBits() - 1));
        // The first octet comes from 0–127, 128–191 or 192–223, the range matching the chosen
        // class.
        const std::uint32_t first = addressClass == A ? random.bounded(128u)
            : addressClass == B                       ? random.bounded(128u, 192u)
                                                      : random.bounded(192u, 224u);
        const std::uint32_t second = random.bounded(256u);
        const std::uint32_t third = random.bounded(256u);
        const arith::SubnetList list({ typed(first), typed(second), typed(third) }, addressClass, subnetBits);
        // Picks a random line index from 0 to count − 1.
        const std::int32_t i = std::int32_t(random.bounded(quint32(list.count())));

        const arith::Network subnet = list.subnet(i);
        // The subnet's prefix is the class prefix lengthened by the subnet bits, and the subnet
        // lies in the class network.
        QCOMPARE(subnet.prefix().length(), classPrefix.length() + subnetBits);
        QVERIFY(list.classNetwork().contains(subnet));
        // The class network is the one containing the typed octets with a fourth octet of 0.
        QCOMPARE(list.classNetwork().address(),
            arith::Network::containing(arith::Ipv4Address::fromOctets(first, second, third, 0), classPrefix).address());
        const std::string plain = subnet.address().text();
        // The class prefix length divided by 8 counts the network octets; hostStart moves past
        // that many dots in the plain address.
        const std::size_t classOctets = std::size_t(classPrefix.length() / 8);
        std::size_t hostStart = 0;
        for (std::size_t octet = 0; octet < classOctets; ++octet)
            hostStart = plain.find('.', hostStart) + 1;
        const std::string typedOctets[] = { list.octets().first, list.octets().second, list.octets().third };
        std::string expected;
        for (std::size_t octet = 0; octet < classOctets; ++octet)
            expected += typedOctets[octet] + '.';
        expected += plain.substr(hostStart);
        QCOMPARE(list.line(i), expected);
        // The line's size with CR LF is its length plus 2.
        QCOMPARE(list.textSize(i, i + 1), expected.size() + 2);

        // Picks a random address inside the subnet, from its network address up to its last
        // address.
        const arith::Ipv4Address inside(
            subnet.address().value() + std::uint32_t(random.bounded(quint64(subnet.addressCount()))));
        // subnetIndexOf must map that address back to line i.
        QCOMPARE(list.subnetIndexOf(inside), std::optional<std::int32_t>(i));
    }
}

// QTEST_APPLESS_MAIN runs without a QApplication, since only arith code is tested here.
QTEST_APPLESS_MAIN(TestSubnetList)
#include "tst_subnetlist.moc"
