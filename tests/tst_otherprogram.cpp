// SPDX-License-Identifier: GPL-3.0-or-later
// The converters and a window of another program on one X display: switching to the other
// program and back is no visit to a converter, while a return from the main window is.
// The other program is this test's own executable, started again as a second process.

#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/toplevels.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <memory>

namespace {

const char OtherProgramArgument[] = "--other-program";

// The other program: a window of its own that takes the activation, gone after a minute
// at the latest should nobody end it.
int runOtherProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("另一个程序"));
    window.resize(320, 200);
    window.show();
    window.activateWindow();
    QTimer::singleShot(std::chrono::minutes(1), &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

class TestOtherProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void maskConverterKeepsItsRow();
    void baseConverterKeepsItsRow();
    void mainWindowBetweenIsAVisit();

private:
    template <typename Form>
    Form *openConverter();
    // Starts the other program and waits until its window has taken the activation.
    void switchToOtherProgram();
    void comeBackTo(QWidget *window);

    FakeDesktop m_desktop;
    std::unique_ptr<QWidget> m_form;
    QProcess m_other;
};

void TestOtherProgram::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display that a second process shares (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
}

void TestOtherProgram::cleanup()
{
    if (m_other.state() != QProcess::NotRunning) {
        m_other.kill();
        m_other.waitForFinished(5000);
    }
    m_form.reset();
}

template <typename Form>
Form *TestOtherProgram::openConverter()
{
    auto *form = new Form(m_desktop);
    m_form.reset(form);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the converter did not become active");
    return form;
}

void TestOtherProgram::switchToOtherProgram()
{
    m_other.start(QCoreApplication::applicationFilePath(), { QLatin1String(OtherProgramArgument) });
    QVERIFY(m_other.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::focusWindow(), 10000);
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QVERIFY(!m_form->isActiveWindow());
}

void TestOtherProgram::comeBackTo(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestOtherProgram::maskConverterKeepsItsRow()
{
    MaskConverterWindow *form = openConverter<MaskConverterWindow>();
    QVERIFY(form->isActiveWindow());
    QTest::mouseClick(findControl<QRadioButton>(form, "Option3"), Qt::LeftButton);
    QTest::keyClicks(findControl<QLineEdit>(form, "Text9"), "2");

    switchToOtherProgram();
    comeBackTo(form);

    QVERIFY(findControl<QRadioButton>(form, "Option3")->isChecked());
    QCOMPARE(findControl<QLineEdit>(form, "Text9")->text(), QStringLiteral("2"));
    QVERIFY(findControl<QLineEdit>(form, "Text9")->isEnabled());
    QVERIFY(!findControl<QLineEdit>(form, "Text1")->isEnabled());
}

void TestOtherProgram::baseConverterKeepsItsRow()
{
    BaseConverterWindow *form = openConverter<BaseConverterWindow>();
    QVERIFY(form->isActiveWindow());
    QTest::mouseClick(findControl<QRadioButton>(form, "Option2"), Qt::LeftButton);
    QTest::keyClicks(findControl<QLineEdit>(form, "Text2"), "101");

    switchToOtherProgram();
    comeBackTo(form);

    QVERIFY(findControl<QRadioButton>(form, "Option2")->isChecked());
    QCOMPARE(findControl<QLineEdit>(form, "Text2")->text(), QStringLiteral("101"));
    QVERIFY(findControl<QLineEdit>(form, "Text2")->isEnabled());
}

// The other program, then the main window, then the converter: the main window was the
// program's active window in between, so this is a visit.
void TestOtherProgram::mainWindowBetweenIsAVisit()
{
    MaskConverterWindow *form = openConverter<MaskConverterWindow>();
    QVERIFY(form->isActiveWindow());
    QTest::mouseClick(findControl<QRadioButton>(form, "Option3"), Qt::LeftButton);
    QTest::keyClicks(findControl<QLineEdit>(form, "Text9"), "2");

    switchToOtherProgram();
    UpdateChecker checker(m_desktop);
    const std::unique_ptr<QWidget> main = showProgramWindow(QStringLiteral("Form1"), m_desktop, checker);
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    comeBackTo(form);

    QVERIFY(findControl<QRadioButton>(form, "Option1")->isChecked());
    QVERIFY(findControl<QLineEdit>(form, "Text9")->text().isEmpty());
    QVERIFY(!findControl<QLineEdit>(form, "Text9")->isEnabled());
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], OtherProgramArgument) == 0)
        return runOtherProgram(argc, argv);
    QApplication app(argc, argv);
    TestOtherProgram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_otherprogram.moc"
