// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/programstart.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"
#include "ui/about/newversionprompt.h"
#include "ui/mainwindow/mainwindow.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString VersionPath = QStringLiteral("/version.txt");

bool mainWindowVisible()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form1") && window->isVisible())
            return true;
    }
    return false;
}

// The support files there were when the watched window was first drawn.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(std::function<int()> count)
        : m_count(std::move(count))
    {
    }
    std::optional<int> filesAtFirstPaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !filesAtFirstPaint)
            filesAtFirstPaint = m_count();
        return false;
    }

private:
    std::function<int()> m_count;
};

// Starts the program and waits until its check has ended and the main window is shown (the
// support files follow once it is drawn). Null when that took more than a minute.
std::unique_ptr<MainWindow> startAndWait(Desktop &desktop, const QUrl &versionUrl)
{
    std::unique_ptr<MainWindow> form1(startProgram(desktop, versionUrl));
    QSignalSpy started(&form1->updateChecker(), &UpdateChecker::finished);
    if (!form1->isVisible() && !started.wait(60000))
        return nullptr;
    return form1;
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startShowsThePromptBeforeTheMainWindow();
    void promptAtStartTakesTheFocus();
    void mainWindowWaitsForTheCheck();
    void supportFilesWaitUntilTheMainWindowIsDrawn();
    void startWithoutNetworkShowsOnlyTheMainWindow();
    void iconIsTheProgramsPicture();
    void startWithoutTemporaryDirectoryWritesNoSupportFiles();

private:
    QStringList supportFiles() const { return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_temp;
    FakeDesktop m_desktop;
};

void TestProgramStart::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Start-up writes the support files into the temporary directory; make that one ours.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void TestProgramStart::init()
{
    m_desktop.reset();
    QDir(m_temp.path()).removeRecursively();
    QDir().mkpath(m_temp.path());
}

void TestProgramStart::startShowsThePromptBeforeTheMainWindow()
{
    VersionServer server;
    server.publish(VersionPath, testversions::newer());
    bool shownDuringCheck = true;
    server.onRequest = [&] { shownDuringCheck = mainWindowVisible(); };

    const std::unique_ptr<MainWindow> form1 = startAndWait(m_desktop, server.url(VersionPath));

    QVERIFY(form1);
    QCOMPARE(server.requests, 1);
    QVERIFY(!shownDuringCheck);
    QVERIFY(form1->isVisible());
    NewVersionPrompt *prompt = form1->updateChecker().prompt();
    QVERIFY(prompt);
    QVERIFY(prompt->isVisible());
    QVERIFY(prompt->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_desktop.messages.isEmpty());
    QTRY_COMPARE(supportFiles().size(), 19);
}

void TestProgramStart::promptAtStartTakesTheFocus()
{
    VersionServer server;
    server.publish(VersionPath, testversions::newer());
    const std::unique_ptr<MainWindow> form1 = startAndWait(m_desktop, server.url(VersionPath));
    QVERIFY(form1);
    QPointer<NewVersionPrompt> prompt = form1->updateChecker().prompt();
    QVERIFY(prompt);

    // In front of the main window and active, its 下载 focused, as from 检查更新.
    QVERIFY(QTest::qWaitForWindowActive(prompt));
    QCOMPARE(QApplication::focusWidget(), prompt->findChild<QPushButton *>(QStringLiteral("Command1")));
    // The keys go to it: Esc closes it, as 取消 does.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QTRY_VERIFY(prompt.isNull() || !prompt->isVisible());
    QVERIFY(form1->isVisible());
    QVERIFY(m_desktop.openedUrls.isEmpty());
}

void TestProgramStart::mainWindowWaitsForTheCheck()
{
    // The site, served by this thread's event loop, cannot answer before start returns: the
    // start goes on without blocking, and the main window is not there yet.
    VersionServer server;
    server.publish(VersionPath, testversions::same());
    std::unique_ptr<MainWindow> form1(startProgram(m_desktop, server.url(VersionPath)));
    QVERIFY(!form1->isVisible());
    QCOMPARE(server.requests, 0);
    QCOMPARE(supportFiles(), QStringList());

    QSignalSpy started(&form1->updateChecker(), &UpdateChecker::finished);
    QVERIFY(started.wait(60000));
    QCOMPARE(server.requests, 1);
    QVERIFY(form1->isVisible());
    QTRY_COMPARE(supportFiles().size(), 19);
}

void TestProgramStart::supportFilesWaitUntilTheMainWindowIsDrawn()
{
    std::unique_ptr<MainWindow> form1(startProgram(m_desktop, VersionServer::refusingUrl()));
    FirstPaintWatcher watcher([this] { return int(supportFiles().size()); });
    form1->installEventFilter(&watcher);

    // Drawn first, with none written yet; then all of them.
    QTRY_VERIFY(watcher.filesAtFirstPaint.has_value());
    QCOMPARE(*watcher.filesAtFirstPaint, 0);
    QTRY_COMPARE(supportFiles().size(), 19);
    form1->removeEventFilter(&watcher);
}

void TestProgramStart::startWithoutNetworkShowsOnlyTheMainWindow()
{
    const std::unique_ptr<MainWindow> form1 = startAndWait(m_desktop, VersionServer::refusingUrl());

    QVERIFY(form1);
    QVERIFY(form1->isVisible());
    QVERIFY(!form1->updateChecker().prompt());
    QVERIFY(m_desktop.messages.isEmpty());
    QTRY_COMPARE(supportFiles().size(), 19);
}

void TestProgramStart::startWithoutTemporaryDirectoryWritesNoSupportFiles()
{
    const QString work = QDir(m_temp.path()).filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    const QString previousDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    qputenv("TMPDIR", QFile::encodeName(QDir(m_temp.path()).filePath(QStringLiteral("missing"))));

    std::unique_ptr<MainWindow> form1(startProgram(m_desktop, VersionServer::refusingUrl()));
    // Until the start is over: the window drawn and what was to follow it done.
    FirstPaintWatcher watcher([this] { return int(supportFiles().size()); });
    form1->installEventFilter(&watcher);
    QTRY_VERIFY(watcher.filesAtFirstPaint.has_value());
    form1->removeEventFilter(&watcher);
    QCoreApplication::sendPostedEvents();

    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QDir::setCurrent(previousDirectory);
    QVERIFY(form1->isVisible());
    QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(supportFiles(), QStringList());
}

void TestProgramStart::iconIsTheProgramsPicture()
{
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(128, 128) });
    // As a window shows it: the picture turned into a pixmap.
    const QImage expected = QPixmap::fromImage(QImage(QStringLiteral(":/icons/qingshu.png"))).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(icon.pixmap(QSize(128, 128)).toImage(), expected);
}

QTEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
