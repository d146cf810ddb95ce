// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"
#include "tests/support/shown.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetfinddialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <functional>

// What the subnet list's menu and keys open: 子网详情, 查找 and 导出表格, and the line tooltips.
// Every test runs in a temporary directory made the current one, where 导出表格 writes.
class TestSubnetDialogs : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    // Runs before each test function, once per data row, so every row starts with a window opened
    // anew; cleanup closes it again after the row.
    void init();
    void cleanup();

    void menuOffersItsItemsOnceListed();
    void rightClickInSelectionKeepsIt();
    void details_data();
    void details();
    void detailsMakeRoomForTheirTexts_data();
    void detailsMakeRoomForTheirTexts();
    void find_data();
    void find();
    void cancelledFindLeavesTheList();
    void findInTheLargestList();
    void exportTableFromTheMenu();
    void lineToolTips_data();
    void lineToolTips();

private:
    // Lists the subnets, Yes to the question above 500 subnets, and forgets the messages.
    void calculate(const QString &first, const QString &second, const QString &third, const QString &count);
    // Right-clicks the list (near the start of line, or of the first line in view) and runs
    // act on its menu while the menu is up.
};

void TestSubnetDialogs::init()
{
    openWindow(InTemporaryDirectory);
}

void TestSubnetDialogs::cleanup()
{
    closeWindow();
}

void TestSubnetDialogs::calculate(
    const QString &first, const QString &second, const QString &third, const QString &count)
{
    // Uses typed entry with the large-list question confirmed. Clearing afterwards lets a test's
    // later checks of m_desktop.messages see only what its own steps raise, not what listing
    // raised.
    MainWindowFixture::calculate(first, second, third, count, Entry::Typed, LargeList::Confirmed);
    m_desktop.messages.clear();
}

void TestSubnetDialogs::menuOffersItsItemsOnceListed()
{
    // Collects the texts of the menu's actions, leaving separators out, and appends " (?)" to each
    // action whose enabled state differs from listed. Before listing, the marked item is therefore
    // the one that is enabled; after listing, it is the one that is disabled.
    const auto items = [this](bool listed) {
        QStringList texts;
        withListMenu([&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text() + (action->isEnabled() == listed ? QString() : QStringLiteral(" (?)"));
            }
            // Escape closes the menu from inside act while it is still up, so each call of items
            // ends with no menu open.
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        return texts;
    };
    // Copy needs a selection; the plan by hosts needs nothing; everything else needs a list
    // (计算过程 a calculation).
    QCOMPARE(items(false),
        (QStringList { shown("Texts::SubnetList", "复制(&C)"), shown("Texts::SubnetList", "全选(&A)"),
            shown("Texts::SubnetList", "子网详情(&D)"), shown("Texts::SubnetList", "计算过程(&S)"),
            shown("Texts::SubnetList", "查找(&F)..."), shown("Texts::SubnetList", "导出表格(&E)"),
            shown("Texts::SubnetList", "按主机数规划…") + QStringLiteral(" (?)") }));
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QCOMPARE(items(true),
        (QStringList { shown("Texts::SubnetList", "复制(&C)") + QStringLiteral(" (?)"),
            shown("Texts::SubnetList", "全选(&A)"), shown("Texts::SubnetList", "子网详情(&D)"),
            shown("Texts::SubnetList", "计算过程(&S)"), shown("Texts::SubnetList", "查找(&F)..."),
            shown("Texts::SubnetList", "导出表格(&E)"), shown("Texts::SubnetList", "按主机数规划…") }));
}

// Copy from the menu copies what was selected; a click elsewhere leaves no selection.
void TestSubnetDialogs::rightClickInSelectionKeepsIt()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->setFocus();
    // Ctrl+A selects the whole list text: all four lines with their line ends.
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    bool copyEnabled = false;
    // The right-click goes to the second line, inside the selection, so the selection must survive
    // it and copy, the first action, must be enabled.
    withListMenu(
        [&](QMenu *menu) {
            copyEnabled = menu->actions().first()->isEnabled();
            QTest::keyClick(menu, Qt::Key_Escape);
        },
        1);
    QVERIFY(copyEnabled);
    QCOMPARE(list()->selectedText().size(), 57);

    // Selects only the first line, so the right-click on the third line falls outside that
    // selection.
    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_End, Qt::ShiftModifier);
    withListMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_Escape); }, 2);
    QVERIFY(!list()->hasSelection());
    // The caret follows the right-click to the clicked line (index 2) instead of staying at the
    // end of the first line.
    QCOMPARE(list()->caretPosition().line, 2);
}

