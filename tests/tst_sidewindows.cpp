// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/checkerwaits.h"
#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/versions.h"
#include "tests/support/versionserver.h"
#include "ui/about/newversionprompt.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <memory>

// Showing a side window that the user minimised brings it back: restored, in front, active.
class TestSideWindows : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a reset desktop and a fresh main window, shown and active.
    void init();
    void cleanup();

    void minimisedWindowComesBack_data();
    void minimisedWindowComesBack();
    void minimisedPromptComesBack();

private:
    static void minimise(QWidget *window);
    static void verifyInFront(QWidget *window);

    // Declared before m_form1, so it outlives the window built on it; members are destroyed in
    // reverse order.
    FakeDesktop m_desktop;
    std::unique_ptr<MainWindow> m_form1;
};

void TestSideWindows::init()
{
    m_desktop.reset();
    m_form1 = std::make_unique<MainWindow>(m_desktop);
    m_form1->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form1.get()));
}

void TestSideWindows::cleanup()
{
    m_form1.reset();
}

void TestSideWindows::minimise(QWidget *window)
{
    window->showMinimized();
    // Minimising goes through the window system and can lag, so the state is polled.
    QTRY_VERIFY(window->isMinimized());
}

void TestSideWindows::verifyInFront(QWidget *window)
{
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
    // Activation also arrives asynchronously, so it is polled too.
    QTRY_VERIFY(window->isActiveWindow());
}

void TestSideWindows::minimisedWindowComesBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("mask converter") << "Option2"
                                    << "Form2";
    QTest::newRow("base converter") << "Option3"
                                    << "Form3";
    QTest::newRow("about box") << "Command6"
                               << "frmAbout";
}

void TestSideWindows::minimisedWindowComesBack()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    auto *opener = findControl<QAbstractButton>(m_form1.get(), button);
    // Finds the visible top-level window with the row's object name; null if none is showing.
    const auto openWindow = [&window]() -> QWidget * {
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->objectName() == window && topLevel->isVisible())
                return topLevel;
        }
        return nullptr;
    };

    QTest::mouseClick(opener, Qt::LeftButton);
    QWidget *side = openWindow();
    QVERIFY(side);
    QVERIFY(QTest::qWaitForWindowActive(side));
    minimise(side);
    // Once the main window is active again, the second click must itself bring the side window
    // forward.
    m_form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form1.get()));

    QTest::mouseClick(opener, Qt::LeftButton);
    // The same instance comes back, not a second window.
    QCOMPARE(openWindow(), side);
    verifyInFront(side);
}

void TestSideWindows::minimisedPromptComesBack()
{
    VersionServer server;
    // The server offers a newer version, so a check produces a prompt.
    server.publish(QStringLiteral("/version.txt"), testversions::newer());
    UpdateChecker &checker = m_form1->updateChecker();
    checker.setTimeout(std::chrono::milliseconds(30000));
    checker.setVersionUrl(server.url(QStringLiteral("/version.txt")));

    QVERIFY(checkerwaits::check(checker, CheckMode::Silent));
    // QPointer becomes null if the prompt is deleted, so a later check cannot pass against a
    // dangling pointer.
    QPointer<NewVersionPrompt> prompt = checker.prompt();
    QVERIFY(prompt);
    QVERIFY(QTest::qWaitForWindowActive(prompt));
    minimise(prompt);
    m_form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form1.get()));

    QVERIFY(checkerwaits::check(checker, CheckMode::Interactive));
    // The interactive check reuses the minimised prompt instead of making another.
    QCOMPARE(checker.prompt(), prompt.data());
    verifyInFront(prompt);
}

QTEST_MAIN(TestSideWindows)
#include "tst_sidewindows.moc"
