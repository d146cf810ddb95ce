// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/siteconfig.h"
#include "tests/support/checkerwaits.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Timeout given to every UpdateChecker in these tests through setTimeout, before any check starts:
// 30,000 ms.
constexpr std::chrono::milliseconds LocalTimeout { 30000 };
// Path under which each server test publishes the version file; the checker's URL is built from
// the same path, so the two must match.
const QString VersionPath = QStringLiteral("/version.txt");

// Builds the expected URL from the site configuration's download address, so the tests compare
// against whatever that address is rather than a copy of it.
QUrl downloadPage()
{
    return QUrl(SiteConfig::DownloadUrl.toString());
}

} // namespace

class TestForm4 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void staysOnTopWithoutMinimizeOrMaximize();
    void focusStartsOnDownload();
    void downloadOpensTheDownloadPageAndCloses_data();
    void downloadOpensTheDownloadPageAndCloses();
    void cancelOnlyCloses();

    void checkOutcome_data();
    void checkOutcome();
    void promptIsShownOnce();

private:
    // findChild returns nullptr when no button has that object name, and the tests dereference the
    // result, so Command1 and Command2 must keep these names.
    QPushButton *button(const char *name) const { return m_form->findChild<QPushButton *>(QLatin1String(name)); }
    void showForm();

    // Records the URLs the code under test opens and the messages it shows; init resets it so no
    // test sees what an earlier one left.
    FakeDesktop m_desktop;
    // A QPointer turns null if the form is destroyed elsewhere, so cleanup's delete is then a
    // no-op instead of a double delete.
    QPointer<NewVersionPrompt> m_form;
};

void TestForm4::init()
{
    m_desktop.reset();
}

void TestForm4::cleanup()
{
    // Runs after every test function; for tests that never call showForm the pointer is null and
    // nothing is deleted.
    delete m_form.data();
}

