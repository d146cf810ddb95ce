// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// The report's file name, which saving writes into the current directory; the save tests build its
// absolute path from it and read it back through readFile.
const QString ReportName = QStringLiteral("子网划分结果.txt");

// Returns the whole file, or an empty array when it cannot be opened, so a missing report fails
// the comparison instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The subnet list of the main window: listing after 计算, the view's keys and mouse,
// 复制结果 and 保存结果. Every test runs in a temporary directory made the current one.
class TestForm1Listing : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every data row of every test, so each row gets a
    // window of its own in a fresh directory.
    void init();
    void cleanup();

    void listedSubnets_data();
    void listedSubnets();
    void questionAboveFiveHundred_data();
    void questionAboveFiveHundred();
    void listKeepsOctetsOfItsCalculation();
    void pastedOctetIsBounded_data();
    void pastedOctetIsBounded();
    void lastLineInViewAfterListing();
    void keysSelectLines_data();
    void keysSelectLines();
    void pageKeysMoveByAPage();
    void mouseSelectsLines();
    void wheelScrolls();

    void saveWithoutResultsSaysSo();
    void saveWritesReportAndOffersIt_data();
    void saveWritesReportAndOffersIt();
    void viewerThatCannotStartIsReported();
    void failedSaveKeepsPreviousReport();

private:
    // Clicks Command4 and returns the clipboard text it leaves; every listed line ends with CR LF,
    // so the text ends with one too.
    QString copiedByButton();
};

void TestForm1Listing::init()
{
    // saveWithoutResultsSaysSo and failedSaveKeepsPreviousReport depend on the directory starting
    // empty, which a new temporary directory per row gives.
    openWindow(InTemporaryDirectory | WithUntouchedClipboard);
}

void TestForm1Listing::cleanup()
{
    // Closing here pairs with openWindow in init, so no window, list or queued answer carries over
    // into the next row.
    closeWindow();
}

QString TestForm1Listing::copiedByButton()
{
    click("Command4");
    return QGuiApplication::clipboard()->text();
}

// The count asked is rounded up to a power of two and the free octet is stepped by 256 divided by
// that number: 4 subnets step by 64, and 5 become 8 subnets stepping by 32.
void TestForm1Listing::listedSubnets_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("copied");

    // 256 / 4 = 64, so the fourth octet runs 0, 64, 128, 192.
    QTest::newRow("class C, 4 subnets") << QStringLiteral("192") << QStringLiteral("168") << QStringLiteral("1")
                                        << QStringLiteral("4")
                                        << QStringLiteral(
                                               "192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n");
    // 5 is rounded up to 8 subnets, so the step is 256 / 8 = 32 and eight lines are copied.
    QTest::newRow("class C, 5 subnets asked, 8 listed")
        << QStringLiteral("192") << QStringLiteral("168") << QStringLiteral("1") << QStringLiteral("5")
        << QStringLiteral("192.168.1.0\r\n192.168.1.32\r\n192.168.1.64\r\n192.168.1.96\r\n"
                          "192.168.1.128\r\n192.168.1.160\r\n192.168.1.192\r\n192.168.1.224\r\n");
    // The first octet keeps its text "010" as typed, while the typed 5 and 7 give way to the
    // subnet bits, which for 4 subnets step the second octet by 64.
    QTest::newRow("class A keeps leading zeros and drops the typed octets")
        << QStringLiteral("010") << QStringLiteral("5") << QStringLiteral("7") << QStringLiteral("4")
        << QStringLiteral("010.0.0.0\r\n010.64.0.0\r\n010.128.0.0\r\n010.192.0.0\r\n");
    // One subnet lists only the network itself, still followed by CR LF.
    QTest::newRow("class B, 1 subnet") << QStringLiteral("172") << QStringLiteral("16") << QStringLiteral("0")
                                       << QStringLiteral("1") << QStringLiteral("172.16.0.0\r\n");
}

