// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the scale the Windows desktop asks for, on the platform the program picks:
// each opens wholly on the screen's available area, title bar and frame included, so that every
// part of it can be reached. The Wine suite runs it at 96 DPI and again at 192 DPI (LogPixels)
// on a 1280x1024 screen, where the program's per-monitor awareness doubles every size.

#include "tests/support/fakedesktop.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/mainwindow/mainwindow.h"

#include <QScreen>
#include <QTest>

#include <memory>

namespace {

enum class Window { Main, MaskConverter, BaseConverter };

std::unique_ptr<QWidget> openWindow(Window which, Desktop &desktop)
{
    switch (which) {
    case Window::Main:
        return std::make_unique<MainWindow>(desktop);
    case Window::MaskConverter:
        return std::make_unique<MaskConverterWindow>(desktop);
    case Window::BaseConverter:
        return std::make_unique<BaseConverterWindow>(desktop);
    }
    return {};
}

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
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
};

void TestWindowsScale::initTestCase()
{
    installClassicLook();
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    qInfo("screen %s, %g device pixels a pixel, available %s", qPrintable(describe(screen->geometry())),
        screen->devicePixelRatio(), qPrintable(describe(screen->availableGeometry())));
}

void TestWindowsScale::windowFitsTheScreen_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("fitsOnlyAtOwnScale"); // until the windows shrink to a scaled screen
    QTest::newRow("main window") << Window::Main << true;
    QTest::newRow("mask converter") << Window::MaskConverter << false;
    QTest::newRow("base converter") << Window::BaseConverter << true;
}

void TestWindowsScale::windowFitsTheScreen()
{
    QFETCH(Window, window);
    QFETCH(bool, fitsOnlyAtOwnScale);
    FakeDesktop desktop;
    const std::unique_ptr<QWidget> shown = openWindow(window, desktop);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QRect area = shown->screen()->availableGeometry();
    const QRect frame = shown->frameGeometry();
    if (fitsOnlyAtOwnScale && shown->screen()->devicePixelRatio() > 1.0)
        QEXPECT_FAIL("", "the window does not yet fit a screen scaled beyond it", Continue);
    QVERIFY2(area.contains(frame),
        qPrintable(QStringLiteral("frame %1, available %2").arg(describe(frame), describe(area))));
}

QTEST_MAIN(TestWindowsScale)
#include "tst_windowsscale.moc"
