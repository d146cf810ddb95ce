// SPDX-License-Identifier: GPL-3.0-or-later
// 计算过程: opened from the subnet list's menu, by F1 in the main window, from 子网详情 and for a
// block of the plan by hosts; what it shows is what it copies and what a screen reader reads;
// one window per opener, closed by Esc, 关闭 and with the main window.

#include "tests/support/mainwindowfixture.h"
#include "tests/support/toplevels.h"
#include "ui/steps/stepstext.h"
#include "ui/steps/stepswindow.h"
#include "ui/subnetlist/subnetdetailsdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

namespace {

// The steps of 192.168.1.0 in 4 subnets for its third subnet, worked by hand.
const QStringList ThirdOfFourSubnets {
    QStringLiteral("二进制位"),
    QStringLiteral("每行二进制下面一行标出各位的作用：N 为网络位，S 为子网位，H 为主机位。"),
    QStringLiteral("前 24 位是网络位，接着 2 位是子网位，最后 6 位是主机位。"),
    QStringLiteral("网络号 192.168.1.0："),
    QStringLiteral("11000000.10101000.00000001.00000000"),
    QStringLiteral("NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH"),
    QStringLiteral("子网掩码 255.255.255.192："),
    QStringLiteral("11111111.11111111.11111111.11000000"),
    QStringLiteral("NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH"),
    QStringLiteral("子网的网络地址 192.168.1.128："),
    QStringLiteral("11000000.10101000.00000001.10000000"),
    QStringLiteral("NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH"),
    QStringLiteral("广播地址 192.168.1.191："),
    QStringLiteral("11000000.10101000.00000001.10111111"),
    QStringLiteral("NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH"),
    QStringLiteral("第一个可用地址 192.168.1.129："),
    QStringLiteral("11000000.10101000.00000001.10000001"),
    QStringLiteral("NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH"),
    QStringLiteral("最后一个可用地址 192.168.1.190："),
    QStringLiteral("11000000.10101000.00000001.10111110"),
    QStringLiteral("NNNNNNNN.NNNNNNNN.NNNNNNNN.SSHHHHHH"),
    QString(),
    QStringLiteral("计算步骤"),
    QStringLiteral("1. 判断类别：第一个八位组 192 的二进制是 11000000，以 110 开头，在 192～223 之间，是 C 类地址。"
                   "C 类的默认子网掩码是 255.255.255.0（/24），即 24 位网络位、8 位主机位。"),
    QStringLiteral("2. 网络号：C 类取前 3 个八位组作网络号，得 192.168.1.0/24。"),
    QStringLiteral("3. 子网位数：要划分 N = 4 个子网，取满足 2^n ≥ N 的最小 n：2^1 = 2 < 4 ≤ 2^2 = 4，所以 n = 2。"
                   "借 2 位主机位作子网位，得 2^2 = 4 个子网。"),
    QStringLiteral("4. 新的子网掩码：前缀 /24 + 2 = /26，逐个八位组写出：11111111 = 255，11111111 = 255，"
                   "11111111 = 255，11000000 = 192，即 255.255.255.192。"),
    QStringLiteral(
        "5. 主机位数：h = 32 − 26 = 6，每个子网有 2^6 = 64 个地址，去掉主机位全 0 的网络地址和全 1 的广播地址，"
        "可用主机 2^6 − 2 = 62 台。"),
    QStringLiteral("6. 第 3 个子网的网络地址 = 网络号 + (3 − 1) × 2^6 = 192.168.1.0 + 128 = 192.168.1.128，"
                   "子网位 10 是 3 − 1 = 2 的 2 位二进制。"),
    QStringLiteral("7. 广播地址 = 下一个子网的网络地址 − 1 = 192.168.1.192 − 1 = 192.168.1.191（主机位全为 1）。"),
    QStringLiteral(
        "8. 第一个可用地址 = 网络地址 + 1 = 192.168.1.129，最后一个可用地址 = 广播地址 − 1 = 192.168.1.190。"),
    QStringLiteral("9. 旁注（另一种算法）：按 RFC 的规定，子网位全 0 和全 1 的两个子网不可用，子网数要减 2。"
                   "借 2 位时只有 2^2 − 2 = 2 个可用子网，不够 N = 4 个，要借 3 位（2^3 − 2 = 6 ≥ 4），子网掩码为 /27。"
                   "现在的设备基本都支持子网位全 0 和全 1，本程序不减 2（见“注!”按钮）。"),
};

} // namespace

