// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the windows: windows and dialogs by their roles, the lines
// as separators, a name of its own for everything named, the values of 子网详情 with their
// captions, the hint beside the count box while it shows, and the site links as links.

#include "resources/siteconfig.h"
#include "tests/support/mainwindowfixture.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/lineeditaccessible.h"
#include "ui/steps/stepswindow.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Returns the interface Qt builds for the object, through the factories that main installs.
QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The names of everything inside the window, once each; a repeated one is reported.
void collectNames(QAccessibleInterface *node, QSet<QString> &names, QStringList &repeated)
{
    // Walks the whole tree depth first and skips null children. A name met three times appears
    // twice in repeated.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        const QString name = child->text(QAccessible::Name);
        // Empty names and scroll bars are left out of the check.
        if (!name.isEmpty() && child->role() != QAccessible::ScrollBar) {
            if (names.contains(name))
                repeated << name;
            names.insert(name);
        }
        collectNames(child, names, repeated);
    }
}

} // namespace

// Members not declared here, such as m_form, m_desktop, openWindow, calculate and control, come
// from MainWindowFixture.
class TestAccessibility : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowsReadAsWindowsAndDialogs_data();
    void windowsReadAsWindowsAndDialogs();
    void linesAreSeparators_data();
    void linesAreSeparators();
    void everyNameIsUniqueInItsWindow_data();
    void everyNameIsUniqueInItsWindow();
    void detailsAreReadWithTheirCaptions();
    void hintIsAnnouncedWhenItAppears();
    void addressAndClassAreReadOnlyTexts();
    void siteLinksAreLinks_data();
    void siteLinksAreLinks();

private:
    QWidget *window(const QString &name);
    // 计算过程 for the third of 4 subnets of 192.168.1.0.
    static std::unique_ptr<QWidget> stepsWindow();

    // Needed only to build the About box. These tests never run a check with it.
    UpdateChecker m_checker { m_desktop };
    // Holds at most one window besides the main window. Assigning a new one destroys the previous
    // one.
    std::unique_ptr<QWidget> m_other;
};

void TestAccessibility::init()
{
    // The main window is opened for every test, including those that read another window.
    openWindow(WindowOnly);
}

void TestAccessibility::cleanup()
{
    // The other window goes before the main window is closed.
    m_other.reset();
    closeWindow();
}

QWidget *TestAccessibility::window(const QString &name)
{
    // Form1 is the fixture's main window and is never held by m_other. Any name not listed, such
    // as Form4 in the tables, gets the new-version prompt.
    if (name == QLatin1String("Form1"))
        return m_form;
    if (name == QLatin1String("Form2"))
        m_other = std::make_unique<MaskConverterWindow>(m_desktop);
    else if (name == QLatin1String("Form3"))
        m_other = std::make_unique<BaseConverterWindow>(m_desktop);
    else if (name == QLatin1String("frmAbout"))
        m_other = std::make_unique<AboutBox>(m_desktop, m_checker);
    else if (name == QLatin1String("steps"))
        m_other = stepsWindow();
    else
        m_other = std::make_unique<NewVersionPrompt>(m_desktop);
    m_other->show();
    return m_other.get();
}

std::unique_ptr<QWidget> TestAccessibility::stepsWindow()
{
    const arith::PlanOutcome outcome = arith::planSubnets({ "192", "168", "1", "4" });
    const arith::SubnetList list({ "192", "168", "1" }, outcome.plan->addressClass, outcome.plan->subnetBits);
    auto window = std::make_unique<StepsWindow>();
    window->showPage(planStepsPage(*outcome.plan, list, 2));
    return window;
}

void TestAccessibility::windowsReadAsWindowsAndDialogs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::newRow("main window") << "Form1" << int(QAccessible::Window);
    QTest::newRow("mask converter") << "Form2" << int(QAccessible::Window);
    QTest::newRow("base converter") << "Form3" << int(QAccessible::Window);
    QTest::newRow("About box") << "frmAbout" << int(QAccessible::Dialog);
    QTest::newRow("new-version prompt") << "Form4" << int(QAccessible::Dialog);
    QTest::newRow("计算过程") << "steps" << int(QAccessible::Window);
}

