// SPDX-License-Identifier: GPL-3.0-or-later
// The plan file: what is written, that it reads back as it was, and a table of broken and
// malicious files, each refused with its reason and never half read.

#include "planfile/planfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using planfile::ReadError;

// Checks the plan file format from both ends: renderPlan must give exactly the TwoRows bytes,
// parsePlan must return the same document that renderPlan wrote, and every broken input must come
// back as a failure with no plan. Most table rows start from TwoRows and alter one substring
// through changed(). refusesBadFiles then checks the error kind together with the line, row and
// version that the failure carries. readsFromDisk builds each kind of path in a fresh temporary
// directory before calling readPlanFile. The metatype declaration lets ReadError serve as a QTest
// data column.
Q_DECLARE_METATYPE(planfile::ReadError)

namespace {

const QByteArray TwoRows = "{\n"
                           "  \"format\": \"qingshu-plan\",\n"
                           "  \"version\": 1,\n"
                           "  \"base\": \"192.168.10.0/24\",\n"
                           "  \"pointToPointLinks\": false,\n"
                           "  \"rows\": [\n"
                           "    { \"name\": \"销售部\", \"hosts\": 50, \"note\": \"三楼\" },\n"
                           "    { \"name\": \"人事部\", \"hosts\": 20, \"note\": \"\" }\n"
                           "  ]\n"
                           "}\n";

// The document that TwoRows encodes. pointToPointLinks keeps the PlanDocument default, which the
// expected text shows as false, and the second note is a null QString, written as an empty string.
planfile::PlanDocument twoRows()
{
    planfile::PlanDocument plan;
    plan.base = *arith::parseNetwork("192.168.10.0/24").network;
    plan.rows
        = { { QStringLiteral("销售部"), 50, QStringLiteral("三楼") }, { QStringLiteral("人事部"), 20, QString() } };
    return plan;
}

// The two-row file with before replaced by after (once, where it first stands).
QByteArray changed(const char *before, const QByteArray &after)
{
    // Works on a copy, so TwoRows itself never changes. Only the first match is replaced, so
    // before must hit the intended spot: "20", for example, first occurs in the second row's
    // hosts, since the base and version contain no "20".
    QByteArray bytes = TwoRows;
    const qsizetype at = bytes.indexOf(before);
    // qFatal ends the run, so a mistyped before cannot quietly test the unaltered, valid file.
    if (at < 0)
        qFatal("no %s in the file", before);
    // The length comes from qstrlen, so before must end at its first NUL. after is a QByteArray
    // and may hold NUL bytes, as the NUL-byte row needs.
    return bytes.replace(at, qsizetype(qstrlen(before)), after);
}

// A one-line file of count rows that give only hosts, with no name, note or option. The comma goes
// before every row but the first, so count 0 gives an empty array.
QByteArray rowsFile(std::size_t count)
{
    QByteArray bytes = "{\"format\":\"qingshu-plan\",\"version\":1,\"base\":\"10.0.0.0/8\",\"rows\":[";
    for (std::size_t i = 0; i < count; ++i)
        bytes += i == 0 ? "{\"hosts\":1}" : ",{\"hosts\":1}";
    return bytes + "]}";
}

// True only when the file opened and every byte was written; the QFile destructor closes it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPlanFile : public QObject {
    Q_OBJECT
private slots:
    void writesOneRowToALine();
    void readsWhatItWrote_data();
    void readsWhatItWrote();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void everyCutShortFileIsTruncated();
    void readsTheMostRows();
    void readsFromDisk_data();
    void readsFromDisk();
};

void TestPlanFile::writesOneRowToALine()
{
    QCOMPARE(planfile::renderPlan(twoRows()), TwoRows);
    // An empty row list is written as [] on the rows line itself, and the option as true.
    const QByteArray empty = "{\n  \"format\": \"qingshu-plan\",\n  \"version\": 1,\n  \"base\": \"10.0.0.0/8\",\n"
                             "  \"pointToPointLinks\": true,\n  \"rows\": []\n}\n";
    planfile::PlanDocument plan;
    plan.base = *arith::parseNetwork("10.0.0.0/8").network;
    plan.pointToPointLinks = true;
    QCOMPARE(planfile::renderPlan(plan), empty);
}

