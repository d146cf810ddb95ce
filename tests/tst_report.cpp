// SPDX-License-Identifier: GPL-3.0-or-later
// The report's bytes, and the save policy as both systems keep it; what only one system has is
// in tst_savefile_linux and tst_savefile_windows.
#include "report/reportfile.h"
#include "resources/appinfo.h"
#include "resources/siteconfig.h"
#include "tests/support/savefixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <new>
#include <optional>

using report::SaveError;
using namespace SaveFixtures;

namespace {

// The Windows build's code page.
constexpr char Cp936[] = "windows-936";

report::ReportFields exampleFields()
{
    return {
        QStringLiteral("192.168.1.0"),
        QStringLiteral("C"),
        QStringLiteral("4"),
        QStringLiteral("255.255.255.192"),
        QStringLiteral("62"),
        QStringLiteral("2"),
        QStringLiteral("4"),
        QStringLiteral("6"),
        QStringLiteral("62"),
        arith::SubnetList({ "192", "168", "1" }, arith::AddressClass::C, 2),
    };
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void exampleMatchesFixture_data();
    void exampleMatchesFixture();
    void zonePaddingOfLine11_data();
    void zonePaddingOfLine11();
    void declinedListingLeavesOneEmptyLine();
    void charactersOutsideCodePage936BecomeQuestionMarks();
    void listIsWrittenInRunsThatJoinUp_data();
    void listIsWrittenInRunsThatJoinUp();
    void writtenReportMatchesRenderedOne();
    void writeReplacesLongerReportWhole();
    void failedWriteKeepsPreviousReport_data();
    void failedWriteKeepsPreviousReport();
    void directoryWithoutNewFilesRewritesReportInPlace();
    void failedWriteInPlaceSaysSo();
    void directoryWithoutNewFilesAndNoReportFails();
    void memoryRunningOutKeepsPreviousReport();
    void fileOpenInAnotherProgramIsLeftAlone_data();
    void fileOpenInAnotherProgramIsLeftAlone();
};

void TestReport::exampleMatchesFixture_data()
{
    QTest::addColumn<QByteArray>("codePage"); // empty: the system's
    QTest::addColumn<QByteArray>("locale");   // LC_ALL while rendering; empty: as it is
    QTest::addColumn<QString>("fixture");
    const QString cp936 = QStringLiteral("fixtures/report-192.168.1.0-4-subnets.txt");
    const QString utf8 = QStringLiteral("fixtures/report-192.168.1.0-4-subnets.utf8.txt");
    QTest::newRow("code page 936 (Windows)") << QByteArray("windows-936") << QByteArray() << cp936;
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray() << utf8;
    QTest::newRow("the system's in a UTF-8 locale") << QByteArray() << QByteArray("C.UTF-8") << utf8;
    QTest::newRow("the system's in the C locale is UTF-8") << QByteArray() << QByteArray("C") << utf8;
    QTest::newRow("the system's in a GB18030 locale") << QByteArray() << QByteArray("zh_CN.GB18030") << cp936;
    for (const SaveFixtures::CodePageRow &row : SaveFixtures::systemCodePageRows())
        QTest::newRow(row.name) << row.codePage << row.locale << (row.inCodePage936 ? cp936 : utf8);
}

void TestReport::exampleMatchesFixture()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, locale);
    QFETCH(QString, fixture);
    QByteArray expected = readFile(QFINDTESTDATA(fixture));
    QVERIFY(!expected.isEmpty());
    // The fixture holds the default home page and version 1.8 in its title; a build may set
    // others. Both are ASCII, the same bytes in every code page.
    expected.replace("http://www.example.com/", SiteConfig::HomeUrl.toLatin1());
    QCOMPARE(expected.count("v1.8  "), 1);
    expected.replace("v1.8  ", "v" QINGSHU_VERSION "  ");
    if (!locale.isEmpty() && !localeInstalled(locale))
        QSKIP("the locale is not installed on this system");
    const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray previousLocale = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] { hadLocale ? qputenv("LC_ALL", previousLocale) : qunsetenv("LC_ALL"); });
    if (!locale.isEmpty())
        qputenv("LC_ALL", locale);

    const QByteArray bytes = report::renderReport(exampleFields(), codePage.isEmpty() ? nullptr : codePage.constData());
    QCOMPARE(bytes, expected);
    QCOMPARE(linesOf(bytes).size(), 24);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
}

void TestReport::zonePaddingOfLine11_data()
{
    QTest::addColumn<QString>("maxSubnets");
    QTest::addColumn<QString>("line11");

    QTest::newRow("one digit is followed by 8 blanks") << QStringLiteral(
        "4") << QStringLiteral("子网最多：4        （本程序在计算子网时不减2，即启用子网位全0和全1）");
    QTest::newRow("seven digits are followed by 2 blanks") << QStringLiteral(
        "4194304") << QStringLiteral("子网最多：4194304  （本程序在计算子网时不减2，即启用子网位全0和全1）");
}

void TestReport::zonePaddingOfLine11()
{
    QFETCH(QString, maxSubnets);
    QFETCH(QString, line11);

    report::ReportFields fields = exampleFields();
    fields.maxSubnets = maxSubnets;
    const QByteArray line = linesOf(report::renderReport(fields, Cp936)).at(10);
    QVERIFY(line.endsWith('\r'));
    QCOMPARE(fromCodePage936(line.chopped(1)), line11);
}

