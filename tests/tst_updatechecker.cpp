// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/checkerwaits.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"
#include "ui/about/updatechecker.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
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

// A window with a button, a text box and a shortcut, counting what each was given.
class InputWindow : public QWidget {
public:
    InputWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(button);
        layout->addWidget(box);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            [this] { ++shortcuts; });
    }

    // A click on the button, a letter typed into the box and the shortcut, as the user gives them.
    void giveInput()
    {
        QTest::mouseClick(button, Qt::LeftButton);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_X);
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    }

    QPushButton *button = new QPushButton(QStringLiteral("button"));
    QLineEdit *box = new QLineEdit;
    int clicks = 0;
    int shortcuts = 0;
};

} // namespace

class TestUpdateChecker : public QObject {
    Q_OBJECT
private slots:
    void checkEndsWithinItsBoundAndWindowsRepaint_data();
    void checkEndsWithinItsBoundAndWindowsRepaint();
    void windowsTakeNoInputDuringACheckOnDemand_data();
    void windowsTakeNoInputDuringACheckOnDemand();
    void checkerGoneDuringTheCheckLeavesTheWindowsWorking();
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
    UpdateChecker checker(desktop, true);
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
    QVERIFY(checkerwaits::check(checker, mode, &window));
    const auto took = std::chrono::milliseconds(clock.elapsed());

    QVERIFY2(took >= bound - TimerGranularity && took < bound + Margin, qPrintable(QString::number(took.count())));
    QVERIFY(window.paints - paintsBefore >= 10);
    QCOMPARE(desktop.texts(), messages);
    // The server saw the connection end within the bound of the request's arrival.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections, 0, int(Margin.count()));
    QVERIFY2(server.longestAnswerMs <= (bound + Margin).count(), qPrintable(QString::number(server.longestAnswerMs)));
}

void TestUpdateChecker::windowsTakeNoInputDuringACheckOnDemand_data()
{
    QTest::addColumn<CheckMode>("mode");
    QTest::addColumn<bool>("takesInput");
    QTest::newRow("silent, at start: input is taken") << CheckMode::Silent << true;
    QTest::newRow("检查更新: input is passed over") << CheckMode::Interactive << false;
}

void TestUpdateChecker::windowsTakeNoInputDuringACheckOnDemand()
{
    QFETCH(CheckMode, mode);
    QFETCH(bool, takesInput);
    VersionServer server;
    server.publish(VersionPath, testversions::same());
    FakeDesktop desktop;
    UpdateChecker checker(desktop, true);
    checker.setVersionUrl(server.url(VersionPath));
    InputWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The request arrives while the check waits for its answer.
    server.onRequest = [&] { window.giveInput(); };

    QVERIFY(checkerwaits::check(checker, mode));

    QCOMPARE(server.requests, 1);
    QCOMPARE(window.clicks, takesInput ? 1 : 0);
    QCOMPARE(window.box->text(), takesInput ? QStringLiteral("x") : QString());
    QCOMPARE(window.shortcuts, takesInput ? 1 : 0);
    // Once the check is over, the same input is taken again.
    server.onRequest = nullptr;
    window.giveInput();
    QCOMPARE(window.clicks, takesInput ? 2 : 1);
    QCOMPARE(window.box->text(), takesInput ? QStringLiteral("xx") : QStringLiteral("x"));
    QCOMPARE(window.shortcuts, takesInput ? 2 : 1);
}

void TestUpdateChecker::checkerGoneDuringTheCheckLeavesTheWindowsWorking()
{
    VersionServer server;
    server.neverAnswer(VersionPath);
    FakeDesktop desktop;
    auto checker = std::make_unique<UpdateChecker>(desktop, true);
    checker->setVersionUrl(server.url(VersionPath));
    checker->setTimeout(std::chrono::seconds(30));
    InputWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    checker->checkForUpdate(CheckMode::Interactive, &window);
    QTRY_COMPARE(server.requests, 1);
    checker.reset();

    window.giveInput();
    QCOMPARE(window.clicks, 1);
    QCOMPARE(window.box->text(), QStringLiteral("x"));
    QVERIFY(desktop.messages.isEmpty());
    // The abandoned transfer stops and closes its connection long before its 30 s bound.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections, 0, 5000);
}

QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
