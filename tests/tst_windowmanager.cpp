// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a real window manager (openbox on its own X display): what each window
// asks of the window manager, read back with xprop as any window manager reads it, where
// each window opens, and a message box minimized. Run once at scale 1 and once with
// QT_SCALE_FACTOR=2 on a 1280x1024 screen.

#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/desktop.h"
#include "ui/kit/windowsetup.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/planner/plannerwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations.
constexpr unsigned FunctionMove = 1u << 2;
constexpr unsigned FunctionMinimize = 1u << 3;
constexpr unsigned FunctionMaximize = 1u << 4;
constexpr unsigned DecorationMinimize = 1u << 5;
constexpr unsigned DecorationMaximize = 1u << 6;

struct Hints {
    unsigned functions = 0;
    unsigned decorations = 0;
    QString minimumSize;
    QString maximumSize;
    QString type;
    QString state;
};

QString xprop(const QWidget *window)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_MOTIF_WM_HINTS"),
            QStringLiteral("WM_NORMAL_HINTS"), QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_STATE") });
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString match(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

Hints hintsOf(const QWidget *window)
{
    const QString text = xprop(window);
    Hints hints;
    const QStringList motif = match(text, QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (.*)"))
                                  .split(QStringLiteral(", "));
    if (motif.size() == 5) {
        hints.functions = motif[1].toUInt(nullptr, 16);
        hints.decorations = motif[2].toUInt(nullptr, 16);
    }
    hints.minimumSize = match(text, QStringLiteral("program specified minimum size: (.*)"));
    hints.maximumSize = match(text, QStringLiteral("program specified maximum size: (.*)"));
    hints.type = match(text, QStringLiteral("_NET_WM_WINDOW_TYPE\\(ATOM\\) = (.*)"));
    hints.state = match(text, QStringLiteral("_NET_WM_STATE\\(ATOM\\) = (.*)"));
    return hints;
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windowsAskForTheirButtons_data();
    void windowsAskForTheirButtons();
    void messageBoxAsksForNoButtons();
    void windowsOpenOnTheScreen_data();
    void windowsOpenOnTheScreen();
    void minimizedMessageBoxLeavesTheMainWindow();

private:
    QWidget *open(const QString &name);

    FakeDesktop m_desktop;
    UpdateChecker m_checker { m_desktop };
    std::unique_ptr<QWidget> m_window;
};

void TestWindowManager::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
}

void TestWindowManager::cleanup()
{
    m_window.reset();
}

// A window as the program opens it.
QWidget *TestWindowManager::open(const QString &name)
{
    if (name == QLatin1String("Form1")) {
        m_window = std::make_unique<MainWindow>(m_desktop);
        centreOnScreen(m_window.get());
    } else if (name == QLatin1String("Form2")) {
        m_window = std::make_unique<MaskConverterWindow>(m_desktop);
    } else if (name == QLatin1String("Form3")) {
        m_window = std::make_unique<BaseConverterWindow>(m_desktop);
    } else if (name == QLatin1String("frmAbout")) {
        m_window = std::make_unique<AboutBox>(m_desktop, m_checker);
    } else if (name == QLatin1String("frmPlanner")) {
        m_window = std::make_unique<PlannerWindow>(m_desktop);
    } else {
        m_window = std::make_unique<NewVersionPrompt>(m_desktop);
        centreOnScreen(m_window.get());
    }
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("%s not exposed", qPrintable(name));
    return m_window.get();
}

void TestWindowManager::windowsAskForTheirButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("inTaskbar");
    QTest::newRow("main window: minimize only") << "Form1" << true << true << "_NET_WM_WINDOW_TYPE_NORMAL" << true;
    QTest::newRow("mask converter: minimize only") << "Form2" << true << true << "_NET_WM_WINDOW_TYPE_NORMAL" << true;
    QTest::newRow("base converter: neither") << "Form3" << false << true << "_NET_WM_WINDOW_TYPE_NORMAL" << true;
    QTest::newRow("About box: neither, fixed in place, no taskbar button")
        << "frmAbout" << false << false << "_NET_WM_WINDOW_TYPE_UTILITY" << false;
    QTest::newRow("new-version prompt: neither") << "Form4" << false << true << "_NET_WM_WINDOW_TYPE_NORMAL" << true;
    QTest::newRow("planner: minimize only") << "frmPlanner" << true << true << "_NET_WM_WINDOW_TYPE_NORMAL" << true;
}

