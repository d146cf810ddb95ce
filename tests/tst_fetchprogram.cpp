// SPDX-License-Identifier: GPL-3.0-or-later
// The helper program qingshu-fetch as the program runs it: its answer on standard output and
// its exit status, whatever the site does, and its refusal of a wrong call. A fault in it
// (a sanitizer's report among them) shows here as an abnormal end.

#include "net/transfer.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using Behaviour = VersionServer::Behaviour;

namespace {

const QString VersionPath = QStringLiteral("/version.txt");
constexpr qint64 Cap = 64 * 1024;
// Short, so the sites that never end cost little; the helper ends by its own bound.
constexpr int TimeoutMs = 500;

struct Run {
    bool normalExit = false;
    int exitCode = -1;
    QByteArray output;
    qint64 tookMs = 0;
};

// Runs the helper while the event loop serves the test's site.
Run runHelper(const QStringList &arguments)
{
    QProcess helper;
    helper.setProgram(QStringLiteral(QINGSHU_FETCH_PROGRAM_FILE));
    helper.setArguments(arguments);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&helper, &QProcess::finished);
    QElapsedTimer clock;
    clock.start();
    helper.start(QIODevice::ReadOnly);
    Run run;
    if (!finished.wait(60000))
        return run;
    run.tookMs = clock.elapsed();
    run.normalExit = helper.exitStatus() == QProcess::NormalExit;
    run.exitCode = helper.exitCode();
    run.output = helper.readAllStandardOutput();
    return run;
}

Run fetch(const QUrl &url)
{
    return runHelper({ url.toString(), QString::number(TimeoutMs), QString::number(Cap) });
}

} // namespace

class TestFetchProgram : public QObject {
    Q_OBJECT
private slots:
    void wholeAnswerIsPrintedAfterThePeak();
    void failedDownloadPrintsOnlyThePeak_data();
    void failedDownloadPrintsOnlyThePeak();
    void wrongCallIsRefused_data();
    void wrongCallIsRefused();
};

void TestFetchProgram::wholeAnswerIsPrintedAfterThePeak()
{
    VersionServer server;
    server.publish(VersionPath, testversions::newer() + "\r\n");
    const Run run = fetch(server.url(VersionPath));
    QVERIFY(run.normalExit);
    QCOMPARE(run.exitCode, 0);
    const QByteArray body = testversions::newer() + "\r\n";
    QCOMPARE(run.output, QByteArray::number(body.size()) + "\n" + body);
}

void TestFetchProgram::failedDownloadPrintsOnlyThePeak_data()
{
    QTest::addColumn<int>("status"); // 0: the behaviour instead
    QTest::addColumn<Behaviour>("behaviour");

    QTest::newRow("404") << 404 << Behaviour {};
    QTest::newRow("a refused connection") << -1 << Behaviour {};
    QTest::newRow("one byte a second") << 0 << Behaviour::Trickle;
    QTest::newRow("gzip bomb") << 0 << Behaviour::GzipBomb;
    QTest::newRow("endless chunked body") << 0 << Behaviour::EndlessChunked;
    QTest::newRow("endless headers") << 0 << Behaviour::EndlessHeaders;
    QTest::newRow("redirect to file:") << 0 << Behaviour::RedirectToFile;
    QTest::newRow("closed before the declared length") << 0 << Behaviour::ShortBodyClosed;
}

void TestFetchProgram::failedDownloadPrintsOnlyThePeak()
{
    QFETCH(int, status);
    QFETCH(Behaviour, behaviour);
    VersionServer server;
    if (status > 0)
        server.answerStatus(VersionPath, status);
    else if (status == 0)
        server.misbehave(VersionPath, behaviour);

    const Run run = fetch(status < 0 ? VersionServer::refusingUrl() : server.url(VersionPath));

    QVERIFY(run.normalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.endsWith('\n') && run.output.count('\n') == 1, run.output.constData());
    bool isNumber = false;
    const qint64 peak = run.output.trimmed().toLongLong(&isNumber);
    QVERIFY(isNumber);
    QVERIFY(peak <= Cap + net::NetworkReadBytes);
    // Its own bound ends it; the program's deadline is only the last resort.
    QVERIFY2(run.tookMs < TimeoutMs + 5000, qPrintable(QString::number(run.tookMs)));
}

void TestFetchProgram::wrongCallIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString url = QStringLiteral("http://127.0.0.1:1/version.txt");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no bound") << QStringList { url };
    QTest::newRow("a timeout that is no number") << QStringList { url, "3s", "65536" };
    QTest::newRow("a negative size") << QStringList { url, "3000", "-1" };
    QTest::newRow("a size past any number") << QStringList { url, "3000", "99999999999999999999999" };
    QTest::newRow("one argument too many") << QStringList { url, "3000", "65536", "x" };
}

void TestFetchProgram::wrongCallIsRefused()
{
    QFETCH(QStringList, arguments);
    const Run run = runHelper(arguments);
    QVERIFY(run.normalExit);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.output, QByteArray());
}

QTEST_GUILESS_MAIN(TestFetchProgram)
#include "tst_fetchprogram.moc"
