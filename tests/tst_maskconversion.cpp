// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/binarydigits.h"
#include "arith/ipv4.h"
#include "arith/maskconversion.h"

#include <QTest>

#include <random>
#include <string>

using arith::MaskConversionOutcome;
using arith::MaskConverterMode;
using arith::MaskFields;

// Declaring the two enums as metatypes lets them be columns in the data tables.
Q_DECLARE_METATYPE(MaskConverterMode)
Q_DECLARE_METATYPE(MaskConversionOutcome)

namespace {

using FieldList = QList<QByteArray>;

// The eighteen boxes by rows: decimal, binary and prefix-length inputs, then the same results.
// A row given shorter than four octets is filled up with empty texts.
FieldList boxes(FieldList decimalIn, FieldList binaryIn, QByteArray prefixIn, FieldList decimalOut, FieldList binaryOut,
    QByteArray prefixOut)
{
    // Always 18 texts in the window's box order: 4 decimal, 4 binary and the prefix length for the
    // inputs, then the same for the results.
    FieldList all;
    const auto append = [&all](FieldList row) {
        // Pads a short row with empty texts so each row takes up exactly four places.
        while (row.size() < 4)
            row.append(QByteArray());
        all += row;
    };
    append(decimalIn);
    append(binaryIn);
    // The prefix length is one text and is added unpadded.
    all.append(prefixIn);
    append(decimalOut);
    append(binaryOut);
    all.append(prefixOut);
    return all;
}

// The field of the window's box Text<box>: boxes 1 to 9 are the inputs, 10 to 18 the results,
// each side its four decimal octets, its four binary octets and its prefix length.
std::string *field(MaskFields &fields, int box)
{
    // Maps a box number to its field; for example box 14 gives place (14 - 1) % 9 = 4, the first
    // binary result, and boxes 9 and 18 give place 8, a prefix length.
    arith::MaskRows &rows = box <= 9 ? fields.input : fields.result;
    const int place = (box - 1) % 9;
    if (place < 4)
        return &rows.decimal[std::size_t(place)];
    if (place < 8)
        return &rows.binary[std::size_t(place - 4)];
    return &rows.prefixLength;
}

// Needs the 18 texts that boxes() builds; at() is called for each box from 1 to 18.
MaskFields toFields(const FieldList &texts)
{
    MaskFields fields;
    for (int box = 1; box <= 18; ++box)
        *field(fields, box) = texts.at(box - 1).toStdString();
    return fields;
}

// Takes the fields by value because field() hands out non-const pointers.
FieldList toList(MaskFields fields)
{
    FieldList texts;
    for (int box = 1; box <= 18; ++box)
        texts.append(QByteArray::fromStdString(*field(fields, box)));
    return texts;
}

// Eight ones or eight zeros, the binary text of the octets 255 and 0.
const QByteArray Ones("11111111");
const QByteArray Zeros("00000000");
// The text put in the prefix-length result for a mask whose ones are not all leading.
const QByteArray NonStandard("非标准子网掩码");

bool isDecimalText(const std::string &text)
{
    // Digits only, at least one, with no sign or blanks.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isBinaryText(const std::string &text)
{
    // An empty text passes, because conversions can leave a binary result box empty.
    return text.find_first_not_of("01") == std::string::npos;
}

} // namespace

class TestMaskConversion : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void prefixLengthLookup_data();
    void prefixLengthLookup();
    void everyStandardMaskHasItsLength();
    void randomTextsGiveOnlyWellFormedResults();
};