void TestPlanFile::readsWhatItWrote_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::addColumn<qulonglong>("hosts");

    // Each row's name, note and host count are added as a third row. 4294967294 is the largest
    // count accepted, since 4294967295 is refused as BadHosts below. Texts that start with = or @
    // must come back exactly as typed.
    QTest::newRow("plain") << "销售部"
                           << "三楼" << 50ull;
    QTest::newRow("quotes and backslashes") << "\"A\\B\""
                                            << "C:\\网络\\" << 2ull;
    QTest::newRow("characters beyond 16 bits") << QString::fromUcs4(U"𠀀😀") << QString::fromUcs4(U"𝄞") << 1ull;
    QTest::newRow("formula characters are the user's text") << "=1+1"
                                                            << "@SUM(A1)" << 4294967294ull;
    QTest::newRow("empty texts") << ""
                                 << "" << 7ull;
    // The longest name and note accepted; one more character of each is refused as BadName and
    // BadNote below.
    QTest::newRow("the longest texts") << QString(64, u'名') << QString(256, u'注') << 3ull;
}

void TestPlanFile::readsWhatItWrote()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(qulonglong, hosts);

    // The option is set to true and the data row is appended to the two known rows. This checks
    // that both the texts and the option survive renderPlan and then parsePlan, compared as whole
    // documents.
    planfile::PlanDocument plan = twoRows();
    plan.pointToPointLinks = true;
    plan.rows.push_back({ name, hosts, note });
    const planfile::ReadResult result = planfile::parsePlan(planfile::renderPlan(plan));
    QVERIFY(!result.failure);
    QVERIFY(result.plan);
    QVERIFY(*result.plan == plan);
}