// Every slot starts from a fresh main window opened in init() and closed in cleanup(). The helpers
// calculate, list, withListMenu, m_form and m_desktop all come from the privately inherited
// fixture. As a result, no result and no 计算过程 window carries over from one slot to the next.
class TestStepsWindow : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fromTheListMenu();
    void byF1AfterCalculating_data();
    void byF1AfterCalculating();
    void fromSubnetDetails();
    void refusals_data();
    void refusals();
    void nothingToExplainYet();
    void showsWhatItCopies_data();
    void showsWhatItCopies();
    void readsAsText();
    void oneWindowFollowsTheRequests();
    void closes_data();
    void closes();
    void blockOfThePlanByHosts();

private:
    // The open 计算过程 window, once it is there and active.
    StepsWindow *stepsWindow();
    // The text is split on '\n', so the blank line between the bit rows and 计算步骤 comes out as an
    // empty string. That empty string matches the QString() entry in ThirdOfFourSubnets.
    QStringList shownLines() { return stepsWindow()->text().split(u'\n'); }
    // The text box is looked up by its object name StepsText inside the open window. stepsWindow()
    // returns null unless exactly one window is open and active.
    QTextEdit *stepsText() { return findControl<QTextEdit>(stepsWindow(), QStringLiteral("StepsText")); }
    // Right-clicks the list on a line in view (which puts the caret there) and runs act on its
    // menu while the menu is up.
    void caretToLine(int line);
};

// This runs before each slot. showsWhatItCopies reads the system clipboard after copying, so the
// clipboard flag passed here matters to that test.
void TestStepsWindow::init()
{
    openWindow(WithUntouchedClipboard);
}

// Closing the main window is expected to take any 计算过程 window with it. QTRY polls until no
// StepsWindow is left, so a window that outlives the main window fails the slot that opened it.
void TestStepsWindow::cleanup()
{
    closeWindow();
    QTRY_VERIFY(openWindows<StepsWindow>().isEmpty());
}

// It returns null rather than the first of several windows. This means a QVERIFY(stepsWindow())
// also checks that exactly one window is open and that it became active.
StepsWindow *TestStepsWindow::stepsWindow()
{
    if (openWindows<StepsWindow>().size() != 1)
        return nullptr;
    StepsWindow *window = openWindows<StepsWindow>().first();
    // A window that never becomes active within qWaitForWindowActive's wait gives null. The
    // caller's QVERIFY then fails instead of the test going on with an inactive window.
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void TestStepsWindow::caretToLine(int line)
{
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i)
        QTest::keyClick(list(), Qt::Key_Down);
}

// The menu's item, by its access key, explains the plan for the subnet clicked.
void TestStepsWindow::fromTheListMenu()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QString shortcut;
    bool enabled = false;
    withListMenu(
        [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                // The item is matched by its full text, access-key marker included. A change to
                // the &S mnemonic therefore shows up here as well as in the key press below.
                if (action->text() == QStringLiteral("计算过程(&S)")) {
                    shortcut = action->shortcut().toString();
                    enabled = action->isEnabled();
                }
            }
            // The item is fired by its access key while the menu is up. The menu is raised at 2,
            // and the page that opens is ThirdOfFourSubnets.
            QTest::keyClick(menu, Qt::Key_S);
        },
        2);
    // The item shows F1 as its shortcut. byF1AfterCalculating tests the same key pressed without
    // the menu.
    QCOMPARE(shortcut, QStringLiteral("F1"));
    QVERIFY(enabled);
    QVERIFY(stepsWindow());
    QCOMPARE(stepsWindow()->windowTitle(), QStringLiteral("计算过程 — 192.168.1.0，4 个子网"));
    QCOMPARE(shownLines(), ThirdOfFourSubnets);
    // Opening the window must not raise any message box on the way.
    QVERIFY(m_desktop.messages.isEmpty());
}

