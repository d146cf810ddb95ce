// SPDX-License-Identifier: GPL-3.0-or-later
// 可变长子网规划 as a user works it, with real keys and clicks: the needs typed, edited in
// place, added, removed, moved and pasted; the plan and every message that names a row; the
// result cleared by any change; the copy, the report, the table and plan files (broken ones
// too); closing with unsaved changes; and the way in from the main window.

#include "planfile/planfile.h"
#include "platform/platform.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/popupmenu.h"
#include "tests/support/toplevels.h"
#include "ui/kit/accessibility.h"
#include "ui/planner/needsmodel.h"
#include "ui/planner/plannerwindow.h"
#include "ui/steps/stepswindow.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

namespace {

// A need as the table holds it: name, hosts, note.
using Row = QStringList;
using Rows = QList<Row>;

// Drives PlannerWindow with real QTest key and mouse events and checks what it shows and says. The
// inherited fixture supplies the main window and m_desktop, which collects the messages, file
// requests and opened files. The planner's questions and file choosers receive answers queued
// beforehand with answerNextQuestion and chooseNextFile. init opens the main window and a fresh
// temporary directory; each test then calls openPlanner or reaches a planner through the main
// window. Controls are found by object name, and tables are read back as cell text through their
// models. Departments is the clipboard text most tests paste: a header line, then five needs, only
// the first with a note.
const QString Departments = QStringLiteral("名称\t主机数\t备注\n"
                                           "销售部\t50\t三楼\n"
                                           "人事部\t20\n"
                                           "技术部\t10\n"
                                           "链路一\t2\n"
                                           "链路二\t2\n");

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An empty array when the file cannot be opened, so a startsWith or contains check on it then
// fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Private inheritance brings in the fixture's main window helpers and m_desktop, through which
// messages, questions, file choices and opened files are seen and answered.
class TestPlannerWindow : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void plansWhatIsTyped();
    void plansWhatIsPasted();
    void messagesNameTheRow_data();
    void messagesNameTheRow();
    void hostBitsOfferTheNetwork_data();
    void hostBitsOfferTheNetwork();
    void rowsByKeyboard();
    void rowsByButtons();
    void editsInPlace();
    void editorsBoundTheirText();
    void pasteRefusesBadLines_data();
    void pasteRefusesBadLines();
    void changesClearTheResult_data();
    void changesClearTheResult();
    void copiesTheResultWithAHeader();
    void savesReportAndTable_data();
    void savesReportAndTable();
    void failedSaveNamesTheFile();
    void savesAndOpensPlanFiles();
    void badPlanFilesLeaveThePlan_data();
    void badPlanFilesLeaveThePlan();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void closingWhileEditingAsks();
    void contextMenuOfTheNeeds();
    void blockStepsFromTheResult();
    void tabOrder();
    void controlsHaveNamesOfTheirOwn();

    void mainWindowOpensOnePlanner_data();
    void mainWindowOpensOnePlanner();
    void listMenuOpensThePlanner();
    void mainWindowAsksAboutAnUnsavedPlan();
    void mainWindowOpensAPlanFile();

private:
    void openPlanner();
    // Finds one of the planner's controls by its object name, the way every test here reaches
    // them.
    template <typename T = QWidget>
    T *planner(const char *name) const
    {
        return findControl<T>(m_planner, QLatin1String(name));
    }
    QTableView *needsTable() const { return planner<QTableView>("NeedsTable"); }
    QTableView *resultTable() const { return planner<QTableView>("ResultTable"); }
    QAbstractItemModel *needs() const { return needsTable()->model(); }
    QAbstractItemModel *results() const { return resultTable()->model(); }
    Rows needRows() const;
    QStringList resultRow(int row) const;
    void clickPlanner(const char *button) { QTest::mouseClick(planner<QPushButton>(button), Qt::LeftButton); }
    void typeBase(const QString &text);
    // Enter in the cell's editor, which ends the editing once the events have run.
    void finishEditing();
    void typeRow(const QString &name, const QString &hosts, const QString &note = {});
    void paste(const QString &text);
    void setRows(const Rows &rows);
    void planDepartments();

    // Owned by the test: openPlanner creates it and cleanup deletes it. It stays null in tests
    // that reach the planner through the main window.
    PlannerWindow *m_planner = nullptr;
    // Recreated in init and destroyed in cleanup, so each test writes into an empty directory,
    // which savesReportAndTable's empty file listing relies on.
    std::unique_ptr<QTemporaryDir> m_directory;
};

void TestPlannerWindow::initTestCase()
{
    installProgramAccessibility();
}

void TestPlannerWindow::init()
{
    openWindow(WindowOnly);
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
}

void TestPlannerWindow::cleanup()
{
    // Deleting a null pointer does nothing, so tests that never called openPlanner pass through
    // unchanged.
    delete m_planner;
    m_planner = nullptr;
    closeWindow();
    m_directory.reset();
}

// Builds the planner on m_desktop and waits until it is the active window. Key clicks sent to
// QApplication::focusWidget then reach its controls.
void TestPlannerWindow::openPlanner()
{
    m_planner = new PlannerWindow(m_desktop);
    m_planner->show();
    m_planner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_planner));
}

// Reads every cell's display text, empty cells included, so each row holds one text per column and
// compares whole with a Row of three.
Rows TestPlannerWindow::needRows() const
{
    Rows rows;
    for (int row = 0; row < needs()->rowCount(); ++row) {
        Row texts;
        for (int column = 0; column < needs()->columnCount(); ++column)
            texts << needs()->index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

// One result row's texts across all of its columns, which in these tests is ten texts, from the
// name to the note.
QStringList TestPlannerWindow::resultRow(int row) const
{
    QStringList texts;
    for (int column = 0; column < results()->columnCount(); ++column)
        texts << results()->index(row, column).data().toString();
    return texts;
}

// Select all and Delete come before the typing, so the text replaces what was there and each step
// is an edit a user would make.
void TestPlannerWindow::typeBase(const QString &text)
{
    auto *base = planner<QLineEdit>("BaseText");
    base->setFocus();
    base->selectAll();
    QTest::keyClick(base, Qt::Key_Delete);
    QTest::keyClicks(base, text);
}

void TestPlannerWindow::finishEditing()
{
    // Return goes to whatever has focus, normally the cell's editor. Focus back on the table shows
    // that the editor has closed and the value is committed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), needsTable());
}

// A row added with the button and typed cell by cell: Tab goes on to the next cell, Enter ends.
void TestPlannerWindow::typeRow(const QString &name, const QString &hosts, const QString &note)
{
    // Add leaves focus in the new row's name editor; each Tab commits that cell and opens the next
    // one.
    clickPlanner("AddButton");
    QTest::keyClicks(QApplication::focusWidget(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), hosts);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), note);
    finishEditing();
}