void TestPlanFile::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadError>("error");
    QTest::addColumn<int>("line"); // for Corrupt and Truncated
    // The 1-based row of a BadHosts, BadName, BadNote or MissingValue failure, or 0 where no row
    // is named.
    QTest::addColumn<int>("row");
    // Non-zero only for NewerVersion, where it is the version the file states; 123456789012 below
    // does not fit in 32 bits.
    QTest::addColumn<qint64>("version");

    // Input that does not read as a JSON object with the expected format string is NotPlanFile,
    // with no line, however broken it is.
    QTest::newRow("empty") << QByteArray() << ReadError::NotPlanFile << 0 << 0 << qint64(0);
    QTest::newRow("plain text") << QByteArray("销售部\t50\n") << ReadError::NotPlanFile << 0 << 0 << qint64(0);
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << ReadError::NotPlanFile << 0 << 0
                               << qint64(0);
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << ReadError::NotPlanFile << 0 << 0 << qint64(0);
    QTest::newRow("another JSON object") << QByteArray("{\"name\": \"x\"}") << ReadError::NotPlanFile << 0 << 0
                                         << qint64(0);
    QTest::newRow("another format") << changed("qingshu-plan", "other-plan") << ReadError::NotPlanFile << 0 << 0
                                    << qint64(0);
    // A format value of the wrong type is still NotPlanFile, not Corrupt.
    QTest::newRow("the format as a number")
        << changed("\"qingshu-plan\"", "1") << ReadError::NotPlanFile << 0 << 0 << qint64(0);

    QTest::newRow("cut inside a name") << TwoRows.left(TwoRows.indexOf("人事")) << ReadError::Truncated << 8 << 0
                                       << qint64(0);
    // The cut falls one byte into the first character's UTF-8 form. An incomplete character at the
    // end counts as truncation, not as bad UTF-8.
    QTest::newRow("cut inside a character")
        << TwoRows.left(TwoRows.indexOf("人事") + 1) << ReadError::Truncated << 8 << 0 << qint64(0);
    QTest::newRow("cut before the end") << TwoRows.left(TwoRows.size() - 2) << ReadError::Truncated << 10 << 0
                                        << qint64(0);
    QTest::newRow("a word JSON does not know") << changed("false", "no") << ReadError::Corrupt << 5 << 0 << qint64(0);

    QTest::newRow("a trailing comma") << changed("\"\" }\n", "\"\" },\n") << ReadError::Corrupt << 9 << 0 << qint64(0);
    QTest::newRow("single quotes") << changed("\"人事部\"", "'人事部'") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("a missing colon") << changed("\"hosts\": 20", "\"hosts\" 20") << ReadError::Corrupt << 8 << 0
                                     << qint64(0);
    QTest::newRow("garbage after the end") << TwoRows + "}" << ReadError::Corrupt << 11 << 0 << qint64(0);
    QTest::newRow("a raw tab in a string") << changed("三楼", "三\t楼") << ReadError::Corrupt << 7 << 0 << qint64(0);
    QTest::newRow("a NUL byte") << changed("三楼", QByteArray("三\0楼", 7)) << ReadError::Corrupt << 7 << 0
                                << qint64(0);
    QTest::newRow("bytes that are not UTF-8")
        << changed("人事部", "\xC8\xCB\xCA\xC2") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("an overlong UTF-8 form")
        << changed("人事部", "\xC0\xAF") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("a UTF-8 surrogate") << changed("人事部", "\xED\xA0\x80") << ReadError::Corrupt << 8 << 0
                                       << qint64(0);
    QTest::newRow("a lone surrogate escape")
        << changed("人事部", "\\ud800") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("an unknown escape") << changed("人事部", "\\x41") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("a leading zero") << changed("20", "020") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("a number run into a letter") << changed("20", "20x") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("the rows given twice")
        << changed("  \"rows\"", "  \"rows\": [],\n  \"rows\"") << ReadError::Corrupt << 7 << 0 << qint64(0);
    QTest::newRow("a row's hosts given twice")
        << changed("\"hosts\": 20", "\"hosts\": 20, \"hosts\": 30") << ReadError::Corrupt << 8 << 0 << qint64(0);
    QTest::newRow("the option as a word") << changed("false", "\"no\"") << ReadError::Corrupt << 5 << 0 << qint64(0);
    QTest::newRow("the rows as an object")
        << changed("\"rows\": [", "\"rows\": {") << ReadError::Corrupt << 7 << 0 << qint64(0);
    QTest::newRow("nested too deep") << changed(
        "\"version\"", QByteArray("\"extra\": ") + QByteArray(100, '[') + QByteArray(100, ']') + ",\n  \"version\"")
                                     << ReadError::Corrupt << 3 << 0 << qint64(0);
    QTest::newRow("nested too deep and never closed")
        << changed("\"version\"", "\"extra\": " + QByteArray(1000000, '[')) << ReadError::Corrupt << 3 << 0
        << qint64(0);
    QTest::newRow("no version") << changed("\"version\": 1,", "") << ReadError::Corrupt << 0 << 0 << qint64(0);
    QTest::newRow("version 0") << changed("\"version\": 1", "\"version\": 0") << ReadError::Corrupt << 0 << 0
                               << qint64(0);
    QTest::newRow("the version as text") << changed("\"version\": 1", "\"version\": \"1\"") << ReadError::Corrupt << 0
                                         << 0 << qint64(0);

    QTest::newRow("a newer version") << changed("\"version\": 1", "\"version\": 2") << ReadError::NewerVersion << 0 << 0
                                     << qint64(2);
    // Rows in a shape that version 1 does not allow, with the format key last, still give
    // NewerVersion. The version is therefore decided before the rest of the content is judged.
    QTest::newRow("a newer version of another shape")
        << QByteArray("{\"version\": 7, \"rows\": {\"a\": [null]}, \"format\": \"qingshu-plan\"}")
        << ReadError::NewerVersion << 0 << 0 << qint64(7);
    QTest::newRow("a far newer version") << changed("\"version\": 1", "\"version\": 123456789012")
                                         << ReadError::NewerVersion << 0 << 0 << qint64(123456789012);

    // A base that is valid JSON but not a network is BadBase, with no line or row.
    QTest::newRow("host bits in the base")
        << changed("192.168.10.0/24", "192.168.10.5/24") << ReadError::BadBase << 0 << 0 << qint64(0);
    QTest::newRow("an octet above 255") << changed("192.168.10.0/24", "192.168.300.0/24") << ReadError::BadBase << 0
                                        << 0 << qint64(0);
    QTest::newRow("a prefix above 32") << changed("192.168.10.0/24", "192.168.10.0/33") << ReadError::BadBase << 0 << 0
                                       << qint64(0);
    QTest::newRow("the base as a number")
        << changed("\"192.168.10.0/24\"", "3232238080") << ReadError::BadBase << 0 << 0 << qint64(0);
    QTest::newRow("a very long base") << changed("192.168.10.0/24", QByteArray(100000, '1')) << ReadError::BadBase << 0
                                      << 0 << qint64(0);
    // These row errors name the second row. 4294967295 is one past the largest count, and
    // fractions, exponents, text and null are all refused as BadHosts rather than converted.
    QTest::newRow("zero hosts") << changed("20", "0") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("negative hosts") << changed("20", "-20") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("hosts beyond a /0") << changed("20", "4294967295") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("hosts beyond 64 bits")
        << changed("20", "99999999999999999999999999") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("a fraction of a host") << changed("20", "2.5") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("hosts with an exponent") << changed("20", "2e1") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("hosts as text") << changed("20", "\"20\"") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("hosts as null") << changed("20", "null") << ReadError::BadHosts << 0 << 2 << qint64(0);
    QTest::newRow("a name too long") << changed("人事部", QString(65, u'名').toUtf8()) << ReadError::BadName << 0 << 2
                                     << qint64(0);
    // The line break arrives as a JSON escape, so it is the decoded name that is refused.
    QTest::newRow("a line break in a name")
        << changed("人事部", "人事\\n部") << ReadError::BadName << 0 << 2 << qint64(0);
    QTest::newRow("a name as a number") << changed("\"人事部\"", "5") << ReadError::BadName << 0 << 2 << qint64(0);
    QTest::newRow("a note too long") << changed("三楼", QString(257, u'注').toUtf8()) << ReadError::BadNote << 0 << 1
                                     << qint64(0);
    // A file without a required key is MissingValue. Renaming rows to another key also gives
    // MissingValue, so the extra key on its own is not what is refused.
    QTest::newRow("no base") << changed("\"base\": \"192.168.10.0/24\",", "") << ReadError::MissingValue << 0 << 0
                             << qint64(0);
    QTest::newRow("no rows") << changed(",\n  \"rows\"", ",\n  \"other\"") << ReadError::MissingValue << 0 << 0
                             << qint64(0);
    QTest::newRow("a row without hosts") << changed("\"hosts\": 20, ", "") << ReadError::MissingValue << 0 << 2
                                         << qint64(0);
    // One past MaxRows; readsTheMostRows reads exactly MaxRows.
    QTest::newRow("one row too many") << rowsFile(planfile::MaxRows + 1) << ReadError::TooManyRows << 0 << 0
                                      << qint64(0);
}

