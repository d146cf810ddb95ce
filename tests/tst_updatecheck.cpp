#include "net/updatecheck.h"
#include "tests/support/versionserver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using net::UpdateOutcome;

namespace {

// Small, so the server that never answers costs little.
constexpr std::chrono::milliseconds ShortTimeout { 300 };
// Long enough for any local answer on a loaded machine; only the silent server waits it out.
constexpr std::chrono::milliseconds LocalTimeout { 30000 };

const QString VersionPath = QStringLiteral("/version.txt");

enum class Answer { Body, NotFound, Never, Refused };

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void outcome_data();
    void outcome();
    void scratchFileIsPrivateAndGoneAfterwards();
    void leavesOtherFilesInTheTemporaryDirectoryAlone();
    void downloadStopsAtTheLimit();

private:
    QStringList tempEntries() const;

    QTemporaryDir m_temp;
};

void TestUpdateCheck::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // The check's scratch file goes into the temporary directory; make that one ours.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void TestUpdateCheck::cleanup()
{
    QDir dir(m_temp.path());
    for (const QString &name : tempEntries())
        dir.remove(name);
}

QStringList TestUpdateCheck::tempEntries() const
{
    return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void TestUpdateCheck::outcome_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<UpdateOutcome>("expected");

    const QByteArray limit(64 * 1024 - 2, '\n');
    const auto same = UpdateOutcome::SameVersion;
    const auto newer = UpdateOutcome::NewVersion;
    const auto failed = UpdateOutcome::NoNetwork;
    QTest::newRow("18 is the same version") << Answer::Body << QByteArray("18") << same;
    QTest::newRow("19 is a new version") << Answer::Body << QByteArray("19") << newer;
    QTest::newRow("17 is a new version too") << Answer::Body << QByteArray("17") << newer;
    QTest::newRow("17 then 18 is the same version") << Answer::Body << QByteArray("17\n18") << same;
    QTest::newRow("18 then x is the same version") << Answer::Body << QByteArray("18\nx") << same;
    QTest::newRow("18 between blanks is the same version") << Answer::Body << QByteArray(" 18 ") << same;
    QTest::newRow("40000 counts as 0, a new version") << Answer::Body << QByteArray("40000") << newer;
    QTest::newRow("an empty file counts as 0, a new version") << Answer::Body << QByteArray() << newer;
    QTest::newRow("a file of exactly 64 KiB is read") << Answer::Body << limit + "18" << same;
    QTest::newRow("a file one byte over 64 KiB fails") << Answer::Body << limit + "180" << failed;
    QTest::newRow("a missing file fails") << Answer::NotFound << QByteArray() << failed;
    QTest::newRow("a server that never answers fails") << Answer::Never << QByteArray() << failed;
    QTest::newRow("a refused connection fails") << Answer::Refused << QByteArray() << failed;
}

void TestUpdateCheck::outcome()
{
    QFETCH(Answer, answer);
    QFETCH(QByteArray, file);
    QFETCH(UpdateOutcome, expected);

    VersionServer server;
    QUrl url = server.url(VersionPath);
    if (answer == Answer::Body)
        server.publish(VersionPath, file);
    else if (answer == Answer::Never)
        server.neverAnswer(VersionPath);
    else if (answer == Answer::Refused)
        url = VersionServer::refusingUrl();

    // The silent server is left behind after the timeout; every other one answers at once.
    const auto timeout = answer == Answer::Never ? ShortTimeout : LocalTimeout;
    QCOMPARE(net::checkForUpdate(url, timeout), expected);
    QCOMPARE(server.requests, answer == Answer::Refused ? 0 : 1);
    QCOMPARE(tempEntries(), QStringList());
}

void TestUpdateCheck::scratchFileIsPrivateAndGoneAfterwards()
{
    VersionServer server;
    server.publish(VersionPath, "19");
    // On Linux the scratch file usually has no name at all; where it has one, only its owner
    // may open it.
    const QFile::Permissions othersAccess = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QStringList duringDownload { QStringLiteral("no request") };
    bool privateDuringDownload = false;
    server.onRequest = [&] {
        duringDownload = tempEntries();
        privateDuringDownload = true;
        for (const QString &name : duringDownload)
            privateDuringDownload &= !(QFile::permissions(QDir(m_temp.path()).filePath(name)) & othersAccess);
    };

    QCOMPARE(net::checkForUpdate(server.url(VersionPath), LocalTimeout), UpdateOutcome::NewVersion);
    QVERIFY2(duringDownload.size() <= 1, qPrintable(duringDownload.join(u' ')));
    QVERIFY(privateDuringDownload);
    QCOMPARE(tempEntries(), QStringList());
}

void TestUpdateCheck::leavesOtherFilesInTheTemporaryDirectoryAlone()
{
    // Files that look like a version file, and one named like the check's own scratch files.
    const QStringList planted { QStringLiteral("qingshu-version-AAAAAA.txt"), QStringLiteral("version.txt") };
    for (const QString &name : planted) {
        QFile file(QDir(m_temp.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("19");
    }

    VersionServer server;
    server.publish(VersionPath, "18");
    QCOMPARE(net::checkForUpdate(server.url(QStringLiteral("/elsewhere.txt")), LocalTimeout), UpdateOutcome::NoNetwork);
    QCOMPARE(net::checkForUpdate(server.url(VersionPath), LocalTimeout), UpdateOutcome::SameVersion);

    QCOMPARE(tempEntries(), planted);
    for (const QString &name : planted) {
        QFile file(QDir(m_temp.path()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("19"));
    }
}

void TestUpdateCheck::downloadStopsAtTheLimit()
{
    VersionServer server;
    server.publish(VersionPath, QByteArray(1024 * 1024, '1'));
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    QVERIFY(!net::downloadFile(server.url(VersionPath), target, LocalTimeout, 64 * 1024));
    QVERIFY(target.size() <= 64 * 1024);
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
