// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/appinfo.h"
#include "resources/siteconfig.h"
#include "tests/support/checkerwaits.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/mainwindow/mainwindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// 30 s, the bound given to every checker these tests point at the local server.
constexpr std::chrono::milliseconds LocalTimeout { 30000 };
const QString VersionPath = QStringLiteral("/version.txt");

// Parsed again from SiteConfig::HomeUrl's text, so tests compare one QUrl with another and host()
// gives the name the labels show.
QUrl homePage()
{
    return QUrl(SiteConfig::HomeUrl.toString());
}

// Finds boxes by object name among top-level widgets. Only visible ones count, so a closed box
// waiting for deletion is left out.
QList<QWidget *> openAboutBoxes()
{
    QList<QWidget *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmAbout") && window->isVisible())
            boxes.append(window);
    }
    return boxes;
}

} // namespace

// The window system's close box, as a platform reports it to Qt (its header is not installed).
class Q_GUI_EXPORT QWindowSystemInterface {
public:
    // This declaration must match Qt's exported class and template so that the call links to Qt's
    // own instantiation. AsynchronousDelivery queues the close as a platform would.
    struct AsynchronousDelivery { };
    template <typename Delivery>
    static bool handleCloseEvent(QWindow *window);
};

// Passed through the data table as an int.
enum class Closing { ByCloseBox, ByProgram, ByDeletion };

class TestFrmAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void toolWindowWithoutMinimizeOrMaximize();
    void staysWhereItOpened();
    void checkForUpdateShowsEachOutcome_data();
    void checkForUpdateShowsEachOutcome();
    void buildWithoutTheCheckFetchesNothing_data();
    void buildWithoutTheCheckFetchesNothing();
    void checkerFollowsTheBuildSetting();
    void enterPressesOnlyTheFocusedButton();
    void escapeDoesNotClose();
    void clicksDuringTheCheckArePassedOver();
    void boxClosedDuringTheCheckGetsNoAnswer_data();
    void boxClosedDuringTheCheckGetsNoAnswer();
    void okCloses();
    void siteLinkOpensTheHomePage();

    void aboutButtonOpensOneBox();
    void mainWindowSiteLinkOpensTheHomePage();
    void aboutBoxOfTheMainWindowUsesItsCheck();

private:
    // Looks the control up by object name among all the window's descendants.
    template <typename T>
    T *child(QWidget *window, const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    void showBox();

    // One FakeDesktop for all tests, reset in init.
    FakeDesktop m_desktop;
    VersionServer *m_server = nullptr;
    std::unique_ptr<UpdateChecker> m_checker;
    // A QPointer, because the box can be deleted by the test or by itself through
    // WA_DeleteOnClose; it then reads null, and deleting null does nothing.
    QPointer<AboutBox> m_box;
};

void TestFrmAbout::init()
{
    // Cleared before this test can add to it, so earlier tests' messages and URLs do not count.
    m_desktop.reset();
    m_server = new VersionServer;
    // The check itself, whatever this build's setting; the setting has tests of its own below.
    m_checker = std::make_unique<UpdateChecker>(m_desktop, true);
    // Every test starts with a fresh server and a checker pointed at its version file.
    m_checker->setTimeout(LocalTimeout);
    m_checker->setVersionUrl(m_server->url(VersionPath));
}

void TestFrmAbout::cleanup()
{
    // The box is deleted first because it was built on *m_checker, then the checker, then the
    // server the checker fetches from.
    delete m_box.data();
    m_checker.reset();
    delete m_server;
}

void TestFrmAbout::showBox()
{
    m_box = new AboutBox(m_desktop, *m_checker);
    m_box->show();
    // Waiting until the box is active lets tests that press keys or read the focus begin with the
    // focus inside it.
    QVERIFY(QTest::qWaitForWindowActive(m_box));
}