void TestSubnetDialogs::details_data()
{
    // keys are typed into the list before the dialog is asked for. byMenu picks the menu over
    // Enter, and menuLine is the line the menu opens on (-1 when unused). shown holds the eight
    // boxes' texts in dialog order.
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("menuLine");
    QTest::addColumn<QStringList>("shown");

    // Ctrl+Home, Down, Down, End leaves the caret at the end of line index 2, the third subnet.
    QTestEventList thirdLine;
    thirdLine.addKeyClick(Qt::Key_Home, Qt::ControlModifier);
    thirdLine.addKeyClick(Qt::Key_Down);
    thirdLine.addKeyClick(Qt::Key_Down);
    thirdLine.addKeyClick(Qt::Key_End);
    // The third of four /26 subnets: 128 is 2 × 64, the broadcast is 128 + 63 = 191, and usable
    // hosts are 2^6 − 2 = 62. The typed 001 does not reappear in the addresses.
    QTest::newRow("Enter on the third line, octet typed with leading zeros")
        << QStringLiteral("001") << QStringLiteral("4") << thirdLine << false << -1
        << QStringList { shown("Texts::SubnetList", "第 %1 个，共 %2 个").arg(3).arg(4),
               QStringLiteral("192.168.1.128"), QStringLiteral("192.168.1.129"), QStringLiteral("192.168.1.190"),
               QStringLiteral("192.168.1.191"), QStringLiteral("255.255.255.192 /26"), QStringLiteral("0.0.0.63"),
               QStringLiteral("62") };
    // Line index 4 is the empty line below the four subnets; from there the dialog shows the last
    // subnet, 192.168.1.192.
    QTest::newRow("menu from the empty line after the list shows the last subnet")
        << QStringLiteral("1") << QStringLiteral("4") << QTestEventList() << true << 4
        << QStringList { shown("Texts::SubnetList", "第 %1 个，共 %2 个").arg(4).arg(4),
               QStringLiteral("192.168.1.192"), QStringLiteral("192.168.1.193"), QStringLiteral("192.168.1.254"),
               QStringLiteral("192.168.1.255"), QStringLiteral("255.255.255.192 /26"), QStringLiteral("0.0.0.63"),
               QStringLiteral("62") };
    QTestEventList firstLine;
    firstLine.addKeyClick(Qt::Key_Home, Qt::ControlModifier);
    // 64 subnets of a /24 use 6 subnet bits, giving /30 blocks of 4 addresses: network .0, hosts
    // .1 and .2, broadcast .3, and 4 − 2 = 2 hosts.
    QTest::newRow("menu on the first line of a plan with 2 host bits")
        << QStringLiteral("1") << QStringLiteral("64") << firstLine << true << 0
        << QStringList { shown("Texts::SubnetList", "第 %1 个，共 %2 个").arg(1).arg(64), QStringLiteral("192.168.1.0"),
               QStringLiteral("192.168.1.1"), QStringLiteral("192.168.1.2"), QStringLiteral("192.168.1.3"),
               QStringLiteral("255.255.255.252 /30"), QStringLiteral("0.0.0.3"), QStringLiteral("2") };
    // With no keys, the caret stays on the empty line where listing left it. Yet the menu on line
    // index 1 shows the second subnet, so the clicked line decides, not the caret.
    QTest::newRow("menu on the second line while the caret is after the list")
        << QStringLiteral("1") << QStringLiteral("4") << QTestEventList() << true << 1
        << QStringList { shown("Texts::SubnetList", "第 %1 个，共 %2 个").arg(2).arg(4), QStringLiteral("192.168.1.64"),
               QStringLiteral("192.168.1.65"), QStringLiteral("192.168.1.126"), QStringLiteral("192.168.1.127"),
               QStringLiteral("255.255.255.192 /26"), QStringLiteral("0.0.0.63"), QStringLiteral("62") };
}

