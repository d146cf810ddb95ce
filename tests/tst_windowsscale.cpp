// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the scale the Windows desktop asks for, on the platform the program picks:
// each opens wholly on the screen's available area, title bar and frame included, and every
// control in it is in view or can be scrolled into view. The Wine suite runs it at 96 DPI and
// again at 192 DPI (LogPixels) on a 1280x1024 screen, where the program's per-monitor
// awareness doubles every size and the main window and the base converter no longer fit whole.

#include "tests/support/fakedesktop.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/windowframe.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/subnetlist/subnetlistview.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <memory>

namespace {

QString describe(const QRect &rectangle)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rectangle.width())
        .arg(rectangle.height())
        .arg(rectangle.x())
        .arg(rectangle.y());
}

} // namespace

class TestWindowsScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();

private:
    QWidget *open(const QString &name);

    FakeDesktop m_desktop;
    UpdateChecker m_checker { m_desktop };
    std::unique_ptr<QWidget> m_window;
};

void TestWindowsScale::initTestCase()
{
    // As the program does at start.
    installClassicLook();
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    qInfo("screen %s, %g device pixels a pixel, available %s", qPrintable(describe(screen->geometry())),
        screen->devicePixelRatio(), qPrintable(describe(screen->availableGeometry())));
}

void TestWindowsScale::cleanup()
{
    m_window.reset();
}

// A window as the program opens it.
QWidget *TestWindowsScale::open(const QString &name)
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
    } else {
        m_window = std::make_unique<NewVersionPrompt>(m_desktop);
        centreOnScreen(m_window.get());
    }
    m_window->show();
    return m_window.get();
}

void TestWindowsScale::windowFitsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("mask converter") << "Form2";
    QTest::newRow("base converter") << "Form3";
    QTest::newRow("About box") << "frmAbout";
    QTest::newRow("new-version prompt") << "Form4";
}

void TestWindowsScale::windowFitsTheScreen()
{
    QFETCH(QString, window);
    QWidget *shown = open(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Windows' frame, once the window has one.
    QTRY_VERIFY_WITH_TIMEOUT(shown->frameGeometry().top() < shown->geometry().top(), 10000);
    const QRect area = shown->screen()->availableGeometry();
    QVERIFY2(area.contains(shown->frameGeometry()),
        qPrintable(QStringLiteral("frame %1 on %2").arg(describe(shown->frameGeometry()), describe(area))));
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
            const QRect onPage(control->mapTo(scroll->widget(), QPoint()), control->size());
            scroll->ensureVisible(
                onPage.center().x(), onPage.center().y(), onPage.width() / 2 + 1, onPage.height() / 2 + 1);
        }
        const QRect place(control->mapTo(shown, QPoint()), control->size());
        const QRect seen
            = scroll ? QRect(scroll->viewport()->mapTo(shown, QPoint()), scroll->viewport()->size()) : shown->rect();
        QVERIFY2(seen.contains(place),
            qPrintable(QStringLiteral("%1 %2 in %3").arg(control->objectName(), describe(place), describe(seen))));
        ++reached;
    }
    QVERIFY(reached >= 3);
}

QTEST_MAIN(TestWindowsScale)
#include "tst_windowsscale.moc"