// Each row gives a mode, the 18 boxes before, the outcome expected and the 18 boxes after the
// conversion.
void TestMaskConversion::conversion_data()
{
    QTest::addColumn<MaskConverterMode>("mode");
    QTest::addColumn<FieldList>("before");
    QTest::addColumn<MaskConversionOutcome>("outcome");
    QTest::addColumn<FieldList>("after");

    constexpr auto Decimal = MaskConverterMode::Decimal;
    constexpr auto Binary = MaskConverterMode::Binary;
    constexpr auto Prefix = MaskConverterMode::PrefixLength;
    constexpr auto Converted = MaskConversionOutcome::Converted;
    // The result boxes hold markers so the rows that convert nothing can show that they stay
    // untouched.
    const FieldList someResults = boxes({}, {}, "", { "1", "2", "3", "4" }, { "x", "y", "z", "w" }, "r");

    // Decimal mode writes the binary results and the prefix-length result and leaves the decimal
    // results as they were.
    QTest::newRow("decimal 255.255.255.0 is prefix length 24")
        << Decimal << boxes({ "255", "255", "255", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "255", "255", "255", "0" }, {}, "", {}, { Ones, Ones, Ones, Zeros }, "24");
    QTest::newRow("decimal 255.255.255.255 is prefix length 32")
        << Decimal << boxes({ "255", "255", "255", "255" }, {}, "", {}, {}, "") << Converted
        << boxes({ "255", "255", "255", "255" }, {}, "", {}, { Ones, Ones, Ones, Ones }, "32");
    QTest::newRow("decimal 255.255.128.0 is prefix length 17")
        << Decimal << boxes({ "255", "255", "128", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "255", "255", "128", "0" }, {}, "", {}, { Ones, Ones, "10000000", Zeros }, "17");
    QTest::newRow("decimal 255 alone fills the other octets with 0")
        << Decimal << boxes({ "255" }, {}, "", {}, {}, "") << Converted
        << boxes({ "255", "0", "0", "0" }, {}, "", {}, { Ones, Zeros, Zeros, Zeros }, "8");
    // The first octet converts to no binary digits and that box stays empty, while the second and
    // third octets get eight zeros.
    QTest::newRow("decimal row filled in its last octet only")
        << Decimal << boxes({ "", "", "", "252" }, {}, "", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "252" }, {}, "", {}, { "", Zeros, Zeros, "11111100" }, NonStandard);
    QTest::newRow("decimal 0.0.0.0 leaves the first binary octet empty and is not standard")
        << Decimal << boxes({ "0", "0", "0", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, "", {}, { "", Zeros, Zeros, Zeros }, NonStandard);
    QTest::newRow("decimal 255.0.255.0 is not standard")
        << Decimal << boxes({ "255", "0", "255", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "255", "0", "255", "0" }, {}, "", {}, { Ones, Zeros, Ones, Zeros }, NonStandard);
    QTest::newRow("decimal 192.168.1.12 is written without padding")
        << Decimal << boxes({ "192", "168", "1", "12" }, {}, "", {}, {}, "") << Converted
        << boxes({ "192", "168", "1", "12" }, {}, "", {}, { "11000000", "10101000", "1", "1100" }, NonStandard);
    // 300 = 256 + 32 + 8 + 4, which is 100101100, so the binary text is not cut to eight digits.
    QTest::newRow("decimal 300 gets nine binary digits")
        << Decimal << boxes({ "300", "0", "0", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "300", "0", "0", "0" }, {}, "", {}, { "100101100", Zeros, Zeros, Zeros }, NonStandard);
    QTest::newRow("decimal abc keeps the old binary octet and counts as 0")
        << Decimal << boxes({ "abc", "255", "0", "0" }, {}, "", {}, { "old", "old", "old", "old" }, "") << Converted
        << boxes({ "abc", "255", "0", "0" }, {}, "", {}, { "old", Ones, Zeros, Zeros }, NonStandard);
    QTest::newRow("decimal 40000 does not fit and counts as 0")
        << Decimal << boxes({ "255", "255", "40000", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "255", "255", "40000", "0" }, {}, "", {}, { Ones, Ones, Zeros, Zeros }, "16");
    QTest::newRow("decimal -1 gives no digits, replaced by zeros from the second octet on")
        << Decimal << boxes({ "-1", "-1", "0", "0" }, {}, "", {}, {}, "") << Converted
        << boxes({ "-1", "-1", "0", "0" }, {}, "", {}, { "", Zeros, Zeros, Zeros }, NonStandard);
    QTest::newRow("decimal text of blanks is not empty and converts nothing")
        << Decimal << boxes({ " ", "", "", "" }, {}, "", {}, {}, "") << Converted
        << boxes({ " ", "0", "0", "0" }, {}, "", {}, { "", Zeros, Zeros, Zeros }, NonStandard);
    QTest::newRow("decimal conversion leaves the decimal results alone")
        << Decimal << boxes({ "255", "255", "255", "0" }, { "1" }, "9", { "1", "2", "3", "4" }, {}, "") << Converted
        << boxes({ "255", "255", "255", "0" }, { "1" }, "9", { "1", "2", "3", "4" }, { Ones, Ones, Ones, Zeros }, "24");
    // An empty decimal row gives NothingToConvert and leaves every box, the prefix length
    // included, unchanged.
    QTest::newRow("decimal row empty changes nothing")
        << Decimal << boxes({}, { "1" }, "8", {}, {}, "") << MaskConversionOutcome::NothingToConvert
        << boxes({}, { "1" }, "8", {}, {}, "");

    // Binary mode fills the empty decimal inputs with "0" and writes the decimal results and the
    // prefix length.
    QTest::newRow("binary 255.255.255.252 is prefix length 30")
        << Binary << boxes({}, { Ones, Ones, Ones, "11111100" }, "", {}, {}, "") << Converted
        << boxes(
               { "0", "0", "0", "0" }, { Ones, Ones, Ones, "11111100" }, "", { "255", "255", "255", "252" }, {}, "30");
    QTest::newRow("binary eight ones alone give 255.0.0.0")
        << Binary << boxes({}, { Ones }, "", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, { Ones }, "", { "255", "0", "0", "0" }, {}, "8");
    QTest::newRow("binary 1.1.1.1 is not standard")
        << Binary << boxes({}, { "1", "1", "1", "1" }, "", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, { "1", "1", "1", "1" }, "", { "1", "1", "1", "1" }, {}, NonStandard);
    // Characters other than 1 read as 0: 1111111a gives 254 and 111111`0 gives 252.
    QTest::newRow("binary letters and grave accents count as zeros")
        << Binary << boxes({}, { "1111111a", "11111111", "111111`0", "0" }, "", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, { "1111111a", "11111111", "111111`0", "0" }, "", { "254", "255", "252", "0" },
               {}, NonStandard);
    // 32 ones are too long to convert, so the first decimal result keeps its 255 and is read as
    // 255 for the prefix length.
    QTest::newRow("binary input too long keeps the old decimal octet and reads it")
        << Binary << boxes({}, { std::string(32, '1').c_str(), Ones, "0", "0" }, "", { "255" }, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, { std::string(32, '1').c_str(), Ones, "0", "0" }, "",
               { "255", "255", "0", "0" }, {}, "16");
    // 31 ones are 2147483647, which is written out, but as an octet it counts as 0, so the mask is
    // not standard.
    QTest::newRow("binary of thirty-one ones is written but read back as 0")
        << Binary << boxes({}, { std::string(31, '1').c_str() }, "", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, { std::string(31, '1').c_str() }, "", { "2147483647", "0", "0", "0" }, {},
               NonStandard);
    // The binary results and the typed decimal 7 are left as they were; only the empty decimal
    // inputs become "0".
    QTest::newRow("binary conversion leaves the binary results and the decimal input alone")
        << Binary << boxes({ "7" }, { Ones }, "", {}, { "a", "b", "c", "d" }, "") << Converted
        << boxes({ "7", "0", "0", "0" }, { Ones }, "", { "255", "0", "0", "0" }, { "a", "b", "c", "d" }, "8");
    QTest::newRow("binary row empty changes nothing")
        << Binary << boxes({ "255" }, {}, "8", {}, {}, "") << MaskConversionOutcome::NothingToConvert
        << boxes({ "255" }, {}, "8", {}, {}, "");

    // Prefix mode writes the decimal and binary results and leaves the prefix-length result as it
    // was.
    QTest::newRow("prefix length 24") << Prefix << boxes({}, {}, "24", {}, {}, "") << Converted
                                      << boxes({ "0", "0", "0", "0" }, {}, "24", { "255", "255", "255", "0" },
                                             { Ones, Ones, Ones, Zeros }, "");
    QTest::newRow("prefix length 30") << Prefix << boxes({}, {}, "30", {}, {}, "") << Converted
                                      << boxes({ "0", "0", "0", "0" }, {}, "30", { "255", "255", "255", "252" },
                                             { Ones, Ones, Ones, "11111100" }, "");
    QTest::newRow("prefix length 32") << Prefix << boxes({}, {}, "32", {}, {}, "") << Converted
                                      << boxes({ "0", "0", "0", "0" }, {}, "32", { "255", "255", "255", "255" },
                                             { Ones, Ones, Ones, Ones }, "");
    // 20 = 16 + 4, so the third octet gets four ones: 11110000, which is 240.
    QTest::newRow("prefix length 20") << Prefix << boxes({}, {}, "20", {}, {}, "") << Converted
                                      << boxes({ "0", "0", "0", "0" }, {}, "20", { "255", "255", "240", "0" },
                                             { Ones, Ones, "11110000", Zeros }, "");
    QTest::newRow("prefix length 16") << Prefix << boxes({}, {}, "16", {}, {}, "") << Converted
                                      << boxes({ "0", "0", "0", "0" }, {}, "16", { "255", "255", "0", "0" },
                                             { Ones, Ones, Zeros, Zeros }, "");
    // 15 = 8 + 7, so the second octet is 11111110, which is 254.
    QTest::newRow("prefix length 15") << Prefix << boxes({}, {}, "15", {}, {}, "") << Converted
                                      << boxes({ "0", "0", "0", "0" }, {}, "15", { "255", "254", "0", "0" },
                                             { Ones, "11111110", Zeros, Zeros }, "");
    QTest::newRow("prefix length 8") << Prefix << boxes({}, {}, "8", {}, {}, "") << Converted
                                     << boxes({ "0", "0", "0", "0" }, {}, "8", { "255", "0", "0", "0" },
                                            { Ones, Zeros, Zeros, Zeros }, "");
    QTest::newRow("prefix length 7") << Prefix << boxes({}, {}, "7", {}, {}, "") << Converted
                                     << boxes({ "0", "0", "0", "0" }, {}, "7", { "254", "0", "0", "0" },
                                            { "11111110", Zeros, Zeros, Zeros }, "");
    QTest::newRow("prefix length 0 is all zeros")
        << Prefix << boxes({}, {}, "0", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, "0", { "0", "0", "0", "0" }, { Zeros, Zeros, Zeros, Zeros }, "");
    QTest::newRow("prefix length abc counts as 0")
        << Prefix << boxes({}, {}, "abc", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, "abc", { "0", "0", "0", "0" }, { Zeros, Zeros, Zeros, Zeros }, "");
    // A length above 32 writes decimal zeros and leaves the empty binary results empty.
    QTest::newRow("prefix length 33 with empty results gives decimal zeros")
        << Prefix << boxes({}, {}, "33", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, "33", { "0", "0", "0", "0" }, {}, "");
    QTest::newRow("prefix length 33 repeats an earlier conversion")
        << Prefix << boxes({}, {}, "33", { "1", "2", "3", "4" }, { Ones, Ones, "11000000", Zeros }, "r") << Converted
        << boxes(
               { "0", "0", "0", "0" }, {}, "33", { "255", "255", "192", "0" }, { Ones, Ones, "11000000", Zeros }, "r");
    // The binary result 101 is kept and read as 5 for the first decimal result, while the others
    // become zeros.
    QTest::newRow("prefix length -1 keeps the first binary octet")
        << Prefix << boxes({}, {}, "-1", {}, { "101" }, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, "-1", { "5", "0", "0", "0" }, { "101", Zeros, Zeros, Zeros }, "");
    QTest::newRow("prefix length 40000 does not fit and counts as 0")
        << Prefix << boxes({}, {}, "40000", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, "40000", { "0", "0", "0", "0" }, { Zeros, Zeros, Zeros, Zeros }, "");
    // An empty prefix length gives PrefixLengthMissing and every box stays as before.
    QTest::newRow("prefix length missing changes nothing")
        << Prefix << someResults << MaskConversionOutcome::PrefixLengthMissing << someResults;
    QTest::newRow("prefix length of a blank is not missing")
        << Prefix << boxes({}, {}, " ", {}, {}, "") << Converted
        << boxes({ "0", "0", "0", "0" }, {}, " ", { "0", "0", "0", "0" }, { Zeros, Zeros, Zeros, Zeros }, "");
    // The typed 9 stays and only the empty decimal inputs become "0".
    QTest::newRow("prefix length keeps a typed decimal octet")
        << Prefix << boxes({ "9" }, {}, "8", {}, {}, "") << Converted
        << boxes({ "9", "0", "0", "0" }, {}, "8", { "255", "0", "0", "0" }, { Ones, Zeros, Zeros, Zeros }, "");
}