// The text pasted into the needs table with Ctrl+V.
void TestPlannerWindow::paste(const QString &text)
{
    // The text goes on the system clipboard and Ctrl+V is sent to the table, so the paste takes
    // the same path as a user's.
    QGuiApplication::clipboard()->setText(text);
    needsTable()->setFocus();
    QTest::keyClick(needsTable(), Qt::Key_V, Qt::ControlModifier);
}

void TestPlannerWindow::setRows(const Rows &rows)
{
    // Rows that a paste would refuse: added with the button, their cells set as an editor does.
    needsTable()->setFocus();
    for (const Row &row : rows) {
        clickPlanner("AddButton");
        // After Add the new row is current and its name editor is open. Escape closes the editor
        // without committing, and setData then writes the cells straight into the model, so values
        // such as 0 or abc reach the planner.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        const int at = needsTable()->currentIndex().row();
        for (int column = 0; column < row.size(); ++column)
            needs()->setData(needs()->index(at, column), row[column]);
    }
}

void TestPlannerWindow::planDepartments()
{
    typeBase(QStringLiteral("192.168.10.0/24"));
    paste(Departments);
    m_desktop.messages.clear();
    clickPlanner("PlanButton");
}

void TestPlannerWindow::plansWhatIsTyped()
{
    openPlanner();
    typeBase(QStringLiteral("192.168.10.0/24"));
    typeRow(QStringLiteral("Sales"), QStringLiteral("50"), QStringLiteral("3F"));
    typeRow(QStringLiteral("HR"), QStringLiteral("20"));
    typeRow(QStringLiteral("Lab"), QStringLiteral("10"));
    typeRow(QStringLiteral("Link1"), QStringLiteral("2"));
    typeRow(QStringLiteral("Link2"), QStringLiteral("2"));
    QCOMPARE(needRows().size(), 5);
    QCOMPARE(needRows().first(), (Row { "Sales", "50", "3F" }));

    // Largest first: 50 hosts take a /26 at .0, with 62 usable and 12 spare. 20 hosts take a /27
    // at .64, 10 a /28 at .96, and the two links take /30s at .112 and .116.
    clickPlanner("PlanButton");
    QCOMPARE(m_desktop.texts(), QStringList());
    QCOMPARE(results()->rowCount(), 5);
    QCOMPARE(resultRow(0),
        (QStringList { "Sales", "50", "62", "192.168.10.0/26", "255.255.255.192", "192.168.10.1", "192.168.10.62",
            "192.168.10.63", "12", "3F" }));
    QCOMPARE(resultRow(4),
        (QStringList { "Link2", "2", "2", "192.168.10.116/30", "255.255.255.252", "192.168.10.117", "192.168.10.118",
            "192.168.10.119", "0", "" }));
    // 64+32+16+4+4 = 120 of 256 addresses are used. The 136 left are a /29 at .120 and a /25 at
    // .128, and 120/256 is 46.875%, shown as 46.8%. The leading * in the title marks a changed,
    // unsaved plan.
    QCOMPARE(planner<QLineEdit>("UnusedText")->text(), QStringLiteral("192.168.10.120/29, 192.168.10.128/25"));
    QCOMPARE(planner<QLabel>("TotalsLabel")->text(), QStringLiteral("已用地址：120　未用地址：136　使用率：46.8%"));
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("*可变长子网规划"));
}

// Lines pasted from a spreadsheet, with the header recognised; Enter in the base box plans,
// and the /31 option gives the links a /31 each.
void TestPlannerWindow::plansWhatIsPasted()
{
    openPlanner();
    paste(Departments);
    // The header line is recognised and not taken as a need, and a missing note becomes an empty
    // cell.
    QCOMPARE(needRows(),
        (Rows { { "销售部", "50", "三楼" }, { "人事部", "20", "" }, { "技术部", "10", "" }, { "链路一", "2", "" },
            { "链路二", "2", "" } }));
    // With the /31 option each link takes a /31, whose two addresses are both usable and which has
    // no broadcast, as the row checked below shows.
    QTest::mouseClick(planner<QCheckBox>("PointToPointCheck"), Qt::LeftButton);
    // A base with a dotted mask is accepted, and Enter in the base box plans.
    typeBase(QStringLiteral("192.168.10.0 255.255.255.0"));
    QTest::keyClick(planner<QLineEdit>("BaseText"), Qt::Key_Return);
    QCOMPARE(m_desktop.texts(), QStringList());
    QCOMPARE(results()->rowCount(), 5);
    QCOMPARE(resultRow(3),
        (QStringList { "链路一", "2", "2", "192.168.10.112/31", "255.255.255.254", "192.168.10.112", "192.168.10.113",
            "", "0", "" }));
    // The links now use 2 addresses each, 116 in all, so the free space starts at .116 with a /30.
    QCOMPARE(planner<QLineEdit>("UnusedText")->text(),
        QStringLiteral("192.168.10.116/30, 192.168.10.120/29, 192.168.10.128/25"));
}

