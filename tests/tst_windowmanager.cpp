// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a real window manager (openbox on its own X display): what each window
// asks of the window manager, read back with xprop as any window manager reads it, where
// each window opens and that every control of it can be reached, a message box or a dialog
// minimized, and the message boxes' look. Run at scale 1 on a 1280x1024 screen and at
// QT_SCALE_FACTOR=2 on 1280x1024 and 1920x1080 screens, with the GNOME desktop's theme.

#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/desktop.h"
#include "ui/kit/windowframe.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/planner/plannerwindow.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetfinddialog.h"
#include "ui/subnetlist/subnetlistview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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
            QStringLiteral("WM_NORMAL_HINTS"), QStringLiteral("_NET_WM_WINDOW_TYPE"),
            QStringLiteral("_NET_WM_STATE") });
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString match(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

// "Normal" or "Iconic", as the window manager keeps it in WM_STATE.
QString wmState(const QWidget *window)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_STATE") });
    if (!process.waitForFinished(10000))
        return {};
    return match(QString::fromLocal8Bit(process.readAllStandardOutput()), QStringLiteral("window state: (\\w+)"));
}

Hints hintsOf(const QWidget *window)
{
    const QString text = xprop(window);
    Hints hints;
    const QStringList motif
        = match(text, QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (.*)")).split(QStringLiteral(", "));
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
    void minimizedDialogLeavesTheMainWindow_data();
    void minimizedDialogLeavesTheMainWindow();
    void everyControlCanBeReached_data();
    void everyControlCanBeReached();
    void messageBoxesKeepTheClassicLook();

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
    // As the program does at start.
    installClassicLook();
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
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 2, qPrintable(where));
    }
    if (frame.height() <= area.height()) {
        QVERIFY2(frame.bottom() <= area.bottom(), qPrintable(where));
        // Centred with the title bar counted, once the window manager has drawn it.
        QTRY_VERIFY2_WITH_TIMEOUT(
            qAbs(shown->frameGeometry().center().y() - area.center().y()) <= 2, qPrintable(where), 10000);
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
        // The window manager handles requests in turn: once a window shown after this request
        // is on the screen, it has acted on the request, and the program has heard of it.
        QWidget later;
        later.show();
        const bool handled = QTest::qWaitForWindowExposed(&later);
        // What the program does about it.
        QCoreApplication::processEvents();
        mainStayed = handled && !main->isMinimized() && main->isVisible() && !box->isMinimized();
        box->close();
    });
    SystemDesktop().inform(main, MessageIcon::Exclamation, u"提示", u"暂无内容可复制！");
    QVERIFY(mainStayed);
}

void TestWindowManager::minimizedDialogLeavesTheMainWindow_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("子网详情") << "details";
    QTest::newRow("查找") << "find";
}

// Openbox offers a minimize button on every window and minimizes a dialog together with the
// window it belongs to; both come back, as with a message box.
void TestWindowManager::minimizedDialogLeavesTheMainWindow()
{
    QFETCH(QString, dialog);
    QWidget *main = open(QStringLiteral("Form1"));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    const std::pair<const char *, const char *> typed[]
        = { { "Text1", "192" }, { "Text2", "168" }, { "Text3", "1" }, { "Text5", "4" } };
    for (const auto &[box, text] : typed)
        QTest::keyClicks(findControl<QLineEdit>(main, QLatin1String(box)), QLatin1String(text));
    QTest::mouseClick(findControl<QPushButton>(main, QStringLiteral("Command1")), Qt::LeftButton);
    auto *list = findControl<SubnetListView>(main, QStringLiteral("Text12"));
    list->setFocus();
    if (dialog == QLatin1String("find"))
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    else
        QTest::keyClick(list, Qt::Key_Return);
    QWidget *shown = dialog == QLatin1String("find") ? static_cast<QWidget *>(main->findChild<SubnetFindDialog *>())
                                                     : main->findChild<SubnetDetailsDialog *>();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTRY_COMPARE_WITH_TIMEOUT(wmState(shown), QStringLiteral("Normal"), 10000);

    shown->showMinimized();
    // Until the window manager has acted on the request, nothing is known.
    const bool acted = QTest::qWaitFor(
        [&] { return wmState(main) == QLatin1String("Iconic") || wmState(shown) == QLatin1String("Iconic"); }, 5000);
    // It may have been undone before it could be seen.
    Q_UNUSED(acted);
    QTRY_VERIFY_WITH_TIMEOUT(wmState(main) == QLatin1String("Normal") && wmState(shown) == QLatin1String("Normal")
            && !main->isMinimized() && !shown->isMinimized(),
        10000);
}