void TestPlanFile::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadError, error);
    QFETCH(int, line);
    QFETCH(int, row);
    QFETCH(qint64, version);

    const planfile::ReadResult result = planfile::parsePlan(bytes);
    // A refused file must give no plan at all, never a partial one, and its failure must match all
    // four expected fields.
    QVERIFY(!result.plan);
    QVERIFY(result.failure);
    QCOMPARE(result.failure->error, error);
    QCOMPARE(result.failure->line, line);
    QCOMPARE(result.failure->row, row);
    QCOMPARE(result.failure->version, version);
}

// However a plan file is cut short, it is never taken for a plan.
void TestPlanFile::everyCutShortFileIsTruncated()
{
    // Tries every prefix from one byte up to the one that lacks the final brace and newline. The
    // empty prefix is NotPlanFile in the table, and the prefix that lacks only the newline is read
    // as a plan below. The size is printed when a check fails.
    for (qsizetype size = 1; size < TwoRows.size() - 1; ++size) {
        const planfile::ReadResult result = planfile::parsePlan(TwoRows.left(size));
        QVERIFY2(result.failure && !result.plan, qPrintable(QString::number(size)));
        QVERIFY2(result.failure->error == ReadError::Truncated, qPrintable(QString::number(size)));
    }
    // The last line end is only white space.
    QVERIFY(planfile::parsePlan(TwoRows.left(TwoRows.size() - 1)).plan);
}