void TestPlannerWindow::messagesNameTheRow_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("row"); // the current row afterwards, -1: not looked at

    const Rows one { { "A", "5", "" } };
    // A blank base is refused before the rows are looked at, and focus goes back to the base box.
    QTest::newRow("no base") << "" << one << "请输入基础网络，如 192.168.10.0/24 或 192.168.10.0 255.255.255.0！"
                             << "BaseText" << -1;
    QTest::newRow("not a network")
        << "192.168.10/24" << one
        << "“192.168.10/24”不是有效的网络！请输入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的网络。"
        << "BaseText" << -1;
    QTest::newRow("a mask that is no run of ones")
        << "192.168.10.0 255.0.255.0" << one
        << "“192.168.10.0 255.0.255.0”不是有效的网络！请输入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的网络。"
        << "BaseText" << -1;
    QTest::newRow("an empty table") << "192.168.10.0/24" << Rows {} << "请至少添加一行主机需求！"
                                    << "NeedsTable" << -1;
    // Row messages count rows from 1 and add the name in brackets when there is one. The host
    // range ends at 254, the most a /24 holds.
    QTest::newRow("zero hosts in a named row") << "192.168.10.0/24" << Rows { { "A", "5", "" }, { "B", "0", "" } }
                                               << "第2行（B）的主机数为0！请输入1到254之间的整数。"
                                               << "NeedsTable" << 1;
    // A row with no name is named by its number alone.
    QTest::newRow("hosts that are no number")
        << "192.168.10.0/24" << Rows { { "", "abc", "" } } << "第1行的主机数“abc”不是整数！请输入1到254之间的整数。"
        << "NeedsTable" << 0;
    QTest::newRow("no hosts") << "192.168.10.0/24" << Rows { { "A", "5", "" }, { "B", "7", "" }, { "C", "", "" } }
                              << "第3行（C）：请输入需要的主机数！"
                              << "NeedsTable" << 2;
    QTest::newRow("more hosts than the base holds")
        << "192.168.10.0/24" << Rows { { "A", "300", "" } }
        << "第1行（A）需要300台主机，超过了基础网络 192.168.10.0/24 最多能容纳的254台！"
        << "NeedsTable" << 0;
    // The name goes into the message as it stands, %1 and all, and is not taken as one of the
    // message's placeholders.
    QTest::newRow("a name with %1 in it")
        << "192.168.10.0/24" << Rows { { "%1%2", "0", "" } } << "第1行（%1%2）的主机数为0！请输入1到254之间的整数。"
        << "NeedsTable" << 0;
    // Each 100-host need rounds up to a /25 of 128 addresses: two fill the /24 and the third finds
    // no room. 3 × 128 = 384 addresses against 256 leaves 128 short, and the smallest network that
    // holds 384 is a /23 of 512.
    QTest::newRow("a plan that does not fit")
        << "192.168.1.0/24" << Rows { { "A", "100", "" }, { "B", "100", "" }, { "C", "100", "" } }
        << "基础网络 192.168.1.0/24 放不下全部需求：按从大到小的顺序分配时，第3行（C）需要的 "
           "/25（128个地址）已没有空间。"
           "全部需求共需384个地址，基础网络只有256个，还缺128个地址。至少需要一个 /23 的网络。"
        << "NeedsTable" << 2;
    // Placement goes largest first, so the 100-host row takes the whole /25 and the 2-host link
    // placed after it is the one named, though it is row 1. 128 + 4 = 132 against 128 leaves 4
    // short, and a /24 is the smallest network that holds 132.
    QTest::newRow("the row that fails first when placed, not in row order")
        << "192.168.1.0/25" << Rows { { "link", "2", "" }, { "big", "100", "" } }
        << "基础网络 192.168.1.0/25 放不下全部需求：按从大到小的顺序分配时，第1行（link）需要的 "
           "/30（4个地址）已没有空间。"
           "全部需求共需132个地址，基础网络只有128个，还缺4个地址。至少需要一个 /24 的网络。"
        << "NeedsTable" << 0;
}

void TestPlannerWindow::messagesNameTheRow()
{
    QFETCH(QString, base);
    QFETCH(Rows, rows);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(int, row);

    openPlanner();
    typeBase(base);
    setRows(rows);
    const Rows before = needRows();
    m_desktop.messages.clear();
    clickPlanner("PlanButton");

    // On any refusal the needs and base stay as typed and no result or totals appear. Focus goes
    // to the control named in the data row, and the failing row becomes current.
    QCOMPARE(m_desktop.texts(), QStringList { message });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(needRows(), before);
    QCOMPARE(planner<QLineEdit>("BaseText")->text(), base);
    QCOMPARE(results()->rowCount(), 0);
    QCOMPARE(planner<QLineEdit>("UnusedText")->text(), QString());
    QCOMPARE(planner<QLabel>("TotalsLabel")->text(), QString());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    if (row >= 0)
        QCOMPARE(needsTable()->currentIndex().row(), row);
}

void TestPlannerWindow::hostBitsOfferTheNetwork_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes takes the network") << true;
    QTest::newRow("No leaves the address") << false;
}

void TestPlannerWindow::hostBitsOfferTheNetwork()
{
    QFETCH(bool, yes);
    openPlanner();
    typeBase(QStringLiteral("192.168.10.5/24"));
    setRows({ { "A", "50", "" } });
    m_desktop.messages.clear();
    // The answer is queued before the click, because the question comes up during planning.
    m_desktop.answerNextQuestion(yes);
    clickPlanner("PlanButton");

    QCOMPARE(m_desktop.texts(),
        QStringList {
            QStringLiteral("192.168.10.5/24 的主机位不全为0，不是网络地址。是否改用它所在的网络 192.168.10.0/24？") });
    QCOMPARE(m_desktop.last().buttons, MessageButtons::YesNo);
    // Yes puts the containing network in the box and plans with it. No keeps the typed address,
    // plans nothing and returns focus to the box.
    QCOMPARE(planner<QLineEdit>("BaseText")->text(),
        yes ? QStringLiteral("192.168.10.0/24") : QStringLiteral("192.168.10.5/24"));
    QCOMPARE(results()->rowCount(), yes ? 1 : 0);
    if (!yes)
        QCOMPARE(QApplication::focusWidget(), planner("BaseText"));
}