void TestAccessibility::windowsReadAsWindowsAndDialogs()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    QWidget *shown = this->window(window);
    // The role is compared as an int because the data column holds an int.
    QCOMPARE(int(accessibleOf(shown)->role()), role);
    // A window's spoken name is its title.
    QCOMPARE(accessibleOf(shown)->text(QAccessible::Name), shown->windowTitle());
}

void TestAccessibility::linesAreSeparators_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("line");
    QTest::newRow("main window, upper line") << "Form1"
                                             << "Line2";
    QTest::newRow("main window, lower line") << "Form1"
                                             << "Line1";
    QTest::newRow("About box") << "frmAbout"
                               << "Line1";
}

void TestAccessibility::linesAreSeparators()
{
    QFETCH(QString, window);
    QFETCH(QString, line);
    QCOMPARE(accessibleOf(findControl<QWidget>(this->window(window), line))->role(), QAccessible::Separator);
}

void TestAccessibility::everyNameIsUniqueInItsWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("calculated");
    QTest::newRow("main window before a calculation") << "Form1" << false;
    QTest::newRow("main window after one") << "Form1" << true;
    QTest::newRow("mask converter") << "Form2" << false;
    QTest::newRow("base converter") << "Form3" << false;
    QTest::newRow("About box") << "frmAbout" << false;
    QTest::newRow("new-version prompt") << "Form4" << false;
    QTest::newRow("计算过程") << "steps" << false;
}

void TestAccessibility::everyNameIsUniqueInItsWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, calculated);
    // After a calculation the list is filled, so its rows are checked for repeated names as well.
    if (calculated)
        calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QSet<QString> names;
    QStringList repeated;
    collectNames(accessibleOf(this->window(window)), names, repeated);
    // At least three names are required, so a window exposing nothing cannot pass.
    QVERIFY(names.size() >= 3);
    QCOMPARE(repeated, QStringList());
}

void TestAccessibility::detailsAreReadWithTheirCaptions()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->setFocus();
    // Ctrl+Home selects the first row and two Downs the third; Return opens its details. With /26,
    // the third subnet runs from .128 to .191, with 2^6 − 2 = 62 hosts.
    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    auto *dialog = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(dialog);
    QCOMPARE(accessibleOf(dialog)->role(), QAccessible::Dialog);
    const std::pair<const char *, QString> expected[] = {
        { "Number", QStringLiteral("子网序号：第 3 个，共 4 个") },
        { "Network", QStringLiteral("网络地址：192.168.1.128") },
        { "FirstHost", QStringLiteral("第一个可用地址：192.168.1.129") },
        { "LastHost", QStringLiteral("最后一个可用地址：192.168.1.190") },
        { "Broadcast", QStringLiteral("广播地址：192.168.1.191") },
        { "Mask", QStringLiteral("子网掩码：255.255.255.192 /26") },
        { "Wildcard", QStringLiteral("反掩码：0.0.0.63") },
        { "HostCount", QStringLiteral("可用主机数：62") },
    };
    // Tab goes from 确定 by 计算过程 through the values, each a read-only text named by its caption.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // QTRY, because the focus reaches 确定 only after the dialog is active.
    QTRY_COMPARE(QApplication::focusWidget(), findControl<QWidget>(dialog, QStringLiteral("OkButton")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findControl<QWidget>(dialog, QStringLiteral("StepsButton")));
    for (const auto &[name, spoken] : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *box = findControl<QWidget>(dialog, QLatin1String(name));
        QCOMPARE(QApplication::focusWidget(), box);
        QAccessibleInterface *value = accessibleOf(box);
        QVERIFY(value->state().focusable);
        QVERIFY(value->state().readOnly);
        QVERIFY(value->textInterface());
        // The name and the text are joined with the full-width colon, so they can be compared with
        // the caption and value as shown.
        QCOMPARE(value->text(QAccessible::Name) + u'：'
                + value->textInterface()->text(0, value->textInterface()->characterCount()),
            spoken);
    }
    // Closes the dialog so it does not remain for the next test.
    dialog->accept();
}