void TestMaskConversion::conversion()
{
    QFETCH(MaskConverterMode, mode);
    QFETCH(FieldList, before);
    QFETCH(MaskConversionOutcome, outcome);
    QFETCH(FieldList, after);

    MaskFields fields = toFields(before);
    // The conversion works in place on all 18 fields, so the whole list is compared, not only the
    // boxes the mode writes.
    QCOMPARE(arith::convertMask(mode, fields), outcome);
    QCOMPARE(toList(fields), after);
}

void TestMaskConversion::prefixLengthLookup_data()
{
    QTest::addColumn<QList<int>>("octets");
    // A row's expected -1 stands for std::nullopt from the lookup.
    QTest::addColumn<int>("length"); // -1 for none

    QTest::newRow("255.255.255.0 is 24") << QList<int> { 255, 255, 255, 0 } << 24;
    QTest::newRow("128.0.0.0 is 1") << QList<int> { 128, 0, 0, 0 } << 1;
    QTest::newRow("255.255.255.255 is 32") << QList<int> { 255, 255, 255, 255 } << 32;
    QTest::newRow("255.255.254.0 is 23") << QList<int> { 255, 255, 254, 0 } << 23;
    QTest::newRow("0.0.0.0 has no length") << QList<int> { 0, 0, 0, 0 } << -1;
    QTest::newRow("a gap in the ones has no length") << QList<int> { 255, 0, 255, 0 } << -1;
    QTest::newRow("an octet above 255 has no length") << QList<int> { 255, 256, 0, 0 } << -1;
    QTest::newRow("a negative octet has no length") << QList<int> { 255, -1, 0, 0 } << -1;
}

