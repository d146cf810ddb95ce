// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/versionfile.h"
#include "resources/appinfo.h"

#include <QTest>

using net::UpdateOutcome;

// Table-driven checks of how a fetched version file becomes a number and how that number becomes
// an update outcome; each row's name states the rule it holds.
class TestVersionFile : public QObject {
    Q_OBJECT
private slots:
    void currentVersionIsTheBuildsWithoutItsDots();
    void publishedVersion_data();
    void publishedVersion();
    void compareVersions_data();
    void compareVersions();
};

void TestVersionFile::currentVersionIsTheBuildsWithoutItsDots()
{
    // The build's version string with its dots removed, read as an integer: a string "1.8" would
    // give "18" and so 18.
    QCOMPARE(net::currentVersion(), QByteArray(QINGSHU_VERSION).replace('.', "").toInt());
}

void TestVersionFile::publishedVersion_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("version");

    QTest::newRow("a line holding 18 publishes 18") << QByteArray("18") << 18;
    QTest::newRow("a line holding 19 publishes 19") << QByteArray("19") << 19;
    // Lines are read to the end, so a later valid line replaces an earlier one rather than the
    // first one found winning.
    QTest::newRow("of the lines 17 and 18 the last wins") << QByteArray("17\n18") << 18;
    QTest::newRow("a last line without a number is passed over") << QByteArray("18\nx") << 18;
    QTest::newRow("blanks around the number are allowed") << QByteArray(" 18 ") << 18;
    QTest::newRow("tabs around the number are allowed") << QByteArray("\t18\t") << 18;
    QTest::newRow("CR LF line ends are taken off") << QByteArray("17\r\n18\r\n") << 18;
    QTest::newRow("a CR alone ends a line") << QByteArray("17\r18") << 18;
    QTest::newRow("blank lines after the number are passed over") << QByteArray("18\n\n\n") << 18;
    // A lone out-of-range line yields 0, while the next row shows that the same line after a good
    // one is skipped and the earlier 17 stands.
    QTest::newRow("a number above the 16-bit range publishes 0") << QByteArray("40000") << 0;
    QTest::newRow("a line out of range is passed over") << QByteArray("17\n40000") << 17;
    QTest::newRow("the largest 16-bit number is taken") << QByteArray("32767") << 32767;
    QTest::newRow("a negative number is taken") << QByteArray("-5") << -5;
    // Halfway values go to the even neighbour, so 18.5 must give 18, not 19.
    QTest::newRow("a fraction is rounded half to even") << QByteArray("18.5") << 18;
    QTest::newRow("an empty file publishes 0") << QByteArray() << 0;
    QTest::newRow("a file of text only publishes 0") << QByteArray("<html>moved</html>") << 0;
    QTest::newRow("two numbers on one line are no number") << QByteArray("1 8") << 0;
    // The explicit length 6 keeps the NUL and the 8 after it; without it the array would end at
    // the NUL and the row would test "17\n1", which parses to 1.
    QTest::newRow("a NUL byte spoils its line only") << QByteArray("17\n1\0"
                                                                   "8",
        6) << 17;
}

void TestVersionFile::publishedVersion()
{
    QFETCH(QByteArray, file);
    QFETCH(int, version);
    QCOMPARE(net::publishedVersion(file), version);
}

void TestVersionFile::compareVersions_data()
{
    QTest::addColumn<std::optional<std::int16_t>>("published");
    QTest::addColumn<UpdateOutcome>("outcome");

    // An absent value, meaning nothing was fetched, maps to NoNetwork, apart from a fetched file
    // without a number, which arrives as 0.
    QTest::newRow("no file means no network") << std::optional<std::int16_t>() << UpdateOutcome::NoNetwork;
    const std::int16_t current = net::currentVersion();
    QTest::newRow("the build's number is the same version")
        << std::optional<std::int16_t>(current) << UpdateOutcome::SameVersion;
    QTest::newRow("one above is a new version")
        << std::optional<std::int16_t>(current + 1) << UpdateOutcome::NewVersion;
    // Any number other than the build's own is NewVersion, a lower one included.
    QTest::newRow("one below also counts as new")
        << std::optional<std::int16_t>(current - 1) << UpdateOutcome::NewVersion;
    QTest::newRow("0 from a file without a number is new")
        << std::optional<std::int16_t>(0) << UpdateOutcome::NewVersion;
}

void TestVersionFile::compareVersions()
{
    QFETCH(std::optional<std::int16_t>, published);
    QFETCH(UpdateOutcome, outcome);
    QCOMPARE(net::compareVersions(published), outcome);
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TestVersionFile)
#include "tst_versionfile.moc"
