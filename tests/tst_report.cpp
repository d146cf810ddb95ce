#include "report/reportfile.h"
#include "resources/siteconfig.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using report::SaveError;

Q_DECLARE_METATYPE(std::optional<SaveError>)

namespace {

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
        QByteArray("192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n"),
    };
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void exampleMatchesFixture();
    void zonePaddingOfLine11_data();
    void zonePaddingOfLine11();
    void declinedListingLeavesOneEmptyLine();
    void charactersOutsideCodePage936BecomeQuestionMarks();
    void writeReplacesLongerReportWhole();
    void failedWriteKeepsPreviousReport_data();
    void failedWriteKeepsPreviousReport();
};

void TestReport::exampleMatchesFixture()
{
    QByteArray expected = readFile(QFINDTESTDATA("fixtures/report-192.168.1.0-4-subnets.txt"));
    QVERIFY(!expected.isEmpty());
    // The fixture holds the default home page; a build may set another.
    expected.replace("http://www.example.com/", SiteConfig::HomeUrl.toLatin1());

    const QByteArray bytes = report::renderReport(exampleFields()).join();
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
    const QByteArray line = linesOf(report::renderReport(fields).join()).at(10);
    QVERIFY(line.endsWith('\r'));
    QStringDecoder decoder("windows-936");
    QCOMPARE(QString(decoder.decode(line.chopped(1))), line11);
}

void TestReport::declinedListingLeavesOneEmptyLine()
{
    report::ReportFields fields = exampleFields();
    fields.subnetList.clear();
    const QByteArray bytes = report::renderReport(fields).join();
    const QByteArray shortRule = QByteArray("\xA1\xAA").repeated(8);
    QVERIFY(bytes.endsWith(
        "\xD2\xD4\xCF\xC2\xCA\xC7\xCB\xF9\xD3\xD0\xD7\xD3\xCD\xF8:\r\n" + shortRule + "\r\n\r\n" + shortRule + "\r\n"));
    QCOMPARE(linesOf(bytes).size(), 20);
}

void TestReport::charactersOutsideCodePage936BecomeQuestionMarks()
{
    report::ReportFields fields = exampleFields();
    fields.requestedCount = QStringLiteral("4\U0001F600\u0250");
    // A list that is not ASCII goes through the same conversion: "１" is A3 B1 in code page 936.
    fields.subnetList = QStringLiteral("\uFF11\U0001F600\r\n").toUtf8();
    const QList<QByteArray> lines = linesOf(report::renderReport(fields).join());
    // 要划分的子网数为：
    QCOMPARE(lines.at(6),
        QByteArray("\xD2\xAA\xBB\xAE\xB7\xD6\xB5\xC4\xD7\xD3\xCD\xF8\xCA\xFD\xCE\xAA\xA3\xBA"
                   "4??\r"));
    QCOMPARE(lines.at(18), QByteArray("\xA3\xB1?\r"));
}

void TestReport::writeReplacesLongerReportWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, QByteArray(4096, 'x')));

    QCOMPARE(report::writeReport(path, { "new report", "\r\n" }), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::failedWriteKeepsPreviousReport_data()
{
    QTest::addColumn<bool>("targetIsDirectory");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("a read-only report is kept") << false << std::optional(SaveError::ReadOnlyFile);
    QTest::newRow("a directory of the report's name is kept") << true << std::optional(SaveError::CannotCreate);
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

    QCOMPARE(report::writeReport(path, { "new report\r\n" }), error);
    if (!targetIsDirectory)
        QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("子网划分结果.txt") });
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