void TestForm1Listing::listedSubnets()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(QString, count);
    QFETCH(QString, copied);

    calculate(first, second, third, count);
    // No dialog may appear while the list is built for counts of 500 or less; the only message
    // allowed is the copy button's, checked next.
    QVERIFY(m_desktop.messages.isEmpty());
    QCOMPARE(copiedByButton(), copied);
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("已复制到剪贴板！") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("成功"));
}

// The question appears only above 500; 500 and 501 are both rounded up to 512 subnets, and a No
// answer leaves the list empty while the other results stay.
void TestForm1Listing::questionAboveFiveHundred_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("lines");

    QTest::newRow("500 lists 512 subnets without asking") << QStringLiteral("500") << false << false << 512;
    QTest::newRow("501 answered Yes lists 512 subnets") << QStringLiteral("501") << true << true << 512;
    QTest::newRow("501 answered No lists nothing") << QStringLiteral("501") << true << false << 0;
}

void TestForm1Listing::questionAboveFiveHundred()
{
    QFETCH(QString, count);
    QFETCH(bool, asks);
    QFETCH(bool, answer);
    QFETCH(int, lines);

    // The answer is queued before calculate because the question comes up during the calculation
    // itself.
    if (asks)
        m_desktop.answerNextQuestion(answer);
    calculate(QStringLiteral("172"), QStringLiteral("16"), QStringLiteral("0"), count);

    if (asks) {
        QCOMPARE(m_desktop.texts(),
            QStringList { QStringLiteral("子网掩码等信息已经算出，列出所有子网需要较长时间，是否继续？") });
        QCOMPARE(m_desktop.last().title, QStringLiteral("Tamrell"));
        QCOMPARE(m_desktop.last().icon, MessageIcon::None);
        QCOMPARE(m_desktop.last().buttons, MessageButtons::YesNo);
    } else {
        QVERIFY(m_desktop.messages.isEmpty());
    }
    // The results stay whatever the answer.
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.255.128"));
    QCOMPARE(control("Text9")->text(), QStringLiteral("512"));
    QCOMPARE(list()->list().count(), lines);
    // selectAll followed by counting CR LF confirms that the view's text holds one CR LF per
    // listed line, none extra.
    QCOMPARE(list()->isEmpty(), lines == 0);
    list()->selectAll();
    QCOMPARE(list()->selectedText().count(QStringLiteral("\r\n")), lines);
}

// Editing an octet after calculating must not change what is copied: the list holds the octets of
// the calculation that built it until a new calculation replaces it.
void TestForm1Listing::listKeepsOctetsOfItsCalculation()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("2"));
    // keyClicks types into the box as a user would, so the box's editing handlers run, unlike
    // setText.
    control("Text3")->clear();
    QTest::keyClicks(control("Text3"), QStringLiteral("9"));
    QCOMPARE(copiedByButton(), QStringLiteral("192.168.1.0\r\n192.168.1.128\r\n"));

    calculate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"));
    // Two class A subnets split the second octet at 128.
    QCOMPARE(copiedByButton(), QStringLiteral("10.0.0.0\r\n10.128.0.0\r\n"));
}

// The box keeps at most 16 characters, counting leading zeros, and shows a message only when it
// had to cut the text.
void TestForm1Listing::pastedOctetIsBounded_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("messages");

    const QStringList cut { QStringLiteral("输入的内容过长，只保留了前16个字符！") };
    QTest::newRow("16 characters with their leading zeros")
        << QStringLiteral("0000000000000010") << QStringLiteral("0000000000000010") << QStringList {};
    QTest::newRow("17 characters are cut")
        << QStringLiteral("00000000000000010") << QStringLiteral("0000000000000001") << cut;
    // 32767 characters is QLineEdit's default maximum length, the longest paste the box can
    // receive.
    QTest::newRow("32767 zeros are cut") << QString(32767, u'0') << QString(16, u'0') << cut;
}