// Each row gives the typed first and third octets, the count, and the answer to the big-count
// question. It also gives the expected title and a few lines that must appear somewhere in the
// text.
void TestStepsWindow::byF1AfterCalculating_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("someLines");

    // The caret after the list: the last subnet.
    QTest::newRow("class C, the caret after the list: the last subnet")
        << "192"
        << "1"
        << "4" << true << "计算过程 — 192.168.1.0，4 个子网"
        << QStringList { "子网的网络地址 192.168.1.192：", "11000000.10101000.00000001.11000000",
               "6. 第 4 个子网的网络地址 = 网络号 + (4 − 1) × 2^6 = 192.168.1.0 + 192 = 192.168.1.192，"
               "子网位 11 是 4 − 1 = 3 的 2 位二进制。",
               "7. 广播地址 = 紧接其后的地址 − 1 = 192.168.2.0 − 1 = 192.168.1.255（主机位全为 1）。" };
    QTest::newRow("leading zeros typed, 1 subnet")
        << "010"
        << "7"
        << "1" << true << "计算过程 — 010.168.7.0，1 个子网"
        << QStringList { "前 8 位是网络位，没有子网位，最后 24 位是主机位。", "00001010.00000000.00000000.00000000",
               "NNNNNNNN.HHHHHHHH.HHHHHHHH.HHHHHHHH",
               "1. 判断类别：第一个八位组 010（即 10） 的二进制是 00001010，以 0 开头，在 0～127 之间，是 A 类地址。"
               "A 类的默认子网掩码是 255.0.0.0（/8），即 8 位网络位、24 位主机位。",
               "2. 网络号：A 类取前 1 个八位组作网络号，得 10.0.0.0/8。键入的 010.168.7.0 中，168.7 属于主机部分，"
               "划分子网时按 0 计。",
               "3. 子网位数：要划分 N = 1 个子网，2^0 = 1 ≥ 1，所以 n = 0，不借位，这个子网就是原网络。",
               "9. 旁注：只要 1 个子网时不借位，不涉及子网位全 0 和全 1 的子网。" };
    // No to the question: nothing listed, the plan still explained, for its first subnet.
    QTest::newRow("class A, the largest count, not listed")
        << "10"
        << "0"
        << "4194304" << false << "计算过程 — 10.168.0.0，4194304 个子网"
        << QStringList {
               "6. 第 1 个子网的网络地址 = 网络号 + (1 − 1) × 2^2 = 10.0.0.0 + 0 = 10.0.0.0，"
               "子网位 0000000000000000000000 是 1 − 1 = 0 的 22 位二进制。",
               "9. 旁注（另一种算法）：按 RFC 的规定，子网位全 0 和全 1 的两个子网不可用，子网数要减 2。"
               "借 22 位时只有 2^22 − 2 = 4194302 个可用子网，不够 N = 4194304 个；要借 23 位（2^23 − 2 = 8388606 ≥ "
               "4194304），"
               "但 A 类最多借 22 位，这样划分不了。现在的设备基本都支持子网位全 0 和全 1，本程序不减 2（见“注!”按钮）。"
           };
}

// F1 is pressed right after calculating, without moving the caret. The rows show that the page is
// then the last subnet, or the first when nothing was listed.
void TestStepsWindow::byF1AfterCalculating()
{
    QFETCH(QString, first);
    QFETCH(QString, third);
    QFETCH(QString, count);
    QFETCH(bool, answerYes);
    QFETCH(QStringList, someLines);
    // Only counts above 500 are expected to ask before listing, so the answer is queued before
    // calculate runs. With 4194304 = 2^22 class-A subnets, each one is a block of 4 addresses.
    if (count.toInt() > 500)
        m_desktop.answerNextQuestion(answerYes);
    calculate(first, QStringLiteral("168"), third, count);
    // This ties the answer to the list: yes fills it and no leaves it empty. In both cases F1 must
    // still open a page.
    QCOMPARE(list()->isEmpty(), !answerYes);
    // F1 goes to whichever widget has focus after calculating, so the shortcut must work from
    // there, not only from the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(stepsWindow());
    QTEST(stepsWindow()->windowTitle(), "title");
    const QStringList lines = shownLines();
    // Only the listed lines are checked, and only for membership. Their order and the lines around
    // them are not tested here.
    for (const QString &line : someLines)
        QVERIFY2(lines.contains(line), qPrintable(line));
}