// Insert adds a row and edits its name, Tab and Enter go through it, Ctrl+Up and Ctrl+Down
// move the rows, Delete removes them.
void TestPlannerWindow::rowsByKeyboard()
{
    openPlanner();
    QTableView *table = needsTable();
    table->setFocus();
    for (const char *name : { "a", "b", "c" }) {
        // Insert adds a row and opens its name editor; Tab moves on to the hosts, and
        // finishEditing commits them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        finishEditing();
    }
    QCOMPARE(needRows(), (Rows { { "a", "5", "" }, { "b", "5", "" }, { "c", "5", "" } }));
    // The current row is c's; it goes up twice, then down once.
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(needRows(), (Rows { { "c", "5", "" }, { "a", "5", "" }, { "b", "5", "" } }));
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier); // already at the top
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(needRows(), (Rows { { "a", "5", "" }, { "c", "5", "" }, { "b", "5", "" } }));
    // The current row follows the moved row, so it is c's at index 1.
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(needRows(), (Rows { { "a", "5", "" }, { "b", "5", "" } }));
    // Two rows selected with Shift move and go together.
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(needRows(), Rows {});
    // None of these steps brings up a message.
    QCOMPARE(m_desktop.texts(), QStringList());
}

void TestPlannerWindow::rowsByButtons()
{
    openPlanner();
    paste(QStringLiteral("a\t1\nb\t2\nc\t3\nd\t4\n"));
    QTableView *table = needsTable();
    // A click on c's name, then on 上移, 下移 and 删除.
    const QRect cell = table->visualRect(needs()->index(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // Up takes c to index 1, two Downs take it to the last index, 3, and Remove then deletes it as
    // the current row.
    clickPlanner("UpButton");
    QCOMPARE(needRows().at(1).first(), QStringLiteral("c"));
    clickPlanner("DownButton");
    clickPlanner("DownButton");
    QCOMPARE(needRows().at(3).first(), QStringLiteral("c"));
    clickPlanner("RemoveButton");
    QCOMPARE(needRows(), (Rows { { "a", "1", "" }, { "b", "2", "" }, { "d", "4", "" } }));
    // 添加 puts the new row after the current one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(needs()->index(0, 0)).center());
    clickPlanner("AddButton");
    // Escape closes the new row's editor but keeps the empty row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(needRows(), (Rows { { "a", "1", "" }, { "", "", "" }, { "b", "2", "" }, { "d", "4", "" } }));
}

// A double click or F2 edits a cell; typing over a cell starts with what is typed.
void TestPlannerWindow::editsInPlace()
{
    openPlanner();
    paste(QStringLiteral("a\t1\tx\n"));
    QTableView *table = needsTable();
    // A double click as a window system gives it: press, release, then the double click.
    const QPoint cell = table->visualRect(needs()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // selectAll makes the typed text replace the name, whatever the editor selected when it
    // opened.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Sales"));
    finishEditing();
    QCOMPARE(needRows(), (Rows { { "Sales", "1", "x" } }));

    table->setCurrentIndex(needs()->index(0, 1));
    QTest::keyClick(table, Qt::Key_F2);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // End and then 0 append to the host count, so 1 becomes 10.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("0"));
    finishEditing();
    // Typing on a note cell that is not being edited opens an editor with the typed y in place of
    // x.
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClicks(table, QStringLiteral("y"));
    finishEditing();
    QCOMPARE(needRows(), (Rows { { "Sales", "10", "y" } }));
}

// A name holds at most 64 characters, a note 256: a longer paste into the cell is cut and said.
void TestPlannerWindow::editorsBoundTheirText()
{
    openPlanner();
    paste(QStringLiteral("a\t1\n"));
    QTableView *table = needsTable();
    table->setCurrentIndex(needs()->index(0, 0));
    QTest::keyClick(table, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    m_desktop.messages.clear();
    // The 100 characters go in as one insertion, as a paste into the editor would. The message
    // comes at once, before the editing ends.
    editor->insert(QString(100, u'名'));
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("输入的内容过长，只保留了前64个字符！") });
    finishEditing();
    QCOMPARE(needRows().first().first().size(), 64);
}

void TestPlannerWindow::pasteRefusesBadLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Row numbers in paste messages count every line of the clipboard text, the header included.
    // One bad line refuses the whole paste, good lines too.
    QTest::newRow("one cell") << "名称\t主机数\na\t5\nb\n"
                              << "粘贴内容的第3行应为“名称<Tab>主机数”或“名称<Tab>主机数<Tab>备注”！";
    QTest::newRow("four cells") << "a\t5\tx\ty\n"
                                << "粘贴内容的第1行应为“名称<Tab>主机数”或“名称<Tab>主机数<Tab>备注”！";
    QTest::newRow("zero hosts") << "a\t5\n\nb\t0\n"
                                << "粘贴内容的第3行的主机数为0！请输入1到4294967294之间的整数。";
    QTest::newRow("hosts with a letter") << "a\t5x\n"
                                         << "粘贴内容的第1行的主机数“5x”不是整数！请输入1到4294967294之间的整数。";
    // A header with no needs after it leaves nothing to paste.
    QTest::newRow("a header line alone") << "名称\t主机数\t备注\n"
                                         << "剪贴板中没有可粘贴的文字！";
    QTest::newRow("nothing") << ""
                             << "剪贴板中没有可粘贴的文字！";
    QTest::newRow("a name too long") << QString(65, u'x') + "\t5\n"
                                     << "粘贴内容的第1行的名称过长，最多64个字符！";
    QTest::newRow("more hosts than any base")
        << "a\t4294967295\n"
        << "粘贴内容的第1行的主机数“4294967295”超出范围！请输入1到4294967294之间的整数。";
}

void TestPlannerWindow::pasteRefusesBadLines()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    openPlanner();
    // A first good paste sets up a row and the changed mark, and the refused paste must leave both
    // as they are.
    paste(QStringLiteral("kept\t1\n"));
    m_desktop.messages.clear();
    paste(text);
    QCOMPARE(m_desktop.texts(), QStringList { message });
    QCOMPARE(needRows(), (Rows { { "kept", "1", "" } }));
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("*可变长子网规划"));
}

