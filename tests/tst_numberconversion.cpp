// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/numberconversion.h"

#include <QTest>

#include <optional>

class TestNumberConversion : public QObject {
    Q_OBJECT
private slots:
    void int16Reading_data();
    void int16Reading();
    void int32Reading_data();
    void int32Reading();
    void realConversion_data();
    void realConversion();
    void digitValueOfCharacters();
    void digitTexts();
};

void TestNumberConversion::int16Reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    // Surrounding blanks and a sign are accepted; fractions round half to even, so 2.5 gives 2,
    // 3.5 gives 4, and 2.51 gives 3.
    QTest::newRow("plain number") << QByteArray("18") << true << 18;
    QTest::newRow("blanks around") << QByteArray(" 18 ") << true << 18;
    QTest::newRow("tab, CR and LF around") << QByteArray("\t18\r\n") << true << 18;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("sign") << QByteArray("-7") << true << -7;
    QTest::newRow("plus sign") << QByteArray("+7") << true << 7;
    QTest::newRow("half rounds to even, down") << QByteArray("2.5") << true << 2;
    QTest::newRow("half rounds to even, up") << QByteArray("3.5") << true << 4;
    QTest::newRow("negative half to even") << QByteArray("-2.5") << true << -2;
    QTest::newRow("fraction above half") << QByteArray("2.51") << true << 3;
    QTest::newRow("exponent") << QByteArray("1e3") << true << 1000;
    QTest::newRow("largest") << QByteArray("32767") << true << 32767;
    QTest::newRow("smallest") << QByteArray("-32768") << true << -32768;
    // 32767.5 lies halfway between 32767 and 32768; half to even picks 32768, which is outside
    // int16, so the read fails.
    QTest::newRow("rounds up out of range") << QByteArray("32767.5") << false << 0;
    QTest::newRow("one above the largest") << QByteArray("32768") << false << 0;
    QTest::newRow("one below the smallest") << QByteArray("-32769") << false << 0;
    QTest::newRow("far out of range") << QByteArray("40000") << false << 0;
    // Everything below must fail: no digits, stray characters, an incomplete exponent,
    // hexadecimal, or infinity.
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("trailing letter") << QByteArray("12a") << false << 0;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0;
    QTest::newRow("lone sign") << QByteArray("-") << false << 0;
    QTest::newRow("lone point") << QByteArray(".") << false << 0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0;
}

void TestNumberConversion::int16Reading()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, converts);
    QFETCH(int, value);

    const std::optional<std::int16_t> result = arith::readInt16(text.toStdString());
    QCOMPARE(result.has_value(), converts);
    // The value column is compared only on success; in failing rows its 0 is ignored.
    if (converts)
        QCOMPARE(int(*result), value);
}

void TestNumberConversion::int32Reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("converts");
    // qint64 holds both -2147483648 and 2147483648, so the rows just outside int32 can still be
    // written down.
    QTest::addColumn<qint64>("value");

    QTest::newRow("nine digits") << QByteArray("999999999") << true << qint64(999999999);
    QTest::newRow("largest") << QByteArray("2147483647") << true << qint64(2147483647);
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << qint64(-2147483648LL);
    QTest::newRow("one above the largest") << QByteArray("2147483648") << false << qint64(0);
    QTest::newRow("half to even") << QByteArray("0.5") << true << qint64(0);
    QTest::newRow("not a number") << QByteArray("1.5.1") << false << qint64(0);
    // 2e-729 underflows a double to 0, and the read accepts that 0 rather than failing.
    QTest::newRow("too small for a double is 0") << QByteArray("2e-729") << true << qint64(0);
}

void TestNumberConversion::int32Reading()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, converts);
    QFETCH(qint64, value);

    const std::optional<std::int32_t> result = arith::readInt32(text.toStdString());
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(qint64(*result), value);
}