// 计算过程 in 子网详情 explains that subnet, in a window titled by it.
void TestStepsWindow::fromSubnetDetails()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    caretToLine(2);
    // Return on the third line opens 子网详情 for that subnet. The dialog is then found as a child of
    // the main window.
    QTest::keyClick(list(), Qt::Key_Return);
    auto *details = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowExposed(details));
    auto *button = findControl<QPushButton>(details, QStringLiteral("StepsButton"));
    QCOMPARE(button->text(), QStringLiteral("计算过程(&S)"));
    // The dialog's button opens the steps for its own subnet. The title names the subnet by its
    // number and CIDR instead of by the plan.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(stepsWindow());
    QCOMPARE(stepsWindow()->windowTitle(), QStringLiteral("计算过程 — 第 3 个子网（192.168.1.128/26）"));
    // The text is the same as on the list-menu route, so both openers build the same page for the
    // same subnet.
    QCOMPARE(shownLines(), ThirdOfFourSubnets);
}

void TestStepsWindow::refusals_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");

    // 224 is 11100000 and lies in 224–239. That makes it class D, so the refusal stops after the
    // class step with no bit rows.
    QTest::newRow("class D")
        << "224"
        << "1"
        << "4"
        << "计算过程 — 224.1.1.0（无法划分）"
        << QStringList { "计算步骤",
               "1. 判断类别：第一个八位组 224 的二进制是 11100000，以 1110 开头，在 224～239 之间，是 D 类地址。",
               "2. D 类地址用于组播，不分网络位和主机位，不能划分子网。" };
    QTest::newRow("class E")
        << "255"
        << "1"
        << "4"
        << "计算过程 — 255.1.1.0（无法划分）"
        << QStringList { "计算步骤",
               "1. 判断类别：第一个八位组 255 的二进制是 11111111，以 1111 开头，在 240～255 之间，是 E 类地址。",
               "2. E 类地址留作实验用，不分网络位和主机位，不能划分子网。" };
    // The octet check comes first. Step 1 reports 300 > 255 and nothing about a class follows.
    QTest::newRow("second octet above 255")
        << "1"
        << "300"
        << "4"
        << "计算过程 — 1.300.1.0（无法划分）"
        << QStringList {
               "计算步骤",
               "1. 第 2 个八位组 300 大于 255：一个八位组只有 8 位，最大是 11111111 = 255，所以这不是合法的 IP 地址。"
           };
    // For 65 subnets of a class C network, 2^6 = 64 < 65 needs 7 bits, but at most 8 − 2 = 6 may
    // be borrowed. The refusal still shows the network and mask rows, with H marks and no S.
    QTest::newRow("65 subnets of a class C network")
        << "192"
        << "168"
        << "65"
        << "计算过程 — 192.168.1.0（无法划分）"
        << QStringList { "二进制位", "每行二进制下面一行标出各位的作用：N 为网络位，S 为子网位，H 为主机位。",
               "前 24 位是网络位，没有子网位，最后 8 位是主机位。", "网络号 192.168.1.0：",
               "11000000.10101000.00000001.00000000", "NNNNNNNN.NNNNNNNN.NNNNNNNN.HHHHHHHH", "子网掩码 255.255.255.0：",
               "11111111.11111111.11111111.00000000", "NNNNNNNN.NNNNNNNN.NNNNNNNN.HHHHHHHH", "", "计算步骤",
               "1. 判断类别：第一个八位组 192 的二进制是 11000000，以 110 开头，在 192～223 之间，是 C 类地址。"
               "C 类的默认子网掩码是 255.255.255.0（/24），即 24 位网络位、8 位主机位。",
               "2. 网络号：C 类取前 3 个八位组作网络号，得 192.168.1.0/24。",
               "3. 子网位数：要划分 N = 65 个子网，取满足 2^n ≥ N 的最小 n：2^6 = 64 < 65 ≤ 2^7 = 128，所以 n = 7。",
               "4. C 类有 8 位主机位，每个子网至少要留 2 位主机位（2^2 − 2 = 2 台主机；只留 1 位时 2^1 − 2 = 0 台），"
               "所以最多借 8 − 2 = 6 位，最多 2^6 = 64 个子网。N = 65 > 64，子网数过多，无法划分。" };
}