void TestPlannerWindow::changesClearTheResult_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a cell edited") << "edit";
    QTest::newRow("a row added") << "add";
    QTest::newRow("a row removed") << "remove";
    QTest::newRow("a row moved") << "move";
    QTest::newRow("rows pasted") << "paste";
    QTest::newRow("the base typed") << "base";
    QTest::newRow("the option") << "option";
}

void TestPlannerWindow::changesClearTheResult()
{
    QFETCH(QString, change);
    openPlanner();
    planDepartments();
    QCOMPARE(results()->rowCount(), 5);
    QTableView *table = needsTable();
    table->setFocus();
    // Row 1's host cell, holding 人事部's 20, is current before each change; typing 7 there starts an
    // editor holding just 7.
    table->setCurrentIndex(needs()->index(1, 1));
    if (change == QLatin1String("edit")) {
        QTest::keyClicks(table, QStringLiteral("7"));
        finishEditing();
    } else if (change == QLatin1String("add")) {
        QTest::keyClick(table, Qt::Key_Insert);
    } else if (change == QLatin1String("remove")) {
        QTest::keyClick(table, Qt::Key_Delete);
    } else if (change == QLatin1String("move")) {
        QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    } else if (change == QLatin1String("paste")) {
        paste(QStringLiteral("x\t3\n"));
    } else if (change == QLatin1String("base")) {
        // One Backspace sent to the base box changes its text.
        QTest::keyClick(planner<QLineEdit>("BaseText"), Qt::Key_Backspace);
    } else {
        QTest::mouseClick(planner<QCheckBox>("PointToPointCheck"), Qt::LeftButton);
    }
    // Every kind of change empties the result table, the unused blocks and the totals.
    QCOMPARE(results()->rowCount(), 0);
    QCOMPARE(planner<QLineEdit>("UnusedText")->text(), QString());
    QCOMPARE(planner<QLabel>("TotalsLabel")->text(), QString());
}

void TestPlannerWindow::copiesTheResultWithAHeader()
{
    openPlanner();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Without a result, copying says so and leaves the clipboard as it was.
    clickPlanner("CopyButton");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无规划结果可复制！") });
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

    planDepartments();
    clickPlanner("CopyButton");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("已复制到剪贴板！") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("成功"));
    // Lines end in CRLF. There are nine pieces: a header, five blocks, the two unused blocks, and
    // the empty piece after the last line end.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 5 + 2 + 1);
    QCOMPARE(lines[0],
        QStringLiteral("名称\t需要主机数\t可用主机数\t网络地址\t前缀长度\t子网掩码\t第一个可用地址\t最后一个可用地址\t"
                       "广播地址\t剩余主机数\t备注"));
    // The copy splits the network into an address and a prefix length column, so it has eleven
    // columns to the table's ten.
    QCOMPARE(lines[1],
        QStringLiteral(
            "销售部\t50\t62\t192.168.10.0\t26\t255.255.255.192\t192.168.10.1\t192.168.10.62\t192.168.10.63\t12\t三楼"));
    QCOMPARE(lines[7],
        QStringLiteral("（未使用）\t\t126\t192.168.10.128\t25\t255.255.255.128\t192.168.10.129\t192.168.10.254\t192."
                       "168.10.255\t\t"));

    // What was copied pastes back as needs: the header and the unused rows are refused
    // lines, so nothing is taken.
    m_desktop.messages.clear();
    paste(QGuiApplication::clipboard()->text());
    QCOMPARE(m_desktop.texts().size(), 1);
    QCOMPARE(needs()->rowCount(), 5);
}

void TestPlannerWindow::savesReportAndTable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("start");
    // The report is in the system's code page, whatever it is.
    QTest::newRow("保存报告") << "ReportButton"
                              << "报告.txt"
                              << "规划报告已保存到%1，是否查看？" << platform::toSystemCodePage(QString(32, u'—'));
    // The table export begins with the UTF-8 byte-order mark, then the comma-separated header.
    QTest::newRow("导出表格") << "ExportButton"
                              << "表格.csv"
                              << "表格已保存到%1，是否查看？" << QByteArray("\xEF\xBB\xBF名称,需要主机数,");
}

void TestPlannerWindow::savesReportAndTable()
{
    QFETCH(QString, button);
    QFETCH(QString, fileName);
    QFETCH(QString, question);
    QFETCH(QByteArray, start);

    openPlanner();
    clickPlanner(button.toLatin1().constData());
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无规划结果可保存！") });
    planDepartments();

    // Cancelled: nothing written, nothing said.
    m_desktop.chooseNextFile(QString());
    clickPlanner(button.toLatin1().constData());
    QCOMPARE(m_desktop.texts(), QStringList());
    // An empty choice counts as a cancel: no file appears in the directory and no message is
    // shown.
    QCOMPARE(QDir(m_directory->path()).entryList(QDir::Files), QStringList());

    const QString path = m_directory->filePath(fileName);
    m_desktop.chooseNextFile(path);
    // Yes to the question of viewing the file sends its path to the desktop's opener, which
    // records it in openedFiles.
    m_desktop.answerNextQuestion(true);
    clickPlanner(button.toLatin1().constData());
    QCOMPARE(m_desktop.texts(), QStringList { question.arg(QDir::toNativeSeparators(path)) });
    QCOMPARE(m_desktop.openedFiles, QStringList { path });
    QVERIFY(readFile(path).startsWith(start));
    QVERIFY(readFile(path).contains("192.168.10.128"));
    // The suggested name is 子网规划 with the button's extension, whatever name is finally chosen.
    QCOMPARE(m_desktop.fileRequests.last().suggestedPath.section(u'/', -1),
        fileName.endsWith(QLatin1String(".txt")) ? QStringLiteral("子网规划.txt") : QStringLiteral("子网规划.csv"));
}