// An octet's text goes into every line; the box keeps at most 16 characters, so the largest
// list's text stays within 4,194,304 lines of 30 characters.
void TestForm1Listing::pastedOctetIsBounded()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(QStringList, messages);

    QApplication::clipboard()->setText(pasted);
    control("Text1")->setFocus();
    // Shift+Insert pastes from the clipboard into the focused box.
    QTest::keyClick(control("Text1"), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(control("Text1")->text(), kept);
    QCOMPARE(m_desktop.texts(), messages);
    if (!messages.isEmpty())
        QCOMPARE(m_desktop.last().title, QStringLiteral("提示"));

    // setText is cut to 16 characters too; the 40 zeros come first, so all 16 kept characters are
    // zeros.
    control("Text1")->setText(QString(40, u'0') + QStringLiteral("10"));
    QCOMPARE(control("Text1")->text().size(), 16);
    control("Text2")->setText(QStringLiteral("0"));
    control("Text3")->setText(QStringLiteral("0"));
    // 4194304 is above 500, so the question comes up and the Yes queued next lets the full list be
    // built.
    control("Text5")->setText(QStringLiteral("4194304"));
    m_desktop.answerNextQuestion(true);
    click("Command1");
    QCOMPARE(QString::fromStdString(list()->list().line(0)), QString(16, u'0') + QStringLiteral(".0.0.0"));
    // Each line is at most 16 + 12 characters (".255.255.255") plus CR LF = 30, so 4194304 lines
    // stay within 4194304 × 30 characters.
    QVERIFY(list()->list().textSize(0, list()->list().count()) <= 4194304u * 30);
}

// After the largest listing the view must be scrolled to the end without anything selected.
void TestForm1Listing::lastLineInViewAfterListing()
{
    m_desktop.answerNextQuestion(true);
    calculate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4194304"));
    QCOMPARE(list()->list().count(), 4194304);
    // The caret on the empty line after the last CR LF is in view, the last address above it.
    QCOMPARE(list()->firstVisibleLine() + list()->visibleLineCount(), 4194305);
    QCOMPARE(list()->caretPosition(), (TextPosition { 4194304, 0 }));
    QCOMPARE(list()->selectedText(), QString());
}

void TestForm1Listing::keysSelectLines_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("copied");

    QTestEventList all;
    all.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    QString every;
    for (int last = 0; last < 256; last += 4)
        every += QStringLiteral("192.168.1.%1\r\n").arg(last);
    QTest::newRow("Ctrl+A selects every line") << all << every;

    QTestEventList up;
    up.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);
    QTest::newRow("Shift+Up after a listing selects the last line") << up << QStringLiteral("192.168.1.252\r\n");

    QTestEventList upAndMore;
    upAndMore.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);
    upAndMore.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);
    QTest::newRow("Shift+Up after a listing selects from the end upwards")
        << upAndMore << QStringLiteral("192.168.1.248\r\n192.168.1.252\r\n");

    QTestEventList first;
    first.addKeyClick(Qt::Key_Home, Qt::ControlModifier);
    first.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    QTest::newRow("Ctrl+Home, Shift+Down selects the first line") << first << QStringLiteral("192.168.1.0\r\n");

    QTestEventList extended = first;
    extended.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    extended.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    QTest::newRow("Shift+Down extends the selection")
        << extended << QStringLiteral("192.168.1.0\r\n192.168.1.4\r\n192.168.1.8\r\n");

    QTestEventList moved = extended;
    moved.addKeyClick(Qt::Key_Down);
    moved.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    QTest::newRow("Down without Shift ends the selection") << moved << QStringLiteral("192.168.1.16");

    QTestEventList last;
    last.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    last.addKeyClick(Qt::Key_Up);
    last.addKeyClick(Qt::Key_Up);
    last.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    QTest::newRow("Ctrl+End then Up twice goes to the line before the last") << last << QStringLiteral("192.168.1.248");

    QTestEventList back;
    back.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    back.addKeyClick(Qt::Key_Up);
    back.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);
    QTest::newRow("Shift+Up selects upwards") << back << QStringLiteral("192.168.1.248\r\n");

    QTestEventList toStart;
    toStart.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    toStart.addKeyClick(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    // From the empty last line back to the start gives the same text as Ctrl+A.
    QTest::newRow("Ctrl+Shift+Home selects from the last line to the first") << toStart << every;
}