void TestReport::declinedListingLeavesOneEmptyLine()
{
    report::ReportFields fields = exampleFields();
    fields.subnetList = arith::SubnetList();
    const QByteArray bytes = report::renderReport(fields, Cp936);
    const QByteArray shortRule = QByteArray("\xA1\xAA").repeated(8);
    QVERIFY(bytes.endsWith(
        "\xD2\xD4\xCF\xC2\xCA\xC7\xCB\xF9\xD3\xD0\xD7\xD3\xCD\xF8:\r\n" + shortRule + "\r\n\r\n" + shortRule + "\r\n"));
    QCOMPARE(linesOf(bytes).size(), 20);
}

void TestReport::charactersOutsideCodePage936BecomeQuestionMarks()
{
    report::ReportFields fields = exampleFields();
    fields.requestedCount = QStringLiteral("4\U0001F600\u0250");
    // A list made from octets that are not ASCII goes through the same conversion: "１" is
    // A3 B1 in code page 936.
    fields.subnetList
        = arith::SubnetList({ QStringLiteral("\uFF11\U0001F600").toStdString(), "0", "0" }, arith::AddressClass::A, 0);
    const QList<QByteArray> lines = linesOf(report::renderReport(fields, Cp936));
    // 要划分的子网数为：
    QCOMPARE(lines.at(6),
        QByteArray("\xD2\xAA\xBB\xAE\xB7\xD6\xB5\xC4\xD7\xD3\xCD\xF8\xCA\xFD\xCE\xAA\xA3\xBA"
                   "4??\r"));
    QCOMPARE(lines.at(18), QByteArray("\xA3\xB1?.0.0.0\r"));
}

void TestReport::listIsWrittenInRunsThatJoinUp_data()
{
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");

    QTest::newRow("one line") << arith::AddressClass::C << 0;
    QTest::newRow("a few lines in one run") << arith::AddressClass::B << 6;
    QTest::newRow("65536 lines in several runs") << arith::AddressClass::A << 16;
    QTest::newRow("the largest list") << arith::AddressClass::A << 22;
}

void TestReport::listIsWrittenInRunsThatJoinUp()
{
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);

    const arith::SubnetList list({ "10", "172", "16" }, addressClass, subnetBits);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(report::writeSubnetLines(buffer, list));
    QVERIFY(buffer.data() == QByteArray::fromStdString(list.text()));
}

void TestReport::writtenReportMatchesRenderedOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    report::ReportFields fields = exampleFields();
    fields.subnetList = arith::SubnetList({ "010", "0", "0" }, arith::AddressClass::A, 16);

    QCOMPARE(report::writeReport(path, fields, Cp936), std::nullopt);
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes == report::renderReport(fields, Cp936));
    QVERIFY(bytes.contains("\r\n010.0.0.0\r\n010.0.1.0\r\n"));
    QVERIFY(bytes.contains("\r\n010.255.255.0\r\n\r\n\xA1\xAA"));
}

void TestReport::writeReplacesLongerReportWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, QByteArray(4096, 'x')));

    QCOMPARE(saveBytes(path, "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::failedWriteKeepsPreviousReport_data()
{
    QTest::addColumn<bool>("targetIsDirectory");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("a read-only report is kept") << false << std::optional(SaveError::ReadOnlyFile);
    QTest::newRow("a directory of the report's name is kept") << true << std::optional(SaveError::DirectoryOfThatName);
}

void TestReport::failedWriteKeepsPreviousReport()
{
    QFETCH(bool, targetIsDirectory);
    QFETCH(std::optional<SaveError>, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    if (targetIsDirectory) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("子网划分结果.txt")));
    } else {
        QVERIFY(writeFile(path, "previous report\r\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }

    QCOMPARE(saveBytes(path, "new report\r\n"), error);
    if (!targetIsDirectory)
        QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::directoryWithoutNewFilesRewritesReportInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, QByteArray(4096, 'x')));
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (!refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    QCOMPARE(saveBytes(path, "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    QCOMPARE(QFile::permissions(path), permissions);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::failedWriteInPlaceSaysSo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (!refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    const auto failingWrite = [](QIODevice &file) { return report::writeAll(file, "new") && false; };
    QCOMPARE(report::saveFile(path, failingWrite), std::optional(SaveError::CannotWriteInPlace));
}

void TestReport::directoryWithoutNewFilesAndNoReportFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (!refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the case cannot be made");

    QCOMPARE(saveBytes(path, "new report\r\n"), std::optional(SaveError::CannotCreate));
    QVERIFY(!QFile::exists(path));
}

// A writer that runs out of memory half-way ends the save, not the program.
void TestReport::memoryRunningOutKeepsPreviousReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));

    const auto exhausted = [](QIODevice &file) -> bool {
        report::writeAll(file, QByteArray(1024, 'x'));
        throw std::bad_alloc();
    };
    QCOMPARE(report::saveFile(path, exhausted), std::optional(SaveError::OutOfMemory));
    QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::fileOpenInAnotherProgramIsLeftAlone_data()
{
    QTest::addColumn<bool>("refuseNew");
    QTest::newRow("replaced: the old file is kept") << false;
    QTest::newRow("in place, in a directory that refuses new files") << true;
}

// A spreadsheet keeps its document open against writing; the save says so at once.
void TestReport::fileOpenInAnotherProgramIsLeftAlone()
{
    QFETCH(bool, refuseNew);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.csv"));
    QVERIFY(writeFile(path, "previous table\r\n"));
    OpenElsewhere spreadsheet(path);
    if (!spreadsheet.isOpen())
        QSKIP("This system has no rule by which another program keeps a file from being written");
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (refuseNew && !refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    QCOMPARE(saveBytes(path, "new table\r\n"), std::optional(SaveError::FileInUse));
    spreadsheet.release();
    QCOMPARE(readFile(path), QByteArray("previous table\r\n"));
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("子网划分结果.csv") });
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
