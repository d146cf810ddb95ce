// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/download.h"
#include "net/updatecheck.h"
#include "resources/appinfo.h"
#include "tests/support/netwaits.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>

using net::UpdateOutcome;
using Behaviour = VersionServer::Behaviour;

namespace {

// Small, so the server that never answers costs little.
constexpr std::chrono::milliseconds ShortTimeout { 300 };
// Long enough for any local answer on a loaded machine; only the silent server waits it out.
constexpr std::chrono::milliseconds LocalTimeout { 30000 };
// How much later than its timeout a download may end on a heavily loaded machine: generous,
// as a download that is not bounded would run for a minute or for ever.
constexpr std::chrono::milliseconds Margin { 5000 };
// A timer may end this much early.
constexpr std::chrono::milliseconds TimerGranularity { 50 };

const QString VersionPath = QStringLiteral("/version.txt");

enum class Answer { Body, NotFound, Never, Refused };

// A name server that never answers, for one name: its lookups wait until released. The same
// name hangs in the helper program that runs the transfer, where tests/support/hangingresolver
// is preloaded for the purpose.
constexpr const char *HangingName = "hostile.test";
std::mutex lookupMutex;
std::condition_variable lookupReleased;
bool lookupsReleased = false;

// Sets an environment variable for the programs started while it lives.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentSetting()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    EnvironmentSetting(const EnvironmentSetting &) = delete;
    EnvironmentSetting &operator=(const EnvironmentSetting &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_previous;
};

} // namespace

// Every name lookup of this process passes here, those of the download's library included
// where the transfer runs on a thread of this process.
extern "C" int getaddrinfo(const char *node, const char *service, const addrinfo *hints, addrinfo **result)
{
    if (node && qstrcmp(node, HangingName) == 0) {
        std::unique_lock lock(lookupMutex);
        lookupReleased.wait_for(lock, std::chrono::seconds(60), [] { return lookupsReleased; });
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, result);
}

class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void outcome_data();
    void outcome();
    void namesTheBuildsVersionAsUserAgent();
    void writesNoFileWhileDownloading();
    void leavesOtherFilesInTheTemporaryDirectoryAlone();
    void downloadStopsAtTheLimit();
    void worksWithoutATemporaryDirectory();
    void hostileSite_data();
    void hostileSite();
    void nameLookupThatHangsIsLeftBehind();
    void reportsThroughTheEventLoop();
    void abandonedDownloadClosesItsConnection();

private:
    QStringList tempEntries() const;

    QTemporaryDir m_temp;
};

void TestUpdateCheck::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Make the temporary directory ours, to see that the check writes nothing there.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void TestUpdateCheck::cleanupTestCase()
{
    const std::lock_guard lock(lookupMutex);
    lookupsReleased = true;
    lookupReleased.notify_all();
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

    const QByteArray same = testversions::same();
    const QByteArray newer = testversions::newer();
    const QByteArray limit(64 * 1024 - same.size(), '\n');
    const auto isSame = UpdateOutcome::SameVersion;
    const auto isNew = UpdateOutcome::NewVersion;
    const auto failed = UpdateOutcome::NoNetwork;
    QTest::newRow("the build's number is the same version") << Answer::Body << same << isSame;
    QTest::newRow("one above is a new version") << Answer::Body << newer << isNew;
    QTest::newRow("one below is a new version too") << Answer::Body << testversions::older() << isNew;
    QTest::newRow("one below, then the build's, is the same version")
        << Answer::Body << testversions::older() + "\n" + same << isSame;
    QTest::newRow("the build's, then x, is the same version") << Answer::Body << same + "\nx" << isSame;
    QTest::newRow("the build's between blanks is the same version") << Answer::Body << " " + same + " " << isSame;
    QTest::newRow("40000 counts as 0, a new version") << Answer::Body << QByteArray("40000") << isNew;
    QTest::newRow("an empty file counts as 0, a new version") << Answer::Body << QByteArray() << isNew;
    QTest::newRow("a file of exactly 64 KiB is read") << Answer::Body << limit + same << isSame;
    QTest::newRow("a file one byte over 64 KiB fails") << Answer::Body << limit + same + "0" << failed;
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
    QCOMPARE(netwaits::checkForUpdate(url, timeout), expected);
    QCOMPARE(server.requests, answer == Answer::Refused ? 0 : 1);
    QCOMPARE(tempEntries(), QStringList());
}