void TestMaskConversion::prefixLengthLookup()
{
    QFETCH(QList<int>, octets);
    QFETCH(int, length);

    // The octets are narrowed to std::int16_t, the lookup's octet type; -1 and 256 still fit and
    // must be rejected.
    const std::optional<int> found = arith::standardPrefixLength(
        { std::int16_t(octets[0]), std::int16_t(octets[1]), std::int16_t(octets[2]), std::int16_t(octets[3]) });
    QCOMPARE(found.value_or(-1), length);
}

void TestMaskConversion::everyStandardMaskHasItsLength()
{
    // The mask of each length from 1 to 32 is, as binary digits, its length in ones followed
    // by zeros, and its octets give that length back.
    for (int length = 1; length <= 32; ++length) {
        // Every length from 1 to 32 is expected to give a mask, which is dereferenced without a
        // check.
        const arith::Ipv4Address mask = arith::Prefix::fromLength(length)->mask();
        std::string bits;
        std::array<std::int16_t, 4> octets {};
        for (int octet = 0; octet < 4; ++octet) {
            // toBinaryDigits gives unpadded digits, as the conversion rows show with "1", so each
            // octet is padded on the left to eight digits.
            std::string digits = arith::toBinaryDigits(std::int16_t(mask.octet(octet)));
            bits += std::string(8 - digits.size(), '0') + digits;
            octets[std::size_t(octet)] = mask.octet(octet);
        }
        QCOMPARE(QByteArray::fromStdString(bits),
            QByteArray(std::string(std::size_t(length), '1').append(std::size_t(32 - length), '0').c_str()));
        QCOMPARE(arith::standardPrefixLength(octets), std::optional<int>(length));
    }
    QCOMPARE(arith::standardPrefixLength({ 0, 0, 0, 0 }), std::nullopt);
}