void TestPlanFile::readsTheMostRows()
{
    const planfile::ReadResult result = planfile::parsePlan(rowsFile(planfile::MaxRows));
    QVERIFY(result.plan);
    QCOMPARE(result.plan->rows.size(), planfile::MaxRows);
}

void TestPlanFile::readsFromDisk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::addColumn<ReadError>("error");

    // read says whether a plan equal to twoRows() is expected; error is compared only when read is
    // false.
    QTest::newRow("a plan file") << "plan" << true << ReadError::CannotOpen;
    QTest::newRow("with a byte-order mark") << "bom" << true << ReadError::CannotOpen;
    QTest::newRow("a missing file") << "missing" << false << ReadError::CannotOpen;
    QTest::newRow("a directory") << "directory" << false << ReadError::NotRegularFile;
    // The limit cases are files of zero bytes made by resize. One byte past MaxFileBytes is
    // TooLarge, while exactly MaxFileBytes passes the size check and fails only as NotPlanFile.
    QTest::newRow("one byte over the limit") << "large" << false << ReadError::TooLarge;
    QTest::newRow("at the limit, not a plan") << "limit" << false << ReadError::NotPlanFile;
#ifndef Q_OS_WIN
    QTest::newRow("a FIFO") << "fifo" << false << ReadError::NotRegularFile;
    // A symbolic link to /dev/zero is refused as NotRegularFile, while a link to a regular plan
    // file is followed and read.
    QTest::newRow("a device that never ends") << "device" << false << ReadError::NotRegularFile;
    QTest::newRow("a link to a plan file") << "link" << true << ReadError::CannotOpen;
    // Mode 0 does not stop root from reading, so this row exists only for other users.
    if (::geteuid() != 0)
        QTest::newRow("a file this user may not read") << "unreadable" << false << ReadError::CannotOpen;
#endif
}

void TestPlanFile::readsFromDisk()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QFETCH(ReadError, error);

    // Each row gets its own temporary directory, removed when it goes out of scope. The non-ASCII
    // file name checks that such paths open too.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("规划.qsplan"));
    // The unreadable file gets the plan bytes here and loses its permissions further down.
    if (kind == QLatin1String("plan") || kind == QLatin1String("unreadable")) {
        QVERIFY(writeFile(path, TwoRows));
    } else if (kind == QLatin1String("bom")) {
        // The UTF-8 byte-order mark before the text must be skipped, so the plan reads as
        // twoRows().
        QVERIFY(writeFile(path, "\xEF\xBB\xBF" + TwoRows));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("规划.qsplan")));
    } else if (kind == QLatin1String("large") || kind == QLatin1String("limit")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(planfile::MaxFileBytes + (kind == QLatin1String("large") ? 1 : 0)));
    }
#ifndef Q_OS_WIN
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    if (kind == QLatin1String("link")) {
        QVERIFY(writeFile(directory.filePath(QStringLiteral("target")), TwoRows));
        QVERIFY(QFile::link(directory.filePath(QStringLiteral("target")), path));
    }
    if (kind == QLatin1String("unreadable"))
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);
#endif

    // The missing kind prepares nothing, so nothing exists at path.
    const planfile::ReadResult result = planfile::readPlanFile(path);
    QCOMPARE(bool(result.plan), read);
    if (read)
        QVERIFY(*result.plan == twoRows());
    else
        QCOMPARE(result.failure->error, error);
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