void TestSubnetDialogs::details()
{
    QFETCH(QString, third);
    QFETCH(QString, count);
    QFETCH(QTestEventList, keys);
    QFETCH(bool, byMenu);
    QFETCH(int, menuLine);

    calculate(QStringLiteral("192"), QStringLiteral("168"), third, count);
    list()->setFocus();
    keys.simulate(list());
    // Key_D picks 子网详情(&D) by its mnemonic; Return on the list opens the same dialog for the
    // caret's line.
    if (byMenu)
        withListMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_D); }, menuLine);
    else
        QTest::keyClick(list(), Qt::Key_Return);

    // The dialog is looked up as a child of the form.
    auto *dialog = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), shown("SubnetDetailsDialog", "子网详情"));
    QStringList shown;
    // Object names of the eight boxes, read in the order the shown column lists them.
    for (const char *name :
        { "Number", "Network", "FirstHost", "LastHost", "Broadcast", "Mask", "Wildcard", "HostCount" })
        shown << findControl<QLineEdit>(dialog, QLatin1String(name))->text();
    QTEST(shown, "shown");
    // No message box may be raised along the way.
    QVERIFY(m_desktop.messages.isEmpty());

    QTest::mouseClick(findControl<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
    // Waits until the form no longer has the dialog as a child, since its removal after OK may
    // happen later in the event loop.
    QTRY_VERIFY(!m_form->findChild<SubnetDetailsDialog *>());
}

void TestSubnetDialogs::detailsMakeRoomForTheirTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("line");
    // Line indexes are zero-based. 1048569 is the 1048570th of 2^20 subnets (20 subnet bits in
    // class A), and 4194297 is the 4194298th of 2^22, the row whose number text is quoted below.
    QTest::newRow("4 subnets of 192.168.1.0") << "192"
                                              << "4" << 1;
    QTest::newRow("1048576 subnets of 10.0.0.0, the 1048570th") << "10"
                                                                << "1048576" << 1048569;
    QTest::newRow("4194304 subnets of 10.0.0.0, the 4194298th") << "10"
                                                                << "4194304" << 4194297;
}

// Every value shows whole in its box with room to spare, and every box lies inside the
// dialog, however long its text ("第 4194298 个，共 4194304 个").
void TestSubnetDialogs::detailsMakeRoomForTheirTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, count);
    QFETCH(int, line);
    // Second and third octets are 0, so the class A network is 10.0.0.0.
    calculate(first, QStringLiteral("0"), QStringLiteral("0"), count);
    list()->setFocus();
    list()->selectSubnet(line);
    QTest::keyClick(list(), Qt::Key_Return);
    auto *dialog = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    for (const char *name :
        { "Number", "Network", "FirstHost", "LastHost", "Broadcast", "Mask", "Wildcard", "HostCount" }) {
        auto *box = findControl<QLineEdit>(dialog, QLatin1String(name));
        // Each box must be at least 4 px wider inside than its text; a text 150 px wide needs a
        // contents width of 154.
        constexpr int Spare = 4;
        const int needed = box->fontMetrics().horizontalAdvance(box->text()) + Spare;
        QVERIFY2(box->contentsRect().width() >= needed,
            qPrintable(
                QStringLiteral("%1: %2 px for %3").arg(box->text()).arg(box->contentsRect().width()).arg(needed)));
        // Maps the box's top left into dialog coordinates and checks that its whole rectangle lies
        // within the dialog's rect.
        QVERIFY2(dialog->rect().contains(QRect(box->mapTo(dialog, QPoint()), box->size())), name);
    }
    // Closes the dialog directly, without its OK button.
    dialog->accept();
}

