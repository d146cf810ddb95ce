// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/binarydigits.h"

#include <QTest>

#include <cstdint>
#include <string>

// Data-driven checks of the arith digit functions: writing 16-bit and 32-bit integers as binary
// text, reading text back into an optional 32-bit value, and writing fixed eight-digit octets.
class TestBinaryDigits : public QObject {
    Q_OBJECT
private slots:
    void sixteenBitDigits_data();
    void sixteenBitDigits();
    void thirtyTwoBitDigits_data();
    void thirtyTwoBitDigits();
    void reading_data();
    void reading();
    void octets();
};

// The rows expect the shortest digits with no leading zeros, and an empty string for zero and for
// every negative input. Even the smallest value, whose two's-complement form has a one in every
// place, gives no digits.
void TestBinaryDigits::sixteenBitDigits_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("digits");

    QTest::newRow("255 is eight ones") << 255 << QByteArray("11111111");
    QTest::newRow("128 is a one and seven zeros") << 128 << QByteArray("10000000");
    QTest::newRow("12 has four digits and no padding") << 12 << QByteArray("1100");
    QTest::newRow("1 is a single digit") << 1 << QByteArray("1");
    QTest::newRow("0 gives no digits") << 0 << QByteArray("");
    QTest::newRow("a negative number gives no digits") << -7 << QByteArray("");
    QTest::newRow("the smallest number gives no digits") << -32768 << QByteArray("");
    QTest::newRow("the largest number is fifteen ones") << 32767 << QByteArray("111111111111111");
}

void TestBinaryDigits::sixteenBitDigits()
{
    QFETCH(int, number);
    QFETCH(QByteArray, digits);
    // The table holds plain int, so the cast picks the 16-bit overload; without it the 32-bit one
    // would run and the row for 32767 would still pass, hiding the difference.
    QCOMPARE(QByteArray::fromStdString(arith::toBinaryDigits(static_cast<std::int16_t>(number))), digits);
}

void TestBinaryDigits::thirtyTwoBitDigits_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("digits");

    QTest::newRow("999999999 has thirty digits") << 999999999 << QByteArray("111011100110101100100111111111");
    QTest::newRow("the largest number is thirty-one ones")
        << 2147483647 << QByteArray("1111111111111111111111111111111");
    // 65536 is 2 to the 16th, so the expected text is a one and sixteen zeros, one place beyond
    // any 16-bit value.
    QTest::newRow("a power of two") << 65536 << QByteArray("10000000000000000");
    QTest::newRow("0 gives no digits") << 0 << QByteArray("");
    QTest::newRow("the smallest number gives no digits") << int(INT32_MIN) << QByteArray("");
}

void TestBinaryDigits::thirtyTwoBitDigits()
{
    QFETCH(int, number);
    QFETCH(QByteArray, digits);
    QCOMPARE(QByteArray::fromStdString(arith::toBinaryDigits(static_cast<std::int32_t>(number))), digits);
}