void TestForm1Listing::keysSelectLines()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, copied);

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("64"));
    list()->setFocus();
    keys.simulate(list());
    // Ctrl+C in the view copies the selection without the message the copy button shows, which the
    // empty message list below confirms.
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestForm1Listing::pageKeysMoveByAPage()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("64"));
    const int page = list()->visibleLineCount();
    // A page of more than one line and two pages inside 64 lines keep both moves clear of either
    // end of the list.
    QVERIFY(page > 1 && 2 * page < 64);

    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_PageDown);
    QCOMPARE(list()->caretPosition(), (TextPosition { page, 0 }));
    QCOMPARE(list()->firstVisibleLine(), 1);

    QTest::keyClick(list(), Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(list()->selectedText().count(QStringLiteral("\r\n")), page);
    QCOMPARE(list()->firstVisibleLine(), 0);
}

void TestForm1Listing::mouseSelectsLines()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QWidget *lines = list()->viewport();
    const int height = list()->fontMetrics().lineSpacing();
    // Maps a line index to the vertical middle of that line in viewport coordinates, at the left
    // edge.
    const auto row = [height](int index) { return QPoint(0, index * height + height / 2); };

    // The caret stands after the list, so Shift+click selects from the clicked line to the end.
    QTest::mouseClick(lines, Qt::LeftButton, Qt::ShiftModifier, row(2));
    // A click on the lines also gives the view the keyboard focus, which the Ctrl+C below needs.
    QVERIFY(list()->hasFocus());
    QCOMPARE(list()->selectedText(), QStringLiteral("192.168.1.128\r\n192.168.1.192\r\n"));

    QTest::mouseClick(lines, Qt::LeftButton, Qt::NoModifier, row(1));
    QTest::mouseClick(lines, Qt::LeftButton, Qt::ShiftModifier, row(3));
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("192.168.1.64\r\n192.168.1.128\r\n"));

    QTest::mousePress(lines, Qt::LeftButton, Qt::NoModifier, row(0));
    QTest::mouseMove(lines, row(2));
    QTest::mouseRelease(lines, Qt::LeftButton, Qt::NoModifier, row(2));
    QCOMPARE(list()->selectedText(), QStringLiteral("192.168.1.0\r\n192.168.1.64\r\n"));
}

void TestForm1Listing::wheelScrolls()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("64"));
    // After listing, the view is scrolled to the end, so with 64 lines its first visible line is
    // above zero.
    const int bottom = list()->firstVisibleLine();
    QVERIFY(bottom > 0);

    QWidget *lines = list()->viewport();
    const QPoint at(20, 20);
    // An angle delta of 120 is one wheel step in Qt's units; a positive y turns the wheel away
    // from the user, toward the start of the list.
    QWheelEvent up(
        at, lines->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lines, &up);
    QVERIFY(list()->firstVisibleLine() < bottom);
}

void TestForm1Listing::saveWithoutResultsSaysSo()
{
    // Without a calculation, saving shows a notice and writes no file, so the directory stays
    // empty.
    click("Command5");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无内容可保存！") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("提示"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QVERIFY(QDir::current().isEmpty());
}

// One row for each answer to the question that offers to open the saved report.
void TestForm1Listing::saveWritesReportAndOffersIt_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("Yes opens the report") << true;
    QTest::newRow("No leaves it") << false;
}