void TestPlannerWindow::failedSaveNamesTheFile()
{
    openPlanner();
    planDepartments();
    const QString folder = m_directory->filePath(QStringLiteral("报告.txt"));
    // A folder standing where the report should go gets a message of its own, with the path in
    // native separators.
    QVERIFY(QDir().mkdir(folder));
    m_desktop.chooseNextFile(folder);
    clickPlanner("ReportButton");
    QCOMPARE(m_desktop.texts(),
        QStringList {
            QStringLiteral("保存失败！%1是一个文件夹，不能用文件替换。").arg(QDir::toNativeSeparators(folder)) });

    // A path under a folder that does not exist fails to save. The message only has to start with
    // the failure text, and the title keeps its changed mark.
    const QString gone = m_directory->filePath(QStringLiteral("没有的文件夹/规划.qsplan"));
    m_desktop.messages.clear();
    m_desktop.chooseNextFile(gone);
    clickPlanner("SaveButton");
    QCOMPARE(m_desktop.texts().size(), 1);
    QVERIFY2(m_desktop.texts().first().startsWith(QStringLiteral("保存失败！")), qPrintable(m_desktop.texts().first()));
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("*可变长子网规划"));
}

void TestPlannerWindow::savesAndOpensPlanFiles()
{
    openPlanner();
    planDepartments();
    const QString path = m_directory->filePath(QStringLiteral("部门.qsplan"));
    m_desktop.chooseNextFile(path);
    // Saving asks nothing, proposes the qsplan suffix, and names the file in the title without the
    // changed mark.
    clickPlanner("SaveButton");
    QCOMPARE(m_desktop.texts(), QStringList());
    QCOMPARE(m_desktop.fileRequests.last().defaultSuffix, QStringLiteral("qsplan"));
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("部门.qsplan - 可变长子网规划"));
    // The saved file is read back with planfile::readPlanFile, apart from the window.
    const planfile::ReadResult saved = planfile::readPlanFile(path);
    QVERIFY(saved.plan);
    QCOMPARE(saved.plan->rows.size(), std::size_t(5));
    QCOMPARE(saved.plan->rows[0].note, QStringLiteral("三楼"));
    QCOMPARE(QString::fromStdString(saved.plan->base.text()), QStringLiteral("192.168.10.0/24"));

    // Changed, then the saved plan opened again: asked first, and shown planned.
    paste(QStringLiteral("x\t3\n"));
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("*部门.qsplan - 可变长子网规划"));
    m_desktop.messages.clear();
    // Yes is queued for the question about unsaved changes. The opened plan is planned at once,
    // with five results shown.
    m_desktop.answerNextQuestion(true);
    m_desktop.chooseNextFile(path);
    clickPlanner("OpenButton");
    QCOMPARE(m_desktop.texts(),
        QStringList { QStringLiteral("规划已修改但尚未保存。打开其他规划后所做的修改将丢失，是否继续？") });
    QCOMPARE(needs()->rowCount(), 5);
    QCOMPARE(results()->rowCount(), 5);
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("部门.qsplan - 可变长子网规划"));

    // No keeps the changes.
    paste(QStringLiteral("x\t3\n"));
    m_desktop.messages.clear();
    m_desktop.answerNextQuestion(false);
    clickPlanner("OpenButton");
    QCOMPARE(needs()->rowCount(), 6);
    // Two file requests in all, the save and the first open, so no file chooser is shown after a
    // No.
    QCOMPARE(m_desktop.fileRequests.size(), 2);
}

void TestPlannerWindow::badPlanFilesLeaveThePlan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // %1: the file's path

    const QByteArray good
        = "{\"format\":\"qingshu-plan\",\"version\":1,\"base\":\"10.0.0.0/8\",\"rows\":[{\"hosts\":5}]}";
    QTest::newRow("corrupt") << QByteArray(good).replace(":5", ":5,,")
                             << "%1已损坏（第1行有错误），无法打开！当前的规划未作改动。";
    QTest::newRow("truncated") << good.left(good.size() - 3)
                               << "%1不完整（在第1行意外结束），可能未完整保存，无法打开！当前的规划未作改动。";
    QTest::newRow("newer") << QByteArray(good).replace("\"version\":1", "\"version\":3")
                           << "%1由较新版本的青枢保存（规划文件格式版本3），本版本只能打开格式版本1及以前的文件。请更新"
                              "青枢后再打开。当前的规划未作改动。";
    QTest::newRow("not a plan file") << QByteArray("销售部\t50") << "%1不是青枢的规划文件！当前的规划未作改动。";
    QTest::newRow("hosts out of range") << QByteArray(good).replace(
        ":5", ":0") << "%1中第1行的主机数超出范围（应为1到4294967294之间的整数），无法打开！当前的规划未作改动。";
    QTest::newRow("host bits in the base") << QByteArray(good).replace("10.0.0.0/8", "10.0.0.1/8")
                                           << "%1中的基础网络不是有效的网络地址，无法打开！当前的规划未作改动。";
    QTest::newRow("too large") << QByteArray() << "%1过大，规划文件最大为33554432字节，未打开！当前的规划未作改动。";
    QTest::newRow("missing") << QByteArray("missing")
                             << "无法打开%1！文件可能不存在或没有读取权限。当前的规划未作改动。";
    QTest::newRow("a folder") << QByteArray("folder") << "%1不是普通文件，不能作为规划文件打开！当前的规划未作改动。";
}

void TestPlannerWindow::badPlanFilesLeaveThePlan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    openPlanner();
    planDepartments();
    // The current plan is saved first so the title names 部门.qsplan. The checks after the failed
    // open can then show that the plan, results and title are all kept.
    const QString kept = m_directory->filePath(QStringLiteral("部门.qsplan"));
    m_desktop.chooseNextFile(kept);
    clickPlanner("SaveButton");
    const QString path = m_directory->filePath(QStringLiteral("坏的.qsplan"));
    // A bytes value of "folder" makes a directory, an empty one makes a file one byte over
    // MaxFileBytes, "missing" writes nothing, and anything else is written as the file.
    if (bytes == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(planfile::MaxFileBytes + 1));
    } else if (bytes != "missing") {
        QVERIFY(writeFile(path, bytes));
    }
    const Rows before = needRows();
    m_desktop.messages.clear();
    m_desktop.chooseNextFile(path);
    clickPlanner("OpenButton");

    QCOMPARE(m_desktop.texts(), QStringList { message.arg(QDir::toNativeSeparators(path)) });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(needRows(), before);
    QCOMPARE(planner<QLineEdit>("BaseText")->text(), QStringLiteral("192.168.10.0/24"));
    QCOMPARE(results()->rowCount(), 5);
    // Still no changed mark, so a failed open leaves the saved state alone as well.
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("部门.qsplan - 可变长子网规划"));
}