void TestFrmAbout::layout()
{
    showBox();
    QCOMPARE(m_box->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(m_box->windowTitle(), QStringLiteral("关于"));
    QCOMPARE(m_box->size(), QSize(380, 247));
    // A fixed size: equal minimum and maximum mean the box cannot be resized.
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());

    auto *icon = child<QLabel>(m_box, "picIcon");
    QCOMPARE(icon->pixmap().size(), QSize(128, 128));
    QCOMPARE(child<QLabel>(m_box, "lblTitle")->text(), QStringLiteral("青枢"));
    // The version comes from the build's QINGSHU_VERSION; the build number is fixed text.
    QCOMPARE(child<QLabel>(m_box, "lblVersion")->text(), QStringLiteral("版本 v" QINGSHU_VERSION "   Build 20131114"));
    auto *description = child<QLabel>(m_box, "lblDescription");
    QCOMPARE(QTextDocumentFragment::fromHtml(description->text()).toPlainText(),
        QStringLiteral("本软件可以自动划分主类IP子网，并输出划分后的子网掩码、子网位数、最多子网数、"
                       "主机位数、最多主机数以及所有的子网列表，并可将结果保存到文本文件。"));
    // All of it shows within the label's place.
    QVERIFY(description->heightForWidth(description->width()) <= description->height());
    QVERIFY(child<QLabel>(m_box, "lblDisclaimer")->text().contains(SiteConfig::Maker.toString()));
    QCOMPARE(child<QLabel>(m_box, "Label1")->text(), QStringLiteral("邮箱：") + SiteConfig::Email.toString());
    QCOMPARE(child<QLabel>(m_box, "Label2")->text(), QStringLiteral("网站：") + homePage().host());
    QVERIFY(child<QLabel>(m_box, "Label2")->font().underline());
    QCOMPARE(child<QPushButton>(m_box, "Command2")->text(), QStringLiteral("检查更新"));
    QCOMPARE(child<QPushButton>(m_box, "Command3")->text(), QStringLiteral("确定"));

    auto *separator = child<QFrame>(m_box, "Line1");
    QCOMPARE(separator->frameShape(), QFrame::HLine);
    QCOMPARE(separator->frameShadow(), QFrame::Sunken);
    // The separator sits at an exact place, 371 px wide and 2 px high.
    QCOMPARE(separator->geometry(), QRect(6, 155, 371, 2));
}

void TestFrmAbout::toolWindowWithoutMinimizeOrMaximize()
{
    showBox();
    const Qt::WindowFlags flags = m_box->windowHandle()->flags();
    // Masking with WindowType_Mask compares the window type alone, apart from the hint flags
    // tested below.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void TestFrmAbout::staysWhereItOpened()
{
    showBox();
    const QPoint place = m_box->pos();
    // What a window manager does when the user drags the title bar.
    m_box->windowHandle()->setFramePosition(place + QPoint(60, 40));
    // Lets the move reach the widget before its position is compared with where it opened.
    QCoreApplication::processEvents();
    QCOMPARE(m_box->pos(), place);
}

void TestFrmAbout::checkForUpdateShowsEachOutcome_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("prompt");

    // The offline row points the checker at refusingUrl, so the connection is refused at once
    // instead of waiting for the timeout.
    QTest::newRow("without network it says so") << false << QByteArray() << QStringLiteral("没有检测到网络！") << false;
    QTest::newRow("the same version is nothing new")
        << true << testversions::same() << QStringLiteral("暂无新版本！") << false;
    QTest::newRow("a newer version brings up the prompt") << true << testversions::newer() << QString() << true;
}

void TestFrmAbout::checkForUpdateShowsEachOutcome()
{
    QFETCH(bool, online);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(bool, prompt);
    m_server->publish(VersionPath, file);
    if (!online)
        m_checker->setVersionUrl(VersionServer::refusingUrl());
    showBox();

    QVERIFY(checkerwaits::finishes(
        *m_checker, [&] { QTest::mouseClick(child<QPushButton>(m_box, "Command2"), Qt::LeftButton); }));

    // An empty message column means the outcome is the prompt alone, and no message box was shown.
    if (message.isEmpty()) {
        QVERIFY(m_desktop.messages.isEmpty());
    } else {
        QCOMPARE(m_desktop.texts(), QStringList { message });
        QCOMPARE(m_desktop.last().title, QStringLiteral("提示！"));
        QCOMPARE(m_desktop.last().icon, MessageIcon::Information);
    }
    // Without a newer version, the checker keeps no prompt.
    QCOMPARE(m_checker->prompt() != nullptr, prompt);
    if (prompt)
        QVERIFY(m_checker->prompt()->isVisible());
    // Whatever the outcome, the About box stays open.
    QVERIFY(m_box->isVisible());
}

void TestFrmAbout::buildWithoutTheCheckFetchesNothing_data()
{
    QTest::addColumn<CheckMode>("mode");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("silently at start") << CheckMode::Silent << QStringList();
    QTest::newRow("检查更新 says the check is off")
        << CheckMode::Interactive
        << QStringList { QStringLiteral("此版本未启用更新检查，请通过系统的软件包管理器获取新版本。") };
}