// After the refusal's message, F1 explains the refusal, and so does the empty list's menu.
void TestStepsWindow::refusals()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, count);
    // The third octet is fixed at 1 while the first, second and count come from the row. That is
    // why every title ends in .1.0.
    calculate(first, second, QStringLiteral("1"), count);
    // Exactly one message must appear, the refusal itself, before F1 is tried.
    QCOMPARE(m_desktop.messages.size(), 1);
    QVERIFY(list()->isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(stepsWindow());
    QTEST(stepsWindow()->windowTitle(), "title");
    QTEST(shownLines(), "lines");

    // The window is closed and the main window made active again before the second route.
    // Otherwise the menu press would land in the steps window, and stepsWindow() would not show
    // that a new window opened.
    stepsWindow()->close();
    QTRY_VERIFY(openWindows<StepsWindow>().isEmpty());
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The list is empty here, yet its menu item must still open the refusal's explanation. Only
    // the title is checked again on this route.
    withListMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_S); }, 0);
    QVERIFY(stepsWindow());
    QTEST(stepsWindow()->windowTitle(), "title");
}

void TestStepsWindow::nothingToExplainYet()
{
    // F1 is pressed before any calculation. No window opens, and a single hint titled 提示 is shown
    // instead.
    QTest::keyClick(control("Text1"), Qt::Key_F1);
    QVERIFY(openWindows<StepsWindow>().isEmpty());
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("请先计算，再查看计算过程！") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("提示"));
    bool enabled = true;
    withListMenu(
        [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("计算过程(&S)"))
                    enabled = action->isEnabled();
            }
            // Esc dismisses the menu after the item's state has been read. The main window is then
            // made active again before calculating.
            QTest::keyClick(menu, Qt::Key_Escape);
        },
        0);
    // With nothing calculated, the menu item is disabled.
    QVERIFY(!enabled);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));

    // A refusal that is no arithmetic keeps the plan the results show.
    calculate(QStringLiteral("172"), QStringLiteral("16"), QStringLiteral("0"), QStringLiteral("3"));
    control("Text1")->clear();
    click("Command1");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("请输入IP地址") });
    QTest::keyClick(control("Text1"), Qt::Key_F1);
    QVERIFY(stepsWindow());
    QCOMPARE(stepsWindow()->windowTitle(), QStringLiteral("计算过程 — 172.16.0.0，3 个子网"));
}

void TestStepsWindow::showsWhatItCopies_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("byButton");
    // Two rows copy with Ctrl+A then Ctrl+C and one uses the 复制全部 button. The refused 65-subnet
    // row covers a refusal page.
    QTest::newRow("Ctrl+A and Ctrl+C, 4 subnets") << "4" << false;
    QTest::newRow("复制全部, 4 subnets") << "4" << true;
    QTest::newRow("Ctrl+A and Ctrl+C, 65 subnets refused") << "65" << false;
}