void TestUpdateCheck::namesTheBuildsVersionAsUserAgent()
{
    VersionServer server;
    server.publish(VersionPath, testversions::same());
    QCOMPARE(netwaits::checkForUpdate(server.url(VersionPath), LocalTimeout), UpdateOutcome::SameVersion);
    QCOMPARE(server.userAgent, QByteArray("qingshu/" QINGSHU_VERSION));
}

void TestUpdateCheck::writesNoFileWhileDownloading()
{
    VersionServer server;
    server.publish(VersionPath, testversions::newer());
    QStringList duringDownload { QStringLiteral("no request") };
    server.onRequest = [&] { duringDownload = tempEntries(); };

    QCOMPARE(netwaits::checkForUpdate(server.url(VersionPath), LocalTimeout), UpdateOutcome::NewVersion);
    QCOMPARE(duringDownload, QStringList());
    QCOMPARE(tempEntries(), QStringList());
}

void TestUpdateCheck::leavesOtherFilesInTheTemporaryDirectoryAlone()
{
    // Files that look like a version file, and one named like an earlier scratch file.
    const QStringList planted { QStringLiteral("qingshu-version-AAAAAA.txt"), QStringLiteral("version.txt") };
    for (const QString &name : planted) {
        QFile file(QDir(m_temp.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testversions::newer());
    }

    VersionServer server;
    server.publish(VersionPath, testversions::same());
    QCOMPARE(
        netwaits::checkForUpdate(server.url(QStringLiteral("/elsewhere.txt")), LocalTimeout), UpdateOutcome::NoNetwork);
    QCOMPARE(netwaits::checkForUpdate(server.url(VersionPath), LocalTimeout), UpdateOutcome::SameVersion);

    QCOMPARE(tempEntries(), planted);
    for (const QString &name : planted) {
        QFile file(QDir(m_temp.path()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), testversions::newer());
    }
}

void TestUpdateCheck::downloadStopsAtTheLimit()
{
    VersionServer server;
    server.publish(VersionPath, QByteArray(1024 * 1024, '1'));
    const net::DownloadResult result = netwaits::download(server.url(VersionPath), LocalTimeout, 64 * 1024);
    QVERIFY(!result.body);
    QVERIFY(result.peakBytesHeld <= 64 * 1024 + net::NetworkReadBytes);
}

void TestUpdateCheck::worksWithoutATemporaryDirectory()
{
    VersionServer server;
    server.publish(VersionPath, testversions::same());
    qputenv("TMPDIR", QFile::encodeName(QDir(m_temp.path()).filePath(QStringLiteral("missing"))));
    const UpdateOutcome outcome = netwaits::checkForUpdate(server.url(VersionPath), LocalTimeout);
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(outcome, UpdateOutcome::SameVersion);
}

void TestUpdateCheck::hostileSite_data()
{
    QTest::addColumn<int>("status"); // 0: the behaviour instead
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<UpdateOutcome>("expected");

    const auto failed = UpdateOutcome::NoNetwork;
    const auto newer = UpdateOutcome::NewVersion;
    QTest::newRow("accepts and never answers") << 0 << Behaviour::NeverAnswer << failed;
    QTest::newRow("one byte a second") << 0 << Behaviour::Trickle << failed;
    QTest::newRow("Content-Length larger than the body") << 0 << Behaviour::ShortBody << failed;
    QTest::newRow("gzip bomb") << 0 << Behaviour::GzipBomb << failed;
    QTest::newRow("endless chunked body") << 0 << Behaviour::EndlessChunked << failed;
    QTest::newRow("endless headers") << 0 << Behaviour::EndlessHeaders << failed;
    QTest::newRow("one header line that never ends") << 0 << Behaviour::EndlessHeaderLine << failed;
    QTest::newRow("redirect to file:") << 0 << Behaviour::RedirectToFile << failed;
    QTest::newRow("redirect to data:") << 0 << Behaviour::RedirectToData << failed;
    QTest::newRow("redirect loop") << 0 << Behaviour::RedirectLoop << failed;
    QTest::newRow("a status line, then the connection closed") << 0 << Behaviour::StatusThenClose << failed;
    QTest::newRow("headers cut short by the close") << 0 << Behaviour::HeadersCutShort << failed;
    QTest::newRow("closed before the declared length") << 0 << Behaviour::ShortBodyClosed << failed;
    QTest::newRow("closed before the last chunk") << 0 << Behaviour::ChunkedClosed << failed;
    QTest::newRow("302 without Location") << 0 << Behaviour::RedirectNowhere << failed;
    // An answer without a body is an empty version file: version 0.
    QTest::newRow("204") << 204 << Behaviour {} << newer;
    // A redirection that leads nowhere is no version file.
    QTest::newRow("304") << 304 << Behaviour {} << failed;
    QTest::newRow("404") << 404 << Behaviour {} << failed;
    QTest::newRow("500") << 500 << Behaviour {} << failed;
}

void TestUpdateCheck::hostileSite()
{
    QFETCH(int, status);
    QFETCH(Behaviour, behaviour);
    QFETCH(UpdateOutcome, expected);

    VersionServer server;
    if (status)
        server.answerStatus(VersionPath, status);
    else
        server.misbehave(VersionPath, behaviour);

    QElapsedTimer clock;
    clock.start();
    const net::DownloadResult result
        = netwaits::download(server.url(VersionPath), net::DownloadTimeout, net::MaxVersionFileBytes);
    const auto took = std::chrono::milliseconds(clock.elapsed());

    QVERIFY2(took < net::DownloadTimeout + Margin, qPrintable(QString::number(took.count())));
    QVERIFY(result.peakBytesHeld <= net::MaxVersionFileBytes + net::NetworkReadBytes);
    QCOMPARE(net::compareVersions(result.body ? std::optional(net::publishedVersion(*result.body)) : std::nullopt),
        expected);
    QVERIFY(server.requests >= 1);
    // Every connection was closed by the program, within the timeout as the server sees it,
    // and nothing is sent any more once the server has handled every pending event.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections, 0, int(Margin.count()));
    QVERIFY2(server.longestAnswerMs < (net::DownloadTimeout + Margin).count(),
        qPrintable(QString::number(server.longestAnswerMs)));
    const qint64 sent = server.bytesSent;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(server.bytesSent, sent);
}

void TestUpdateCheck::nameLookupThatHangsIsLeftBehind()
{
    const EnvironmentSetting preload("LD_PRELOAD", QINGSHU_HANGING_RESOLVER);
    const EnvironmentSetting hang("QINGSHU_HOSTILE_DNS", "hang");
    // A sanitized helper accepts a library preloaded before its sanitizer's.
    const EnvironmentSetting sanitizer("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":verify_asan_link_order=0");

    QElapsedTimer clock;
    clock.start();
    const QUrl url(QStringLiteral("http://%1/version.txt").arg(QLatin1String(HangingName)));
    QCOMPARE(netwaits::checkForUpdate(url, ShortTimeout), UpdateOutcome::NoNetwork);
    const auto took = std::chrono::milliseconds(clock.elapsed());
    // The lookup hung (a name that fails ends at once) and was left behind at the bound.
    QVERIFY2(took >= ShortTimeout - TimerGranularity && took < ShortTimeout + Margin,
        qPrintable(QString::number(took.count())));
}

void TestUpdateCheck::reportsThroughTheEventLoop()
{
    // A refused connection ends on the transfer's thread at once; the answer still waits for
    // the event loop, so whoever started the check can connect to it first.
    net::UpdateCheck check(VersionServer::refusingUrl(), LocalTimeout);
    QSignalSpy finished(&check, &net::UpdateCheck::finished);
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(int(LocalTimeout.count())));
    QCOMPARE(finished.first().first().value<UpdateOutcome>(), UpdateOutcome::NoNetwork);
}

void TestUpdateCheck::abandonedDownloadClosesItsConnection()
{
    VersionServer server;
    server.neverAnswer(VersionPath);
    auto download = std::make_unique<net::Download>(server.url(VersionPath), LocalTimeout, net::MaxVersionFileBytes);
    QTRY_COMPARE(server.requests, 1);
    QTRY_COMPARE(server.openConnections, 1);

    download.reset();

    // The transfer stops at its next progress call, long before its 30 s bound.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections, 0, int(Margin.count()));
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