void TestFrmAbout::buildWithoutTheCheckFetchesNothing()
{
    QFETCH(CheckMode, mode);
    QFETCH(QStringList, messages);
    // What a build with QINGSHU_UPDATE_CHECK=OFF makes.
    m_checker = std::make_unique<UpdateChecker>(m_desktop, false);
    m_checker->setVersionUrl(m_server->url(VersionPath));
    m_server->publish(VersionPath, testversions::newer());
    showBox();

    // Silent is started directly, as at program start; Interactive comes from a click on 检查更新.
    if (mode == CheckMode::Silent)
        m_checker->checkForUpdate(CheckMode::Silent);
    else
        QTest::mouseClick(child<QPushButton>(m_box, "Command2"), Qt::LeftButton);

    QCOMPARE(m_desktop.texts(), messages);
    if (!messages.isEmpty()) {
        QCOMPARE(m_desktop.last().title, QStringLiteral("提示！"));
        QCOMPARE(m_desktop.last().icon, MessageIcon::Information);
    }
    // The button's caption reads 检查更新 once the refusal is over.
    QCOMPARE(child<QPushButton>(m_box, "Command2")->text(), QStringLiteral("检查更新"));
    QVERIFY(!m_checker->prompt());
    QCOMPARE(m_server->requests, 0);
    QVERIFY(m_box->isVisible());
}

void TestFrmAbout::checkerFollowsTheBuildSetting()
{
    // QINGSHU_UPDATE_CHECK, ON unless the build says otherwise.
    QCOMPARE(UpdateChecker(m_desktop).isEnabled(), SiteConfig::UpdateCheck);
}