// The text shown is the lines made from the steps; a copy of it all is that text, marks and
// all, each bit row with its row of marks under it.
void TestStepsWindow::showsWhatItCopies()
{
    QFETCH(QString, count);
    QFETCH(bool, byButton);
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), count);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(stepsWindow());
    if (byButton) {
        QTest::mouseClick(findControl<QPushButton>(stepsWindow(), QStringLiteral("CopyButton")), Qt::LeftButton);
    } else {
        stepsText()->setFocus();
        QTest::keyClick(stepsText(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(stepsText(), Qt::Key_C, Qt::ControlModifier);
    }
    // The copy must equal both the window's text() and the text box's plain text, so what is
    // shown, copied and stored cannot drift apart.
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, stepsWindow()->text());
    QCOMPARE(copied, stepsText()->toPlainText());

    // The expected text is built straight from arith, independent of the window. A plan is
    // explained for its last subnet, index subnetCount() − 1 = 3 for 4 subnets, which matches F1
    // with the caret after the list. Otherwise the refusal is explained.
    const arith::PlanOutcome outcome = arith::planSubnets({ "192", "168", "1", count.toStdString() });
    const arith::Explanation explanation = outcome.plan
        ? arith::explainPlan(*outcome.plan,
            arith::SubnetList({ "192", "168", "1" }, outcome.plan->addressClass, outcome.plan->subnetBits),
            outcome.plan->subnetCount() - 1)
        : *arith::explainRefusal({ "192", "168", "1" }, count.toStdString(), outcome);
    // stepsLines then stepsPlainText is the path the window's text is expected to follow.
    QCOMPARE(copied, stepsPlainText(stepsLines(explanation)));

    const QStringList lines = copied.split(u'\n');
    // A bit row is four dot-separated groups of 8 binary digits. A mark row has the same shape,
    // made of N, S and H.
    const QRegularExpression bits(QStringLiteral("^[01]{8}(\\.[01]{8}){3}$"));
    const QRegularExpression marks(QStringLiteral("^[NSH]{8}(\\.[NSH]{8}){3}$"));
    int rows = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (bits.match(lines[i]).hasMatch()) {
            // The bound is checked before indexing, so a bit row on the last line fails instead of
            // reading past the end.
            QVERIFY(i + 1 < lines.size() && marks.match(lines[i + 1]).hasMatch());
            ++rows;
        }
    }
    // A plan has 6 bit rows: network, mask, subnet, broadcast, first and last address. The
    // 65-subnet refusal has only network and mask, so 2.
    QCOMPARE(rows, outcome.plan ? 6 : 2);
}

// A screen reader reads the text box, named 计算过程 and described by the title, as the text
// shown, from its first line.
void TestStepsWindow::readsAsText()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    caretToLine(2);
    QTest::keyClick(list(), Qt::Key_F1);
    QVERIFY(stepsWindow());
    // The accessible name is fixed as 计算过程, while the description carries the window title of the
    // page shown.
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(stepsText());
    QVERIFY(text);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("计算过程"));
    QCOMPARE(text->text(QAccessible::Description), QStringLiteral("计算过程 — 192.168.1.0，4 个子网"));
    // The text box must report itself as read-only to assistive tools.
    QVERIFY(text->state().readOnly);
    QAccessibleTextInterface *reading = text->textInterface();
    QVERIFY(reading);
    // Lines end in paragraph separators there.
    QCOMPARE(reading->text(0, reading->characterCount()).replace(QChar::ParagraphSeparator, u'\n').split(u'\n'),
        ThirdOfFourSubnets);
    // The caret starts at 0, so reading begins with 二进制位. Focus must be in the text box, not on a
    // button.
    QCOMPARE(reading->cursorPosition(), 0);
    QVERIFY(stepsText()->hasFocus());
}

// One window: a second request shows its page in it; the colours mark the roles.
void TestStepsWindow::oneWindowFollowsTheRequests()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    caretToLine(2);
    QTest::keyClick(list(), Qt::Key_F1);
    StepsWindow *first = stepsWindow();
    QVERIFY(first);
    // The main window is reactivated so that the second F1 comes from the list, not from the open
    // steps window.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    caretToLine(0);
    QTest::keyClick(list(), Qt::Key_F1);
    // The second request returns the same pointer, so no second window opened. Its page now shows
    // subnet 1, 192.168.1.0.
    QCOMPARE(stepsWindow(), first);
    QVERIFY(shownLines().contains(QStringLiteral("子网的网络地址 192.168.1.0：")));

    // The subnet bits in the subnet's colour, the host bits in theirs.
    QTextCursor cursor(stepsText()->document()->findBlockByNumber(10));
    QCOMPARE(cursor.block().text(), QStringLiteral("11000000.10101000.00000001.00000000"));
    // The fourth octet starts at 8 + 1 + 8 + 1 + 8 + 1 = 27. With 2 subnet bits, positions 27–28
    // are S and 29–34 are H, so 28 is a subnet bit and 31 a host bit.
    cursor.setPosition(cursor.block().position() + 28);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(178, 68, 0));
    cursor.setPosition(cursor.block().position() + 31);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 112, 80));
    // Position 1 lies in the first octet, which is all network bits.
    cursor.setPosition(cursor.block().position() + 1);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 84, 147));
}