void TestSubnetDialogs::find_data()
{
    // selected is the line the find must select, empty when the find must fail; message is the one
    // expected warning text, empty on success.
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");

    QTest::newRow("address by Ctrl+F") << false << QStringLiteral("192.168.1.100") << QStringLiteral("192.168.1.64")
                                       << QString();
    // The broadcast address of the last subnet still belongs to it, so .255 selects .192.
    QTest::newRow("last address of the network by the menu")
        << true << QStringLiteral("192.168.1.255") << QStringLiteral("192.168.1.192") << QString();
    // A plain number is a subnet number counted from 1, so 3 is the third line, .128.
    QTest::newRow("number 3") << false << QStringLiteral("3") << QStringLiteral("192.168.1.128") << QString();
    // Numbers must lie between 1 and the count, 4 here, so 0 and 5 both give the range message
    // with 4 filled in.
    QTest::newRow("number 0") << false << QStringLiteral("0") << QString()
                              << shown("Texts::SubnetList", "子网序号超出范围！请输入 1 到 %1 之间的序号。").arg(4);
    QTest::newRow("number N+1") << true << QStringLiteral("5") << QString()
                                << shown("Texts::SubnetList", "子网序号超出范围！请输入 1 到 %1 之间的序号。").arg(4);
    QTest::newRow("address just outside the network")
        << false << QStringLiteral("192.168.2.0") << QString()
        << shown("Texts::SubnetList", "%1 不在所划分的网络 %2 之内！")
               .arg(QStringLiteral("192.168.2.0"), QStringLiteral("192.168.1.0/24"));
    // Text that is neither an address nor a number gets the format hint, and so does an address
    // missing its fourth octet.
    QTest::newRow("neither") << false << QStringLiteral("abc") << QString()
                             << shown("Texts::SubnetList", "请输入IP地址（如 192.168.1.10）或子网序号（如 3）！");
    QTest::newRow("three octets by the menu")
        << true << QStringLiteral("192.168.1") << QString()
        << shown("Texts::SubnetList", "请输入IP地址（如 192.168.1.10）或子网序号（如 3）！");
}

void TestSubnetDialogs::find()
{
    QFETCH(bool, byMenu);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, message);

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->setFocus();
    if (byMenu)
        // On the empty line after the list, where the caret stands after listing.
        withListMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_F); }, 4);
    else
        QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);

    auto *dialog = m_form->findChild<SubnetFindDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), shown("SubnetFindDialog", "查找"));
    auto *box = findControl<QLineEdit>(dialog, QStringLiteral("FindText"));
    // QTRY waits for focus to reach the box, since it may arrive after the dialog shows.
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);

    // The selection is the found subnet's line text, or empty when the find fails.
    QCOMPARE(list()->selectedText(), selected);
    if (message.isEmpty()) {
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!dialog->isVisible());
        // On success the caret's line must be scrolled into view. Its column is the selected
        // text's length, e.g. 12 for 192.168.1.64.
        const int line = list()->caretPosition().line;
        QVERIFY(line >= list()->firstVisibleLine() && line < list()->firstVisibleLine() + list()->visibleLineCount());
        QCOMPARE(list()->caretPosition().column, selected.size());
    } else {
        // Exactly one message is raised, and it carries the expected text.
        QCOMPARE(m_desktop.texts(), QStringList { message });
        QCOMPARE(m_desktop.last().title, shown("Texts::SubnetList", "提示"));
        QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
        // A failed find leaves the caret on the empty line index 4, where listing put it.
        QCOMPARE(list()->caretPosition(), (TextPosition { 4, 0 }));
        // The dialog stays, its text ready to be typed over.
        QVERIFY(dialog->isVisible());
        QCOMPARE(box->selectedText(), text);
    }
}

