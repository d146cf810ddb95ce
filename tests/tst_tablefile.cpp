// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/tablefile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three leading bytes are the UTF-8 byte order mark; every table starts with them, then the
// six column names and a CRLF, so comparisons against the start of the output include it.
const QByteArray HeaderRow = "\xEF\xBB\xBF"
                             "序号,网络地址,第一个可用地址,最后一个可用地址,广播地址,子网掩码\r\n";

} // namespace

class TestTableFile : public QObject {
    Q_OBJECT
private slots:
    void smallPlanMatchesFixture();
    void rowsAreWrittenInRunsThatJoinUp();
    void classCWithTwoHostBits();
    void emptyListIsTheHeaderAlone();
    void writtenTableMatchesRenderedOne();
};

void TestTableFile::smallPlanMatchesFixture()
{
    const QByteArray expected = readFile(QFINDTESTDATA("fixtures/table-192.168.001.0-4-subnets.csv"));
    // readFile returns an empty array when the file cannot be opened, so this check catches a
    // missing fixture before the comparison.
    QVERIFY(!expected.isEmpty());
    // Typed with a leading zero, listed as typed, but plain decimal in the table.
    QCOMPARE(report::renderTable(arith::SubnetList({ "192", "168", "001" }, arith::AddressClass::C, 2)), expected);
}

void TestTableFile::rowsAreWrittenInRunsThatJoinUp()
{
    // Class A split into 16 subnets gives 2^16 = 65536 rows of /24 blocks; row n is block n-1, so
    // row 2788 is block 2787 = 10*256+227, that is 10.10.227.0.
    const arith::SubnetList list({ "10", "0", "0" }, arith::AddressClass::A, 16);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(report::writeTableRows(buffer, list));
    const QByteArray table = buffer.data();

    QVERIFY(table.startsWith("1,10.0.0.0,10.0.0.1,10.0.0.254,10.0.0.255,255.255.255.0\r\n"));
    // The first run ends after row 2788.
    QVERIFY(table.contains("\r\n2788,10.10.227.0,10.10.227.1,10.10.227.254,10.10.227.255,255.255.255.0\r\n"
                           "2789,10.10.228.0,10.10.228.1,10.10.228.254,10.10.228.255,255.255.255.0\r\n"));
    QVERIFY(table.endsWith("\r\n65536,10.255.255.0,10.255.255.1,10.255.255.254,10.255.255.255,255.255.255.0\r\n"));
    // Every row in its place, whole, and nothing between the rows.
    const QList<QByteArray> rows = table.chopped(2).split('\n');
    QCOMPARE(rows.size(), 65536);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QList<QByteArray> fields = rows[i].split(',');
        // Matching the first field to i+1 shows no row was lost, repeated or reordered where two
        // runs meet.
        QVERIFY2(fields.size() == 6 && fields[0] == QByteArray::number(i + 1), rows[i].constData());
    }
}

void TestTableFile::classCWithTwoHostBits()
{
    const QByteArray table
        = report::renderTable(arith::SubnetList({ "0192", "00168", "001" }, arith::AddressClass::C, 6));
    QVERIFY(table.startsWith(HeaderRow + "1,192.168.1.0,192.168.1.1,192.168.1.2,192.168.1.3,255.255.255.252\r\n"));
    QVERIFY(table.endsWith("\r\n64,192.168.1.252,192.168.1.253,192.168.1.254,192.168.1.255,255.255.255.252\r\n"));
}

void TestTableFile::emptyListIsTheHeaderAlone()
{
    QCOMPARE(report::renderTable(arith::SubnetList()), HeaderRow);
}

void TestTableFile::writtenTableMatchesRenderedOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.csv"));
    const arith::SubnetList list({ "172", "16", "0" }, arith::AddressClass::B, 14);
    // writeTable returns std::nullopt on success; the non-ASCII file name checks that such paths
    // are written too.
    QCOMPARE(report::writeTable(path, list), std::nullopt);
    QVERIFY(readFile(path) == report::renderTable(list));
}

QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_tablefile.moc"
