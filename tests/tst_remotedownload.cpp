// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/download.h"
#include "net/updatecheck.h"
#include "tests/support/netwaits.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;
using net::UpdateOutcome;

// The bounded download against a hostile server that runs outside this process: the one
// scripts/test-windows.sh starts beside Wine (tests/hostileserver PORT all), named by
// QINGSHU_TEST_SERVER. Every path misbehaves in its own way; each must end as a failure or
// its answer within the check's bound, holding no more than the body's cap.
class TestRemoteDownload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boundedWhateverTheSiteDoes_data();
    void boundedWhateverTheSiteDoes();

private:
    QUrl m_server;
};

void TestRemoteDownload::initTestCase()
{
    const QByteArray server = qgetenv("QINGSHU_TEST_SERVER");
    if (server.isEmpty())
        QSKIP("QINGSHU_TEST_SERVER names no hostile server");
    m_server = QUrl(QString::fromUtf8(server));
}

void TestRemoteDownload::boundedWhateverTheSiteDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("answers");
    QTest::newRow("a published version is read") << "/19" << true;
    QTest::newRow("an empty version file is read") << "/empty" << true;
    QTest::newRow("a server that never answers") << "/never" << false;
    QTest::newRow("a body of one byte a second") << "/trickle" << false;
    QTest::newRow("a body shorter than its length") << "/short" << false;
    QTest::newRow("a gzip bomb") << "/gzip" << false;
    QTest::newRow("an endless chunked body") << "/chunked" << false;
    QTest::newRow("endless headers") << "/headers" << false;
    QTest::newRow("an endless header line") << "/headerline" << false;
    QTest::newRow("a redirect to a file") << "/file" << false;
    QTest::newRow("a redirect to data") << "/data" << false;
    QTest::newRow("a redirect loop") << "/loop" << false;
    QTest::newRow("204, an empty answer") << "/204" << true;
    QTest::newRow("304") << "/304" << false;
    QTest::newRow("404") << "/404" << false;
    QTest::newRow("500") << "/500" << false;
}

void TestRemoteDownload::boundedWhateverTheSiteDoes()
{
    QFETCH(QString, path);
    QFETCH(bool, answers);
    QUrl url = m_server;
    url.setPath(path);

    constexpr qint64 Cap = 64 * 1024;
    QElapsedTimer clock;
    clock.start();
    const net::DownloadResult result = netwaits::download(url, net::DownloadTimeout, Cap);
    // The bound holds from above only: a loaded machine can make a wait longer, never shorter.
    QVERIFY2(clock.elapsed() < (net::DownloadTimeout + 5s).count(), qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(result.body.has_value(), answers);
    QVERIFY(result.peakBytesHeld <= Cap + net::NetworkReadBytes);
}

QTEST_GUILESS_MAIN(TestRemoteDownload)
#include "tst_remotedownload.moc"
