// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakedesktop.h"
#include "tests/support/versionserver.h"
#include "ui/about/updatechecker.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

const QString VersionPath = QStringLiteral("/version.txt");
// How much later than its bound a check may end on a heavily loaded machine: generous, as the
// site below would hold an unbounded check for 1000 s. A load only makes a check longer, so
// its lower bound needs no margin but the transfer timer's own granularity.
constexpr std::chrono::milliseconds Margin { 5000 };
constexpr std::chrono::milliseconds TimerGranularity { 50 };

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

class TestUpdateChecker : public QObject {
    Q_OBJECT
private slots:
    void checkEndsWithinItsBoundAndWindowsRepaint_data();
    void checkEndsWithinItsBoundAndWindowsRepaint();
};

void TestUpdateChecker::checkEndsWithinItsBoundAndWindowsRepaint_data()
{
    QTest::addColumn<CheckMode>("mode");
    QTest::addColumn<std::chrono::milliseconds>("bound");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("silent") << CheckMode::Silent << net::DownloadTimeout << QStringList();
    QTest::newRow("interactive") << CheckMode::Interactive << net::InteractiveTimeout
                                 << QStringList { QStringLiteral("没有检测到网络！") };
}

void TestUpdateChecker::checkEndsWithinItsBoundAndWindowsRepaint()
{
    QFETCH(CheckMode, mode);
    QFETCH(std::chrono::milliseconds, bound);
    QFETCH(QStringList, messages);

    // A site that sends one byte a second runs the check to its bound.
    VersionServer server;
    server.misbehave(VersionPath, VersionServer::Behaviour::Trickle);
    FakeDesktop desktop;
    UpdateChecker checker(desktop);
    checker.setVersionUrl(server.url(VersionPath));
    PaintCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    repaint.start(100);
    const int paintsBefore = window.paints;

    QElapsedTimer clock;
    clock.start();
    checker.checkForUpdate(mode, &window);
    const auto took = std::chrono::milliseconds(clock.elapsed());

    QVERIFY2(took >= bound - TimerGranularity && took < bound + Margin, qPrintable(QString::number(took.count())));
    QVERIFY(window.paints - paintsBefore >= 10);
    QCOMPARE(desktop.texts(), messages);
    // The server saw the connection end within the bound of the request's arrival.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections, 0, int(Margin.count()));
    QVERIFY2(server.longestAnswerMs <= (bound + Margin).count(), qPrintable(QString::number(server.longestAnswerMs)));
}

QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