void TestWindowManager::windowsAskForTheirButtons()
{
    QFETCH(QString, window);
    QFETCH(bool, minimize);
    QFETCH(bool, movable);
    QFETCH(QString, type);
    QFETCH(bool, inTaskbar);
    const Hints hints = hintsOf(open(window));

    QCOMPARE(bool(hints.functions & FunctionMinimize), minimize);
    QCOMPARE(bool(hints.decorations & DecorationMinimize), minimize);
    QCOMPARE(bool(hints.functions & FunctionMaximize), false);
    QCOMPARE(bool(hints.decorations & DecorationMaximize), false);
    QCOMPARE(bool(hints.functions & FunctionMove), movable);
    // Not resizable: as small as it is large.
    QVERIFY(!hints.minimumSize.isEmpty());
    QCOMPARE(hints.maximumSize, hints.minimumSize);
    QCOMPARE(hints.type.section(QStringLiteral(", "), 0, 0), type);
    QCOMPARE(hints.state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), !inTaskbar);
}

void TestWindowManager::messageBoxAsksForNoButtons()
{
    QWidget *main = open(QStringLiteral("Form1"));
    Hints hints;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        hints = hintsOf(box);
        box->close();
    });
    SystemDesktop().inform(main, MessageIcon::Exclamation, u"提示", u"暂无内容可复制！");
    QVERIFY(!(hints.functions & (FunctionMinimize | FunctionMaximize)));
    QVERIFY(!(hints.decorations & (DecorationMinimize | DecorationMaximize)));
    QCOMPARE(hints.type.section(QStringLiteral(", "), 0, 0), QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
}

void TestWindowManager::windowsOpenOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("mask converter") << "Form2";
    QTest::newRow("base converter") << "Form3";
    QTest::newRow("About box") << "frmAbout";
    QTest::newRow("new-version prompt") << "Form4";
    QTest::newRow("planner") << "frmPlanner";
}

// Centred on the screen's available area, title bar and frame included, and wholly on it;
// a window taller or wider than the area keeps its title bar on it.
void TestWindowManager::windowsOpenOnTheScreen()
{
    QFETCH(QString, window);
    QWidget *shown = open(window);
    // The window manager's frame, once it is there.
    QTRY_VERIFY_WITH_TIMEOUT(shown->frameGeometry().top() < shown->geometry().top(), 10000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = shown->frameGeometry();
    const QString where = QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(frame.top() >= area.top() && frame.left() >= area.left(), qPrintable(where));
    // Wholly on the area where it fits, centred within a frame's width or height.
    if (frame.width() <= area.width()) {
        QVERIFY2(frame.right() <= area.right(), qPrintable(where));
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 12, qPrintable(where));
    }
    if (frame.height() <= area.height()) {
        QVERIFY2(frame.bottom() <= area.bottom() + 40, qPrintable(where));
        QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 40, qPrintable(where));
    }
}

// A window manager that minimizes a whole family of windows together may take the main
// window with its message box; the program brings both back.
void TestWindowManager::minimizedMessageBoxLeavesTheMainWindow()
{
    QWidget *main = open(QStringLiteral("Form1"));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    bool mainStayed = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        box->showMinimized();
        // Give the window manager time to act on the request, then look.
        QTest::qWait(1500);
        mainStayed = !main->isMinimized() && main->isVisible() && !box->isMinimized();
        box->close();
    });
    SystemDesktop().inform(main, MessageIcon::Exclamation, u"提示", u"暂无内容可复制！");
    QVERIFY(mainStayed);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestWindowManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