void TestForm4::showForm()
{
    m_form = new NewVersionPrompt(m_desktop);
    m_form->show();
    // A failing QVERIFY here returns only from showForm; the failure is still recorded, but the
    // calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestForm4::layout()
{
    showForm();
    QCOMPARE(m_form->objectName(), QStringLiteral("Form4"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("检查新版本"));
    QCOMPARE(m_form->size(), QSize(207, 114));
    // Equal minimum and maximum sizes mean the prompt cannot be resized away from 207 by 114.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(
        m_form->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("检查到新版本，是否立刻下载？"));
    QCOMPARE(button("Command1")->text(), QStringLiteral("下载"));
    QCOMPARE(button("Command1")->geometry(), QRect(32, 64, 57, 25));
    QCOMPARE(button("Command2")->text(), QStringLiteral("取消"));
    QCOMPARE(button("Command2")->geometry(), QRect(112, 64, 57, 25));
}

void TestForm4::staysOnTopWithoutMinimizeOrMaximize()
{
    showForm();
    // Reads the flags from the platform window rather than from the widget, so the check covers
    // what was actually given to the window system.
    const Qt::WindowFlags flags = m_form->windowHandle()->flags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void TestForm4::focusStartsOnDownload()
{
    showForm();
    // Focus must start on Command1, and a single Tab must reach Command2, which fixes the tab
    // order.
    QCOMPARE(QApplication::focusWidget(), button("Command1"));
    QTest::keyClick(m_form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("Command2"));
}

void TestForm4::downloadOpensTheDownloadPageAndCloses_data()
{
    // Each row is one way of pressing the download button; all of them must open the same page and
    // close the form.
    QTest::addColumn<QTestEventList>("press");
    QTestEventList click;
    click.addMouseClick(Qt::LeftButton);
    QTestEventList enter;
    // Return and Space act only on the button that has focus; the test sends them straight to
    // Command1, which starts out focused.
    enter.addKeyClick(Qt::Key_Return);
    QTestEventList space;
    space.addKeyClick(Qt::Key_Space);
    QTest::newRow("a click on 下载") << click;
    QTest::newRow("Enter on the focused 下载") << enter;
    QTest::newRow("Space on the focused 下载") << space;
}

void TestForm4::downloadOpensTheDownloadPageAndCloses()
{
    QFETCH(QTestEventList, press);
    showForm();
    press.simulate(button("Command1"));
    // Exactly one URL opened; a second open or a different page fails the comparison.
    QCOMPARE(m_desktop.openedUrls, QList<QUrl> { downloadPage() });
    QVERIFY(downloadPage().toString().endsWith(QStringLiteral("/?p=223")));
    QVERIFY(!m_form->isVisible());
    // The download path must open the page without showing any message box.
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestForm4::cancelOnlyCloses()
{
    showForm();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
    QVERIFY(m_desktop.openedUrls.isEmpty());
}

void TestForm4::checkOutcome_data()
{
    // An empty message column means no message at all; prompt says whether the checker must end up
    // holding a prompt.
    QTest::addColumn<CheckMode>("mode");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("prompt");

    const auto silent = CheckMode::Silent;
    const auto interactive = CheckMode::Interactive;
    // Offline rows publish an empty file, but the checker is never pointed at it: it gets the
    // refusing URL instead.
    QTest::newRow("silent, no network: nothing at all") << silent << false << QByteArray() << QString() << false;
    QTest::newRow("silent, the same version: nothing at all")
        << silent << true << testversions::same() << QString() << false;
    QTest::newRow("silent, a newer version: the prompt")
        << silent << true << testversions::newer() << QString() << true;
    QTest::newRow("interactive, no network: the message")
        << interactive << false << QByteArray() << QStringLiteral("没有检测到网络！") << false;
    QTest::newRow("interactive, the same version: no new version")
        << interactive << true << testversions::same() << QStringLiteral("暂无新版本！") << false;
    QTest::newRow("interactive, an older version: the prompt, no message")
        << interactive << true << testversions::older() << QString() << true;
}

void TestForm4::checkOutcome()
{
    QFETCH(CheckMode, mode);
    QFETCH(bool, online);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(bool, prompt);

    VersionServer server;
    server.publish(VersionPath, file);
    UpdateChecker checker(m_desktop, true);
    checker.setTimeout(LocalTimeout);
    // refusingUrl makes the request fail, standing in for a missing network, while online rows
    // reach the local server.
    checker.setVersionUrl(online ? server.url(VersionPath) : VersionServer::refusingUrl());

    QVERIFY(checkerwaits::check(checker, mode));

    // With a message expected, it must be the only one, and the last message's title, icon and
    // buttons are checked as well.
    if (message.isEmpty()) {
        QVERIFY(m_desktop.messages.isEmpty());
    } else {
        QCOMPARE(m_desktop.texts(), QStringList { message });
        QCOMPARE(m_desktop.last().title, QStringLiteral("提示！"));
        QCOMPARE(m_desktop.last().icon, MessageIcon::Information);
        QCOMPARE(m_desktop.last().buttons, MessageButtons::Ok);
    }
    QCOMPARE(checker.prompt() != nullptr, prompt);
    if (prompt) {
        // A prompt raised by the checker must be active, stay on top and focus Command1, just like
        // one opened directly.
        QVERIFY(QTest::qWaitForWindowActive(checker.prompt()));
        QVERIFY(checker.prompt()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(QApplication::focusWidget(), checker.prompt()->findChild<QPushButton *>(QStringLiteral("Command1")));
    }
}

void TestForm4::promptIsShownOnce()
{
    VersionServer server;
    server.publish(VersionPath, testversions::newer());
    UpdateChecker checker(m_desktop, true);
    checker.setTimeout(LocalTimeout);
    checker.setVersionUrl(server.url(VersionPath));

    QVERIFY(checkerwaits::check(checker, CheckMode::Silent));
    // Kept as a QPointer so the test can later see the prompt destroyed.
    QPointer<NewVersionPrompt> first = checker.prompt();
    QVERIFY(checkerwaits::check(checker, CheckMode::Interactive));
    QCOMPARE(checker.prompt(), first.data());
    // Two requests show the second check really asked the server, yet still reused the first
    // prompt rather than making another.
    QCOMPARE(server.requests, 2);
    int prompts = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        prompts += window->objectName() == QLatin1String("Form4") ? 1 : 0;
    QCOMPARE(prompts, 1);

    // Closed by 取消, the next check that finds a new version opens a fresh one.
    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    // Runs pending deferred deletions; the test expects the prompt closed by Command2 to be
    // destroyed once they run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(checkerwaits::check(checker, CheckMode::Silent));
    QVERIFY(checker.prompt());
}

// QTEST_MAIN creates the application object that the widgets in these tests need.
QTEST_MAIN(TestForm4)
#include "tst_newversionprompt.moc"