void TestNumberConversion::realConversion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("value");

    QTest::newRow("fraction") << QByteArray(" 1.25 ") << true << 1.25;
    // A point with digits on only one side is accepted.
    QTest::newRow("point first") << QByteArray(".5") << true << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << true << 5.0;
    QTest::newRow("large") << QByteArray("1e300") << true << 1e300;
    QTest::newRow("too large for a double") << QByteArray("1e999") << false << 0.0;
    QTest::newRow("too small for a double is 0") << QByteArray("2e-729") << true << 0.0;
    QTest::newRow("negative and too small is 0") << QByteArray("-2e-729") << true << 0.0;
    // 1e-310 is below the smallest normal double but still representable as a subnormal, so it is
    // kept.
    QTest::newRow("small, but not too small") << QByteArray("1e-310") << true << 1e-310;
    // 12345e-330 is 1.2345e-326, below the smallest subnormal, so it becomes 0 and still converts.
    QTest::newRow("too small with many digits before the point is 0") << QByteArray("12345e-330") << true << 0.0;
    // 400 zeros after the point, then 1e50: 1e-401 times 1e50 is 1e-351, which underflows to 0.
    QTest::newRow("too small after many zeros is 0") << QByteArray("0.").append(400, '0').append("1e50") << true << 0.0;
    // A 1 followed by 400 zeros, then e-50: 1e400 times 1e-50 is 1e350, beyond the largest double,
    // so it fails.
    QTest::newRow("too large in spite of a negative exponent")
        << QByteArray("1").append(400, '0').append("e-50") << false << 0.0;
    QTest::newRow("an exponent of more digits than any number is 0")
        << QByteArray("1e-").append(40, '9') << true << 0.0;
    QTest::newRow("a positive exponent of more digits than any number fails")
        << QByteArray("1e").append(40, '9') << false << 0.0;
    // A comma is not taken as a decimal point.
    QTest::newRow("comma") << QByteArray("1,5") << false << 0.0;
}

void TestNumberConversion::realConversion()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, converts);
    QFETCH(double, value);

    const std::optional<double> result = arith::toReal(text.toStdString());
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

void TestNumberConversion::digitValueOfCharacters()
{
    QCOMPARE(arith::digitValue('0'), 0);
    QCOMPARE(arith::digitValue('9'), 9);
    // Characters that are not decimal digits give 0, including letters and the character just
    // before 'a'.
    QCOMPARE(arith::digitValue('a'), 0);
    QCOMPARE(arith::digitValue('`'), 0);
    QCOMPARE(arith::digitValue(' '), 0);
}

void TestNumberConversion::digitTexts()
{
    // Only non-empty text made entirely of the digits 0 to 9 counts; signs, blanks and points do
    // not.
    QVERIFY(arith::isDigitText("0123456789"));
    QVERIFY(!arith::isDigitText(""));
    QVERIFY(!arith::isDigitText("-1"));
    QVERIFY(!arith::isDigitText(" 1"));
    QVERIFY(!arith::isDigitText("1.5"));

    // The second argument is the largest value allowed: 256 against 255 fails, and 100 leading
    // zeros do not count toward the limit.
    QCOMPARE(arith::digitTextValue("255", 255), std::optional<std::uint64_t>(255));
    QCOMPARE(arith::digitTextValue(std::string(100, '0') + "7", 255), std::optional<std::uint64_t>(7));
    QCOMPARE(arith::digitTextValue("256", 255), std::nullopt);
    // Forty nines exceed even a uint64, and this too gives nullopt rather than a wrapped value.
    QCOMPARE(arith::digitTextValue(std::string(40, '9'), 255), std::nullopt);
    QCOMPARE(arith::digitTextValue("", 255), std::nullopt);
    QCOMPARE(arith::digitTextValue(" 1", 255), std::nullopt);
    QCOMPARE(arith::digitTextValue("+1", 255), std::nullopt);
}

// No widgets are used, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestNumberConversion)
#include "tst_numberconversion.moc"