// Random texts from the characters that matter to the conversions: every result field must end
// up a decimal text, a binary text, 非标准子网掩码 or as it was; the inputs stay as typed.
void TestMaskConversion::randomTextsGiveOnlyWellFormedResults()
{
    // The pieces include multi-byte characters and a lone 0xff byte, so texts can be invalid UTF-8
    // or split oddly by a length cut.
    const std::string pieces[] = { "0", "1", "2", "9", " ", "-", "+", ".", "e", "a", "`", "x", "中", "😀", "\xff" };
    // A fixed seed gives every run the same 4000 cases, so a failure can be repeated.
    std::mt19937 random(20131114);
    const auto randomText = [&](std::size_t longest) {
        std::string text;
        // The length runs from 0 to longest pieces inclusive, so empty texts also come up.
        const std::size_t length = random() % (longest + 1);
        for (std::size_t i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        return text;
    };

    for (int round = 0; round < 4000; ++round) {
        const std::string digits = randomText(40);
        if (const std::optional<std::int32_t> value = arith::fromBinaryDigits(digits))
            QVERIFY2(*value >= 0, digits.c_str());
        // Up to 31 ones fit a std::int32_t, so for pure binary texts of that length the value must
        // equal std::stoll read in base 2.
        if (!digits.empty() && digits.size() <= 31 && isBinaryText(digits))
            QCOMPARE(arith::fromBinaryDigits(digits), std::optional<std::int32_t>(std::stoll(digits, nullptr, 2)));

        MaskFields fields;
        for (int box = 1; box <= 18; ++box)
            *field(fields, box) = random() % 3 == 0 ? std::string() : randomText(box <= 9 ? 12 : 40);
        MaskFields before = fields;
        // The remainder 0, 1 or 2 is cast to a mode, so all three modes are drawn.
        const auto mode = static_cast<MaskConverterMode>(random() % 3);
        arith::convertMask(mode, fields);

        for (int box = 1; box <= 9; ++box) {
            const std::string &was = *field(before, box);
            const std::string &now = *field(fields, box);
            // An input may change only when one of the four decimal input boxes was empty and
            // became "0".
            QVERIFY2(now == was || (box <= 4 && was.empty() && now == "0"), now.c_str());
        }
        for (int box = 10; box <= 18; ++box) {
            const std::string &was = *field(before, box);
            const std::string &now = *field(fields, box);
            // Boxes 10 to 13 take decimal texts, 14 to 17 binary texts (empty included), and 18 a
            // decimal text or the non-standard mark, unless the box kept its old text.
            const bool wellFormed = now == was || (box <= 13 && isDecimalText(now))
                || (box >= 14 && box <= 17 && isBinaryText(now))
                || (box == 18 && (isDecimalText(now) || now == NonStandard.toStdString()));
            QVERIFY2(wellFormed, (std::to_string(box) + ": " + now).c_str());
        }
    }
}

// QTEST_APPLESS_MAIN runs without a QApplication, because these tests call only the conversion
// functions.
QTEST_APPLESS_MAIN(TestMaskConversion)
#include "tst_maskconversion.moc"