void TestAccessibility::hintIsAnnouncedWhenItAppears()
{
    QWidget *hint = control<QLabel>("Label10");
    QLineEdit *count = control("Text5");
    QTest::keyClicks(count, QStringLiteral("5"));
    // With "5" typed, the hint is hidden and the box has no description. Backspace empties the
    // box, which brings the hint up.
    QCOMPARE(accessibleOf(count)->text(QAccessible::Description), QString());
    QTest::keyClick(count, Qt::Key_Backspace);

    // The box the focus stays in is described by the hint while it shows.
    QVERIFY(hint->isVisible());
    QCOMPARE(accessibleOf(count)->text(QAccessible::Description), QStringLiteral("←请输入！"));
    QCOMPARE(accessibleOf(hint)->text(QAccessible::Name), QStringLiteral("←请输入！"));
    QCOMPARE(accessibleOf(hint)->role(), QAccessible::AlertMessage);

    // Typing a digit hides the hint again, and the description clears with it.
    QTest::keyClicks(count, QStringLiteral("4"));
    QVERIFY(!hint->isVisible());
    QCOMPARE(accessibleOf(count)->text(QAccessible::Description), QString());
}

// Before a calculation Tab passes over the empty address and class; after one it stops at
// each, and a reader finds a read-only text named by its caption with the value as its text.
void TestAccessibility::addressAndClassAreReadOnlyTexts()
{
    control<QPushButton>("Command2")->setFocus();
    // Before any calculation, Tab from Command2 passes over Label2 and Label7 and lands on Text6.
    QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("Text6"));

    calculate(QStringLiteral("172"), QStringLiteral("16"), QStringLiteral("0"), QStringLiteral("4"));
    control<QPushButton>("Command2")->setFocus();
    const std::pair<const char *, QString> expected[] = {
        { "Label2", QStringLiteral("网络地址：172.16.0.0") },
        { "Label7", QStringLiteral("地址类别：B") },
    };
    for (const auto &[name, spoken] : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        QAccessibleInterface *value = accessibleOf(QApplication::focusWidget());
        QVERIFY(value->state().focusable);
        QVERIFY(value->state().readOnly);
        QCOMPARE(value->text(QAccessible::Name) + u'：'
                + value->textInterface()->text(0, value->textInterface()->characterCount()),
            spoken);
    }
}

void TestAccessibility::siteLinksAreLinks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::newRow("main window") << "Form1"
                                 << "Label17";
    QTest::newRow("About box") << "frmAbout"
                               << "Label2";
}

void TestAccessibility::siteLinksAreLinks()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    auto *link = findControl<QLabel>(this->window(window), label);
    QAccessibleInterface *accessible = accessibleOf(link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), link->text());
    QVERIFY(link->text().contains(QUrl(SiteConfig::HomeUrl.toString()).host()));
    // The link must offer a press action, and pressing it must open the home page through the
    // desktop, just as a click does.
    QVERIFY(accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_desktop.openedUrls, QList<QUrl> { QUrl(SiteConfig::HomeUrl.toString()) });
}

// Its own main instead of QTEST_MAIN, so that the accessibility factories are installed before any
// widget exists and the offscreen platform can be chosen.
int main(int argc, char *argv[])
{
#ifndef Q_OS_WIN
    // Headless unless asked otherwise; on Windows the platform the program picks itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    // Installed after the QApplication exists and before the test object creates any window.
    installSubnetListAccessibility();
    installProgramAccessibility();
    installLineEditAccessibility();
    TestAccessibility test;
    // Lets QFINDTESTDATA resolve files relative to this source's folder.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