void TestFrmAbout::enterPressesOnlyTheFocusedButton()
{
    m_server->publish(VersionPath, testversions::same());
    showBox();
    // The focus starts on 检查更新, so the first Return starts a check. After Tab, Return on 确定 closes
    // the box, and a request count of 1 shows that it started no second check.
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(m_box, "Command2"));
    QVERIFY(checkerwaits::finishes(*m_checker, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }));
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无新版本！") });
    QVERIFY(m_box->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(m_box, "Command3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!m_box->isVisible());
    QCOMPARE(m_server->requests, 1);
}

void TestFrmAbout::escapeDoesNotClose()
{
    showBox();
    // Escape neither closes the box nor starts a check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(m_box->isVisible());
    QCOMPARE(m_server->requests, 0);
}

void TestFrmAbout::clicksDuringTheCheckArePassedOver()
{
    m_server->publish(VersionPath, testversions::same());
    showBox();
    // 确定 and another 检查更新, clicked while the check waits for its answer.
    m_server->onRequest = [&] {
        QTest::mouseClick(child<QPushButton>(m_box, "Command3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_box, "Command2"), Qt::LeftButton);
    };

    QVERIFY(checkerwaits::finishes(
        *m_checker, [&] { QTest::mouseClick(child<QPushButton>(m_box, "Command2"), Qt::LeftButton); }));

    QVERIFY(m_box->isVisible());
    QCOMPARE(m_server->requests, 1);
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无新版本！") });
}

void TestFrmAbout::boxClosedDuringTheCheckGetsNoAnswer_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("closed by its close box, as the window system sends it") << int(Closing::ByCloseBox);
    QTest::newRow("closed by the program") << int(Closing::ByProgram);
    QTest::newRow("deleted at once, as when the main window closes") << int(Closing::ByDeletion);
}

void TestFrmAbout::boxClosedDuringTheCheckGetsNoAnswer()
{
    QFETCH(int, how);
    m_server->publish(VersionPath, testversions::same());
    showBox();
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    // Closing reaches the program while it waits for the download; clicks and keys do not.
    m_server->onRequest = [&] {
        // ByDeletion deletes the box outright. ByProgram's close() lets WA_DeleteOnClose delete it
        // later. ByCloseBox goes through the window system's event queue.
        if (how == int(Closing::ByDeletion))
            delete m_box.data();
        else if (how == int(Closing::ByProgram))
            m_box->close();
        else
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                m_box->windowHandle());
    };

    QVERIFY(checkerwaits::finishes(
        *m_checker, [&] { QTest::mouseClick(child<QPushButton>(m_box, "Command2"), Qt::LeftButton); }));
    // QTRY, because the close-box event is delivered asynchronously.
    QTRY_VERIFY(m_box.isNull() || !m_box->isVisible());
    // Runs the pending deferred deletions, so a box closed with WA_DeleteOnClose is gone before
    // m_box is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(m_server->requests, 1);
    QVERIFY(m_box.isNull());
    // Once the box has gone, the check's outcome shows no message.
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestFrmAbout::okCloses()
{
    showBox();
    QTest::mouseClick(child<QPushButton>(m_box, "Command3"), Qt::LeftButton);
    QVERIFY(!m_box->isVisible());
    QVERIFY(m_desktop.messages.isEmpty());
    QVERIFY(m_desktop.openedUrls.isEmpty());
}

void TestFrmAbout::siteLinkOpensTheHomePage()
{
    showBox();
    QTest::mouseClick(child<QLabel>(m_box, "Label2"), Qt::LeftButton);
    QCOMPARE(m_desktop.openedUrls, QList<QUrl> { homePage() });
    // A click on the e-mail label and a right-click on the site link open nothing, so the list
    // keeps its single entry.
    QTest::mouseClick(child<QLabel>(m_box, "Label1"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(m_box, "Label2"), Qt::RightButton);
    QCOMPARE(m_desktop.openedUrls.size(), 1);
}

void TestFrmAbout::aboutButtonOpensOneBox()
{
    // A main window on the stack; its about button is Command6.
    MainWindow form1(m_desktop);
    form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    auto *about = child<QPushButton>(&form1, "Command6");

    QTest::mouseClick(about, Qt::LeftButton);
    QCOMPARE(openAboutBoxes().size(), 1);
    QPointer<QWidget> box = openAboutBoxes().first();
    QVERIFY(QTest::qWaitForWindowActive(box));

    // With the box already open, a second click on the about button must bring back and activate
    // that same box, not open another.
    form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QTest::mouseClick(about, Qt::LeftButton);
    QCOMPARE(openAboutBoxes(), QList<QWidget *> { box.data() });
    QVERIFY(QTest::qWaitForWindowActive(box));

    // 确定 unloads it; the next 关  于 loads a fresh box.
    QTest::mouseClick(child<QPushButton>(box, "Command3"), Qt::LeftButton);
    // The box deletes itself once 确定 closes it. Running deferred deletions makes the QPointer
    // null, so the next click has to build a new box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
    QTest::mouseClick(about, Qt::LeftButton);
    QCOMPARE(openAboutBoxes().size(), 1);
}

void TestFrmAbout::mainWindowSiteLinkOpensTheHomePage()
{
    MainWindow form1(m_desktop);
    form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QTest::mouseClick(child<QLabel>(&form1, "Label17"), Qt::LeftButton);
    QCOMPARE(m_desktop.openedUrls, QList<QUrl> { homePage() });
}

void TestFrmAbout::aboutBoxOfTheMainWindowUsesItsCheck()
{
    MainWindow form1(m_desktop);
    // Points the main window's own checker at the local server, the one its About box must use.
    form1.updateChecker().setTimeout(LocalTimeout);
    form1.updateChecker().setVersionUrl(m_server->url(VersionPath));
    m_server->publish(VersionPath, testversions::newer());
    form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&form1));

    QTest::mouseClick(child<QPushButton>(&form1, "Command6"), Qt::LeftButton);
    QWidget *box = openAboutBoxes().value(0);
    QVERIFY(box);
    QVERIFY(checkerwaits::finishes(
        form1.updateChecker(), [&] { QTest::mouseClick(child<QPushButton>(box, "Command2"), Qt::LeftButton); }));

    // The outcome depends on this build's setting: a prompt with the check on, a message and no
    // request with it off.
    if (SiteConfig::UpdateCheck) {
        QVERIFY(form1.updateChecker().prompt());
        QVERIFY(form1.updateChecker().prompt()->isVisible());
        QVERIFY(m_desktop.messages.isEmpty());
    } else {
        // A build without the check says so and fetches nothing.
        QVERIFY(!form1.updateChecker().prompt());
        QCOMPARE(m_desktop.texts(),
            QStringList { QStringLiteral("此版本未启用更新检查，请通过系统的软件包管理器获取新版本。") });
        QCOMPARE(m_server->requests, 0);
    }
}

// QTEST_MAIN creates the application and runs each private slot, with init and cleanup around each
// test.
QTEST_MAIN(TestFrmAbout)
#include "tst_aboutbox.moc"