void TestSubnetDialogs::cancelledFindLeavesTheList()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    auto *dialog = m_form->findChild<SubnetFindDialog *>();
    QVERIFY(dialog);
    auto *box = findControl<QLineEdit>(dialog, QStringLiteral("FindText"));
    QTest::keyClicks(box, QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!m_form->findChild<SubnetFindDialog *>());
    QCOMPARE(list()->caretPosition(), (TextPosition { 4, 0 }));
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestSubnetDialogs::findInTheLargestList()
{
    calculate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4194304"));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    auto *box = findControl<QLineEdit>(m_form->findChild<SubnetFindDialog *>(), QStringLiteral("FindText"));
    QTest::keyClicks(box, QStringLiteral("10.200.100.50"));
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(list()->selectedText(), QStringLiteral("10.200.100.48"));
    QCOMPARE(list()->caretPosition().line, 3283212);
    // The found line must lie in the view, so the list scrolled millions of lines down.
    QVERIFY(list()->firstVisibleLine() <= 3283212);
    QVERIFY(list()->firstVisibleLine() + list()->visibleLineCount() > 3283212);
}

void TestSubnetDialogs::exportTableFromTheMenu()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // Counts exportTableRequested from the list, showing that the menu item goes through that
    // signal.
    QSignalSpy requested(list(), &SubnetListView::exportTableRequested);
    // Answers No to the question of whether to view the table, so no file is opened.
    m_desktop.answerNextQuestion(false);
    // Key_E picks 导出表格(&E) on the menu.
    withListMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_E); });
    QCOMPARE(requested.size(), 1);

    const QString fileName = shown("Texts::Table", "子网划分结果.csv");
    QCOMPARE(m_desktop.texts(),
        QStringList { shown("Texts::MainWindow", "表格已保存到当前目录下\\%1，是否查看？").arg(fileName) });
    QVERIFY(m_desktop.openedFiles.isEmpty());
    // The table lands in the current directory, the temporary one init made current.
    QFile table(QDir::current().absoluteFilePath(fileName));
    QVERIFY(table.open(QIODevice::ReadOnly));
    // The first line is a fixed three-byte prefix, then the header columns in UTF-8, ended by CR
    // LF.
    QCOMPARE(table.readLine(),
        QByteArray("\xEF\xBB\xBF")
            + shown("Texts::Table", "序号,网络地址,第一个可用地址,最后一个可用地址,广播地址,子网掩码").toUtf8()
            + "\r\n");
}

void TestSubnetDialogs::lineToolTips_data()
{
    // row is a line index counted from the top of the view; tip is the expected tooltip, empty
    // when none should show.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");

    QTest::newRow("first line") << 0
                                << shown("Texts::SubnetList", "%1 – %2，广播 %3")
                                       .arg(QStringLiteral("192.168.1.1"), QStringLiteral("192.168.1.62"),
                                           QStringLiteral("192.168.1.63"));
    QTest::newRow("last line") << 3
                               << shown("Texts::SubnetList", "%1 – %2，广播 %3")
                                      .arg(QStringLiteral("192.168.1.193"), QStringLiteral("192.168.1.254"),
                                          QStringLiteral("192.168.1.255"));
    // The empty line below the list has no subnet, so it shows no tip.
    QTest::newRow("empty line after the list") << 4 << QString();
}

void TestSubnetDialogs::lineToolTips()
{
    QFETCH(int, row);
    QFETCH(QString, tip);

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QCOMPARE(list()->firstVisibleLine(), 0);
    QWidget *lines = list()->viewport();
    const int height = list()->fontMetrics().lineSpacing();
    // 20 px in from the left and halfway down the row; with a line spacing of 16, row 3 is at y
    // 56.
    const QPoint at(20, row * height + height / 2);
    // A tooltip help event carrying both local and global positions, sent straight to the
    // viewport, so no hover wait is needed.
    QHelpEvent help(QEvent::ToolTip, at, lines->mapToGlobal(at));
    QApplication::sendEvent(lines, &help);
    if (tip.isEmpty()) {
        QTRY_VERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
    // Hides the tip so the next row does not start with one showing.
    QToolTip::hideText();
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestSubnetDialogs)
#include "tst_subnetdialogs.moc"