void TestStepsWindow::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("关闭") << "button";
    QTest::newRow("with the main window") << "main";
}

void TestStepsWindow::closes()
{
    QFETCH(QString, how);
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(stepsWindow());
    // Esc is sent to the text box, which has focus once the window is active.
    if (how == QLatin1String("Esc"))
        QTest::keyClick(stepsText(), Qt::Key_Escape);
    else if (how == QLatin1String("button"))
        QTest::mouseClick(findControl<QPushButton>(stepsWindow(), QStringLiteral("CloseButton")), Qt::LeftButton);
    else
        closeWindow();
    // QTRY allows for closing being processed through the event loop.
    QTRY_VERIFY(openWindows<StepsWindow>().isEmpty());
}

// The entry point of the plan by hosts: one block, its window titled by the need.
void TestStepsWindow::blockOfThePlanByHosts()
{
    // parseNetwork gives an outcome whose network is an optional. It is dereferenced because these
    // fixed strings are expected to parse.
    const arith::Network base = *arith::parseNetwork("192.168.1.0/24").network;
    const arith::Network block = *arith::parseNetwork("192.168.1.128/26").network;
    // Fifty hosts need h = 6, since 2^5 − 2 = 30 < 50 ≤ 62, giving a /26. A /25 block is not what
    // that need gets, and no page is made for it.
    QVERIFY(!hostBlockStepsPage(base, 50, false, *arith::parseNetwork("192.168.1.128/25").network));
    const std::optional<StepsPage> page = hostBlockStepsPage(base, 50, false, block, QStringLiteral("教学楼"));
    QVERIFY(page);
    // The empty QPointer is filled by showStepsPage with the window it opens.
    QPointer<StepsWindow> window;
    showStepsPage(window, *page);
    QVERIFY(stepsWindow());
    QCOMPARE(stepsWindow()->windowTitle(), QStringLiteral("计算过程 — 教学楼：50 台主机，192.168.1.128/26"));
    const QStringList lines = shownLines();
    for (const QString &line : { QStringLiteral("前 24 位是网络位，接着 2 位是子网位，最后 6 位是主机位。"),
             QStringLiteral("基础网络 192.168.1.0："),
             QStringLiteral("1. 主机位数：需要 50 台主机，取满足 2^h − 2 ≥ 50 的最小 h：2^5 − 2 = 30 < 50 ≤ 2^6 − 2 = "
                            "62，所以 h = 6。"),
             QStringLiteral(
                 "2. 前缀：32 − 6 = /26，子网掩码逐个八位组写出：11111111 = 255，11111111 = 255，11111111 = 255，"
                 "11000000 = 192，即 255.255.255.192。"),
             QStringLiteral(
                 "3. 地址块：每块 2^6 = 64 个地址；192.168.1.128/26 距基础网络 192.168.1.0/24 的起点 128 个地址，"
                 "128 ÷ 64 = 2，是第 3 个 /26 块。"),
             QStringLiteral("4. 广播地址 = 紧接其后的地址 − 1 = 192.168.1.192 − 1 = 192.168.1.191（主机位全为 1）。") })
        QVERIFY2(lines.contains(line), qPrintable(line));
    // A second page shown through the same pointer returns that same window, and only one window
    // stays open. The /31 row is explained without network or broadcast addresses.
    QCOMPARE(showStepsPage(window, *hostBlockStepsPage(base, 2, true, *arith::parseNetwork("192.168.1.6/31").network)),
        window.data());
    QCOMPARE(openWindows<StepsWindow>().size(), 1);
    QVERIFY(shownLines().contains(QStringLiteral(
        "4. /31 的两个地址 192.168.1.6 和 192.168.1.7 都可用（点对点链路，RFC 3021），没有网络地址和广播地址。")));
    // The window is deleted directly, so cleanup finds no StepsWindow left.
    delete window;
}

// QTEST_MAIN is used because these tests need a full QApplication with widgets, a clipboard and
// accessibility.
QTEST_MAIN(TestStepsWindow)

#include "tst_stepswindow.moc"