void TestWindowManager::everyControlCanBeReached_data()
{
    windowsOpenOnTheScreen_data();
}

// However large the scale, the window's frame is on the screen's available area, and every
// control is in the window or can be scrolled into it.
void TestWindowManager::everyControlCanBeReached()
{
    QFETCH(QString, window);
    QWidget *shown = open(window);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTRY_VERIFY_WITH_TIMEOUT(shown->frameGeometry().top() < shown->geometry().top(), 10000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(shown->frameGeometry()),
        qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                       .arg(shown->frameGeometry().x())
                       .arg(shown->frameGeometry().y())
                       .arg(shown->frameGeometry().width())
                       .arg(shown->frameGeometry().height())
                       .arg(area.width())
                       .arg(area.height())));
    auto *scroll = shown->findChild<QScrollArea *>();
    int reached = 0;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (control->isHidden() || control->isWindow() || control == scroll
            || (scroll && !scroll->widget()->isAncestorOf(control))
            || qobject_cast<QAbstractScrollArea *>(control->parentWidget()))
            continue;
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLineEdit *>(control)
            && !qobject_cast<QLabel *>(control) && !qobject_cast<SubnetListView *>(control))
            continue;
        if (scroll) {
            const QSize room = scroll->viewport()->size() - QSize(2, 2);
            const QRect onPage(control->mapTo(scroll->widget(), QPoint()), control->size().boundedTo(room));
            scroll->ensureVisible(
                onPage.center().x(), onPage.center().y(), onPage.width() / 2 + 1, onPage.height() / 2 + 1);
        }
        const QRect place(control->mapTo(shown, QPoint()), control->size());
        const QRect seen
            = scroll ? QRect(scroll->viewport()->mapTo(shown, QPoint()), scroll->viewport()->size()) : shown->rect();
        // A control larger than the window shows its start and as much as the window holds.
        const auto shownAlong = [](int start, int length, int seenStart, int seenLength) {
            return start >= seenStart
                && (length > seenLength ? start < seenStart + seenLength : start + length <= seenStart + seenLength);
        };
        QVERIFY2(shownAlong(place.x(), place.width(), seen.x(), seen.width())
                && shownAlong(place.y(), place.height(), seen.y(), seen.height()),
            qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                           .arg(control->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(seen.width())
                           .arg(seen.height())));
        ++reached;
    }
    QVERIFY(reached >= 3);
}

// On any desktop (these tests run with the GNOME desktop's theme): 是 before 否, no icons on
// the buttons, an icon drawn at the screen's pixel ratio, and a box wide enough for the window
// manager to show the whole title beside its title bar's icon and buttons.
void TestWindowManager::messageBoxesKeepTheClassicLook()
{
    QWidget *main = open(QStringLiteral("Form1"));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        const auto closeBox = qScopeGuard([box] { box->close(); });
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        QAbstractButton *no = box->button(QMessageBox::No);
        QVERIFY(yes && no);
        QVERIFY2(yes->mapToGlobal(QPoint()).x() < no->mapToGlobal(QPoint()).x(), "是 before 否");
        QVERIFY(yes->icon().isNull());
        QVERIFY(no->icon().isNull());
        auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        QVERIFY(icon);
        const QPixmap pixmap = icon->pixmap();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.devicePixelRatio(), box->devicePixelRatio());
        const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        QCOMPARE(pixmap.width(), qRound(iconSize * box->devicePixelRatio()));
        // The title bar (the main window's, as high as the box's): about as high as each of its
        // buttons is wide.
        QTRY_VERIFY_WITH_TIMEOUT(main->frameGeometry().top() < main->geometry().top(), 10000);
        const int titleBar = main->geometry().top() - main->frameGeometry().top();
        QFont titleFont = box->font();
        titleFont.setBold(true);
        const int title = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
        QVERIFY2(box->frameGeometry().width() >= title + 4 * titleBar,
            qPrintable(QStringLiteral("%1 px for a title of %2 px and a bar %3 px high")
                           .arg(box->frameGeometry().width())
                           .arg(title)
                           .arg(titleBar)));
    });
    SystemDesktop().showMessage(main,
        { MessageIcon::Exclamation, QStringLiteral("错误！"), QStringLiteral("请输入IP！"), MessageButtons::YesNo });
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestWindowManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