void TestForm1Listing::saveWritesReportAndOffersIt()
{
    QFETCH(bool, open);
    // The report is in the locale's character set: UTF-8 in a UTF-8 locale, which `cat` shows.
    const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray previousLocale = qgetenv("LC_ALL");
    // The scope guard puts LC_ALL back or unsets it on every exit, including a failed QCOMPARE
    // returning early, so later tests see the environment as it was.
    const auto restore = qScopeGuard([&] { hadLocale ? qputenv("LC_ALL", previousLocale) : qunsetenv("LC_ALL"); });
    qputenv("LC_ALL", "C.UTF-8");

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // The answer is queued before the click because the question comes straight after the save.
    m_desktop.answerNextQuestion(open);
    click("Command5");

    QCOMPARE(
        m_desktop.texts(), QStringList { QStringLiteral("划分结果已保存到当前目录下\\子网划分结果.txt，是否查看？") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("Tamrell"));
    const QString path = QDir::current().absoluteFilePath(ReportName);
    // The fake desktop records the file it was asked to open, and only a Yes asks.
    QCOMPARE(m_desktop.openedFiles, open ? QStringList { path } : QStringList {});

#ifdef Q_OS_WIN
    // The ANSI code page: 936 on a Chinese Windows, as under Wine with LANG=zh_CN.UTF-8.
    const QByteArray heading = QByteArray("\r\n192.168.1.0\xCA\xC7") + "C\xC0\xE0IP\xB5\xD8\xD6\xB7\r\n";
    // The rule is eight of the same two-byte character in that code page.
    const QByteArray rule = QByteArray("\xA1\xAA").repeated(8);
#else
    // Elsewhere the heading and the rule are the same text in UTF-8, from the C.UTF-8 locale set
    // above.
    const QByteArray heading = "\r\n192.168.1.0是C类IP地址\r\n";
    const QByteArray rule = "————————";
#endif
    const QByteArray report = readFile(path);
    // With four subnets listed, the whole report has 24 CR LF line ends.
    QCOMPARE(report.count("\r\n"), 24);
    QVERIFY(report.contains(heading));
    // The report closes with the last subnet, an empty line and the rule line.
    QVERIFY(report.endsWith("\r\n192.168.1.192\r\n\r\n" + rule + "\r\n"));
}

void TestForm1Listing::viewerThatCannotStartIsReported()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // The fake desktop fails the next launch, so the Yes answer leads to the error message.
    m_desktop.launchSucceeds = false;
    m_desktop.answerNextQuestion(true);
    click("Command5");

    // Two messages: the question offering to open the report and then the error.
    QCOMPARE(m_desktop.messages.size(), 2);
    QCOMPARE(m_desktop.last().text, QStringLiteral("无法启动文本编辑器查看子网划分结果.txt！"));
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
}

// A report already in the directory is made read-only, so saving over it must fail and leave it as
// it was.
void TestForm1Listing::failedSaveKeepsPreviousReport()
{
    QFile previous(ReportName);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    // 15 characters of text plus CR LF make 17 bytes.
    QCOMPARE(previous.write("previous report\r\n"), 17);
    previous.close();
    // Only read permissions are set, so no one may write the file.
    QVERIFY(previous.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    click("Command5");

    // No question follows a failed save; FakeDesktop would fail the test on one.
    QCOMPARE(m_desktop.texts(),
        QStringList { QStringLiteral("保存失败！当前目录下的子网划分结果.txt是只读文件，不能替换。") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(readFile(ReportName), QByteArray("previous report\r\n"));
    // The listing includes hidden entries, so any other file the save left behind would show up
    // next to the report.
    QCOMPARE(
        QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { ReportName });
}

// QTEST_MAIN creates the QApplication that the window and the clipboard need.
QTEST_MAIN(TestForm1Listing)
#include "tst_mainwindow_listing.moc"