// Each place is worth its digit times a power of two, counted from the right, so "12" is 1×2 + 2×1
// = 4. The rows also expect any other character to count as 0 and trailing blanks to be dropped.
// Failure means an empty optional, never a clamped value.
void TestBinaryDigits::reading_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    QTest::newRow("eight ones are 255") << QByteArray("11111111") << true << 255;
    QTest::newRow("eight zeros are 0") << QByteArray("00000000") << true << 0;
    QTest::newRow("the empty text is 0") << QByteArray("") << true << 0;
    QTest::newRow("blanks only are 0") << QByteArray("   ") << true << 0;
    QTest::newRow("1100 is 12") << QByteArray("1100") << true << 12;
    QTest::newRow("leading zeros change nothing") << QByteArray(std::string(39, '0').append("1").c_str()) << true << 1;
    QTest::newRow("a leading blank shifts the reading") << QByteArray(" 101") << true << 2;
    QTest::newRow("a trailing blank is ignored") << QByteArray("101 ") << true << 5;
    QTest::newRow("a tab is a character, not a blank") << QByteArray("\t101") << true << 5;
    QTest::newRow("a letter counts as 0") << QByteArray("1a") << true << 2;
    QTest::newRow("a grave accent counts as 0") << QByteArray("1`1") << true << 5;
    QTest::newRow("a digit above 1 counts with its own value") << QByteArray("12") << true << 4;
    QTest::newRow("a 9 in the lowest place") << QByteArray("9") << true << 9;
    QTest::newRow("a sign is no digit") << QByteArray("-1") << true << 1;
    // The rows expect a character from the Basic Multilingual Plane to take one place, so the 1
    // weighs 2, while the emoji takes two places and the 1 weighs 4.
    QTest::newRow("a Chinese character is one place") << QByteArray("1中") << true << 2;
    QTest::newRow("a character beyond the basic plane is two places") << QByteArray("1😀") << true << 4;
    QTest::newRow("a stray byte is one place") << QByteArray("1\xff") << true << 2;
    QTest::newRow("thirty-one ones are the largest number")
        << QByteArray(std::string(31, '1').c_str()) << true << 2147483647;
    // A one followed by thirty-one zeros is 2 to the 31st, or 2147483648, one above the largest
    // 32-bit value.
    QTest::newRow("a one followed by thirty-one zeros overflows")
        << QByteArray(std::string("1").append(31, '0').c_str()) << false << 0;
    QTest::newRow("a 2 in the place of 2 to the 30th overflows")
        << QByteArray(std::string("2").append(30, '0').c_str()) << false << 0;
    // 9 × 2 to the 28th is 2415919104, which passes 2147483647 even though the digit sits below
    // the top place.
    QTest::newRow("a 9 in the place of 2 to the 28th overflows")
        << QByteArray(std::string("9").append(28, '0').c_str()) << false << 0;
    // Thirty ones weighted 2 to the 30th down to 2 to the 1st sum to 2147483646; the 2 in the last
    // place adds 2, giving 2147483648.
    QTest::newRow("a sum that passes the largest number overflows")
        << QByteArray(std::string(30, '1').append("2").c_str()) << false << 0;
    // The weight of a place is worked out in double precision: 2 to the 1023rd still fits, the
    // 1024th overflows even under a 0 digit.
    QTest::newRow("1023 places of zeros are 0") << QByteArray(1023, '0') << true << 0;
    QTest::newRow("1024 places of zeros are 0") << QByteArray(1024, '0') << true << 0;
    QTest::newRow("1024 places ending in a one are 1") << QByteArray(1023, '0').append('1') << true << 1;
    QTest::newRow("1025 places of zeros overflow") << QByteArray(1025, '0') << false << 0;
    QTest::newRow("1025 places ending in a one overflow") << QByteArray(1024, '0').append('1') << false << 0;
    QTest::newRow("1100 zeros overflow") << QByteArray(1100, '0') << false << 0;
    QTest::newRow("1024 places of letters are 0") << QByteArray(1024, 'a') << true << 0;
    QTest::newRow("1025 places of letters overflow") << QByteArray(1025, 'a') << false << 0;
    // One leading blank, 1024 zeros and 31743 trailing blanks make 32768 characters, of which the
    // rows expect only the zeros to count.
    QTest::newRow("blanks around 1024 places do not count")
        << QByteArray(1024, '0').prepend(' ').append(32768 - 1025, ' ') << true << 0;
    QTest::newRow("a trimmed text of 32767 characters overflows") << QByteArray(32767, '0') << false << 0;
    QTest::newRow("a trimmed text of 32768 characters overflows") << QByteArray(32768, '0') << false << 0;
    // The text is 32768 characters long, but only the 1 is left once the trailing blanks are
    // dropped, so the length alone does not overflow.
    QTest::newRow("a one and 32767 trailing blanks is 1") << QByteArray(32767, ' ').prepend('1') << true << 1;
    QTest::newRow("32768 blanks are 0") << QByteArray(32768, ' ') << true << 0;
}

void TestBinaryDigits::reading()
{
    QFETCH(QByteArray, digits);
    QFETCH(bool, converts);
    QFETCH(int, value);

    const std::optional<std::int32_t> result = arith::fromBinaryDigits(digits.toStdString());
    QCOMPARE(result.has_value(), converts);
    // The value is read only when a result is expected, because dereferencing an empty optional
    // would be undefined.
    if (converts)
        QCOMPARE(*result, value);
}

// Unlike toBinaryDigits, an octet is padded with leading zeros to exactly eight digits, so 1
// becomes "00000001".
void TestBinaryDigits::octets()
{
    QCOMPARE(arith::toBinaryOctet(192), std::string("11000000"));
    QCOMPARE(arith::toBinaryOctet(0), std::string("00000000"));
    QCOMPARE(arith::toBinaryOctet(255), std::string("11111111"));
    QCOMPARE(arith::toBinaryOctet(1), std::string("00000001"));
    // Every octet is eight binary digits that read back as its value.
    for (int value = 0; value <= 255; ++value) {
        const std::string digits = arith::toBinaryOctet(std::uint8_t(value));
        QCOMPARE(digits.size(), std::size_t(8));
        QCOMPARE(digits.find_first_not_of("01"), std::string::npos);
        // Reading back through fromBinaryDigits ties the two functions together; leading zeros
        // must not change the value.
        QCOMPARE(arith::fromBinaryDigits(digits), std::optional<std::int32_t>(value));
    }
}

// No QApplication is created, since these functions need no event loop.
QTEST_APPLESS_MAIN(TestBinaryDigits)
#include "tst_binarydigits.moc"