void TestPlannerWindow::closingWithUnsavedChangesAsks_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("closed");
    QTest::newRow("unchanged: closed without a question") << false << false << true;
    QTest::newRow("changed, Yes: closed") << true << true << true;
    QTest::newRow("changed, No: kept open") << true << false << false;
}

void TestPlannerWindow::closingWithUnsavedChangesAsks()
{
    QFETCH(bool, changed);
    QFETCH(bool, yes);
    QFETCH(bool, closed);
    openPlanner();
    // setBase from code leaves the plan unchanged, as the title without * shows, so only the paste
    // makes closing ask.
    m_planner->setBase(QStringLiteral("192.168.1.0 255.255.255.0"));
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("可变长子网规划"));
    if (changed)
        paste(QStringLiteral("a\t1\n"));
    if (changed)
        m_desktop.answerNextQuestion(yes);
    clickPlanner("CloseButton");
    QCOMPARE(m_desktop.texts(),
        changed ? QStringList { QStringLiteral("规划已修改但尚未保存。关闭后所做的修改将丢失，是否仍要关闭？") }
                : QStringList());
    // The window stays visible only when No was given to a question.
    QCOMPARE(m_planner->isVisible(), !closed);
}

// What is typed into a cell counts before the window closes: the close box asks about it.
void TestPlannerWindow::closingWhileEditingAsks()
{
    openPlanner();
    planDepartments();
    m_desktop.chooseNextFile(m_directory->filePath(QStringLiteral("部门.qsplan")));
    clickPlanner("SaveButton");
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("部门.qsplan - 可变长子网规划"));
    needsTable()->setFocus();
    needsTable()->setCurrentIndex(needs()->index(0, 1));
    // F2 opens the host editor and typing 9 leaves 9 in place of 50. The edit is still open when
    // close() is called.
    QTest::keyClick(needsTable(), Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    m_desktop.answerNextQuestion(false);
    // After No, close() returns false and the row holds the typed 9, so the open edit was
    // committed before the question.
    QVERIFY(!m_planner->close());
    QCOMPARE(m_desktop.texts(),
        QStringList { QStringLiteral("规划已修改但尚未保存。关闭后所做的修改将丢失，是否仍要关闭？") });
    QCOMPARE(needRows().first(), (Row { "销售部", "9", "三楼" }));
}

void TestPlannerWindow::contextMenuOfTheNeeds()
{
    openPlanner();
    paste(QStringLiteral("a\t1\n"));
    QStringList texts;
    // Each item is listed with its text and its shortcut, and A then picks 添加行 by its mnemonic.
    QVERIFY(withShiftF10Menu(
        needsTable(),
        [&](QMenu *menu) {
            for (QAction *action : menu->actions())
                texts << action->text() + u' ' + action->shortcut().toString(QKeySequence::PortableText);
            QTest::keyClick(menu, Qt::Key_A);
        },
        500));
    QCOMPARE(texts,
        (QStringList { QStringLiteral("添加行(&A) Ins"), QStringLiteral("删除行(&D) Del"),
            QStringLiteral("上移(&U) Ctrl+Up"), QStringLiteral("下移(&N) Ctrl+Down"),
            QStringLiteral("粘贴(&P) Ctrl+V") }));
    QTRY_COMPARE(needs()->rowCount(), 2);
    // Offscreen, a closed menu may leave no window active, where a window manager gives the
    // activation back; then the new row's editor closes as the focus leaves it.
    m_planner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_planner));
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), needsTable());
    // The added row is empty and comes after the existing one.
    QCOMPARE(needRows(), (Rows { { "a", "1", "" }, { "", "", "" } }));

    texts.clear();
    QVERIFY(withShiftF10Menu(
        resultTable(),
        [&](QMenu *menu) {
            for (QAction *action : menu->actions())
                texts << action->text();
            QTest::keyClick(menu, Qt::Key_Escape);
        },
        500));
    // The result table's menu offers the copy, the two saves and the steps view.
    QCOMPARE(texts,
        (QStringList { QStringLiteral("复制结果(&C)"), QStringLiteral("保存报告(&T)..."),
            QStringLiteral("导出表格(&E)..."), QStringLiteral("计算过程(&S)") }));
}

// F1 on a row of the result opens 计算过程 for that block, titled by its need and network.
void TestPlannerWindow::blockStepsFromTheResult()
{
    openPlanner();
    planDepartments();
    QCOMPARE(results()->rowCount(), 5);
    resultTable()->setFocus();
    resultTable()->setCurrentIndex(results()->index(1, 0));
    QTest::keyClick(resultTable(), Qt::Key_F1);
    StepsWindow *steps = m_planner->findChild<StepsWindow *>();
    QVERIFY(steps);
    QTRY_VERIFY(steps->isVisible());
    QCOMPARE(steps->windowTitle(), QStringLiteral("计算过程 — 人事部：20 台主机，192.168.10.64/27"));
    steps->close();

    // Another row: the same window, the new block.
    resultTable()->setCurrentIndex(results()->index(0, 0));
    QTest::keyClick(resultTable(), Qt::Key_F1);
    QTRY_VERIFY(steps->isVisible());
    // A second F1 reuses the one StepsWindow child and shows the new block in it.
    QCOMPARE(m_planner->findChildren<StepsWindow *>().size(), 1);
    QVERIFY(steps->windowTitle().startsWith(QStringLiteral("计算过程 — 销售部：50 台主机")));
}

void TestPlannerWindow::tabOrder()
{
    openPlanner();
    paste(QStringLiteral("a\t1\n"));
    planner("BaseText")->setFocus();
    QStringList order { QApplication::focusWidget()->objectName() };
    // 17 Tabs visit every control once and return to the base box, so the cycle is exactly the 17
    // names listed.
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order,
        (QStringList { "BaseText", "PointToPointCheck", "NeedsTable", "AddButton", "RemoveButton", "UpButton",
            "DownButton", "PasteButton", "PlanButton", "ResultTable", "UnusedText", "OpenButton", "SaveButton",
            "CopyButton", "ReportButton", "ExportButton", "CloseButton", "BaseText" }));
}

// What a screen reader is told: the window by its title, every control by a name of its own.
void TestPlannerWindow::controlsHaveNamesOfTheirOwn()
{
    openPlanner();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_planner);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("可变长子网规划"));
    // On a screen smaller than the window the controls stand on the page of a scroll area.
    const auto *scroll = m_planner->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    // When the window has a scroll area as a direct child, the controls are children of its page;
    // otherwise they are children of the window.
    const QWidget *form = scroll ? scroll->widget() : m_planner;
    QSet<QString> names;
    for (QWidget *control : m_planner->findChildren<QWidget *>()) {
        // Labels are skipped, so every other control must have a non-empty name that no other
        // control shares.
        if (control->parentWidget() != form || qobject_cast<QLabel *>(control))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    // 17 controls, the same ones the tab order visits.
    QCOMPARE(names.size(), 17);
}

void TestPlannerWindow::mainWindowOpensOnePlanner_data()
{
    QTest::addColumn<QStringList>("octets"); // with the count; empty: no calculation
    QTest::addColumn<QString>("base");
    // The base is the classful network of the calculated address: 192 gives class C, 10 class A,
    // and 172.016 class B with its leading zero dropped. With nothing calculated the box stays
    // empty.
    QTest::newRow("class C") << QStringList { "192", "168", "1", "4" } << "192.168.1.0 255.255.255.0";
    QTest::newRow("class A, its class network") << QStringList { "10", "1", "2", "4" } << "10.0.0.0 255.0.0.0";
    QTest::newRow("class B with leading zeros") << QStringList { "172", "016", "5", "4" } << "172.16.0.0 255.255.0.0";
    QTest::newRow("nothing calculated") << QStringList() << "";
}

void TestPlannerWindow::mainWindowOpensOnePlanner()
{
    QFETCH(QStringList, octets);
    QFETCH(QString, base);
    if (!octets.isEmpty())
        calculate(octets[0], octets[1], octets[2], octets[3]);
    control("Text1")->setFocus();
    // Ctrl+P in the main window's first field opens the planner, found among the open windows
    // rather than through m_planner.
    QTest::keyClick(control("Text1"), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(openWindows<PlannerWindow>().size(), 1);
    PlannerWindow *planner = openWindows<PlannerWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(planner));
    QCOMPARE(findControl<QLineEdit>(planner, QStringLiteral("BaseText"))->text(), base);
    QCOMPARE(planner->windowTitle(), QStringLiteral("可变长子网规划"));

    // Asked again from the main window, the same one comes to the front, as it was.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // Ctrl+P again, this time from the list, brings back the same window instead of opening a
    // second one.
    QTest::keyClick(list(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(planner));
    QCOMPARE(openWindows<PlannerWindow>(), QList<PlannerWindow *> { planner });
}

// Shift+F10 on the list and the menu's last item, chosen with the keyboard.
void TestPlannerWindow::listMenuOpensThePlanner()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QString shortcut;
    QVERIFY(withShiftF10Menu(
        list(),
        [&](QMenu *menu) {
            QAction *last = menu->actions().last();
            shortcut = last->text() + u' ' + last->shortcut().toString(QKeySequence::PortableText);
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        },
        500));
    // The item shows the same Ctrl+P shortcut that the main window uses.
    QCOMPARE(shortcut, QStringLiteral("按主机数规划… Ctrl+P"));
    QTRY_COMPARE(openWindows<PlannerWindow>().size(), 1);
}

void TestPlannerWindow::mainWindowAsksAboutAnUnsavedPlan()
{
    m_form->openPlanner();
    PlannerWindow *planner = openWindows<PlannerWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(planner));
    findControl<QLineEdit>(planner, QStringLiteral("BaseText"))->setFocus();
    // Typing into the base box marks the planner as changed.
    QTest::keyClicks(findControl<QLineEdit>(planner, QStringLiteral("BaseText")), QStringLiteral("10.0.0.0/8"));

    m_desktop.answerNextQuestion(false);
    // No to the main window's close question keeps both windows open.
    QVERIFY(!m_form->close());
    QVERIFY(m_form->isVisible());
    QCOMPARE(openWindows<PlannerWindow>().size(), 1);

    m_desktop.answerNextQuestion(true);
    QVERIFY(m_form->close());
    // One question per close attempt, two in all; Yes closes the planner along with the main
    // window.
    QCOMPARE(m_desktop.texts().size(), 2);
    QTRY_COMPARE(openWindows<PlannerWindow>().size(), 0);
}

// What qingshu PLAN-FILE does once the main window is up.
void TestPlannerWindow::mainWindowOpensAPlanFile()
{
    const QString path = m_directory->filePath(QStringLiteral("p.qsplan"));
    QVERIFY(writeFile(path,
        "{\"format\":\"qingshu-plan\",\"version\":1,\"base\":\"10.0.0.0/8\",\"rows\":[{\"name\":\"a\",\"hosts\":5}]}"));
    // openPlanFile opens a planner and plans the file's needs at once, with no message.
    m_form->openPlanFile(path);
    QCOMPARE(openWindows<PlannerWindow>().size(), 1);
    PlannerWindow *planner = openWindows<PlannerWindow>().first();
    QCOMPARE(planner->windowTitle(), QStringLiteral("p.qsplan - 可变长子网规划"));
    QVERIFY(planner->plannedResult());
    // 5 hosts plus network and broadcast need 7 addresses, which round up to a /29 of 8 at the
    // start of the base.
    QCOMPARE(planner->plannedResult()->allocations.front().network.text(), std::string("10.0.0.0/29"));
    QCOMPARE(m_desktop.texts(), QStringList());
}

QTEST_MAIN(TestPlannerWindow)
#include "tst_plannerwindow.moc"
