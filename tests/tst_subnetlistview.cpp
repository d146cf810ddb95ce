// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The four subnets of 192.168.1 as the list shows them: 57 characters, with a CR LF after every
// line including the last.
const QString FourSubnets = QStringLiteral("192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n");

} // namespace

Q_DECLARE_METATYPE(TextPosition)

// The subnet list of the main window as a read-only text box: caret, focus mark, selection
// of characters by keys and mouse, double-click, copying and sideways scrolling.
class TestSubnetListView : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void caretAfterListingOnTheEmptyLastLine();
    void caretBlinksOnlyWithTheFocus();
    void focusMark();
    void keysSelectCharacters_data();
    void keysSelectCharacters();
    void upAndDownKeepTheColumn();
    void mouseDragSelectsCharacters();
    void doubleClickSelectsAnAddress();
    void copyOfTheLargestList();
    void longLinesScrollSideways();

private:
    // Lists the subnets from boxes set as pasted text is, Yes to the question above 500 subnets.
    void calculate(const QString &first, const QString &second, const QString &third, const QString &count);
    // The viewport point of the caret place before column of line.
    QPoint place(int line, int column) const;
};

void TestSubnetListView::init()
{
    openWindow(WithUntouchedClipboard);
}

void TestSubnetListView::cleanup()
{
    closeWindow();
}

void TestSubnetListView::calculate(
    const QString &first, const QString &second, const QString &third, const QString &count)
{
    // Wraps the fixture's call so the tests give only the four box texts.
    MainWindowFixture::calculate(first, second, third, count, Entry::Pasted, LargeList::Confirmed);
}

QPoint TestSubnetListView::place(int line, int column) const
{
    const QFontMetrics metrics = list()->fontMetrics();
    const QString text = QString::fromStdString(list()->list().line(line));
    // x allows a 3-pixel margin before the text and subtracts the sideways scroll, so the point
    // stays on the intended character once the view has scrolled. y is the middle of the line's
    // row, counted from the first visible line.
    const int x = 3 + metrics.horizontalAdvance(text.left(column)) - list()->horizontalScrollBar()->value();
    const int y = (line - list()->firstVisibleLine()) * metrics.lineSpacing() + metrics.lineSpacing() / 2;
    return { x, y };
}

void TestSubnetListView::caretAfterListingOnTheEmptyLastLine()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("64"));
    QCOMPARE(list()->caretPosition(), (TextPosition { 64, 0 }));
    QVERIFY(!list()->hasSelection());
    // The empty line with the caret is the bottom line of the view, the last address just above.
    QCOMPARE(list()->firstVisibleLine() + list()->visibleLineCount(), 65);
}

void TestSubnetListView::caretBlinksOnlyWithTheFocus()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QVERIFY(!list()->isCaretShown());
    list()->setFocus(Qt::TabFocusReason);
    // Taking the focus shows the caret at once. The two QTRY waits then see it turn off and on
    // again, which is the blink.
    QVERIFY(list()->isCaretShown());
    QTRY_VERIFY(!list()->isCaretShown());
    QTRY_VERIFY(list()->isCaretShown());
    // A key shows the caret at once, whatever the blink phase.
    QTRY_VERIFY(!list()->isCaretShown());
    QTest::keyClick(list(), Qt::Key_Up);
    QVERIFY(list()->isCaretShown());

    control("Text1")->setFocus();
    // Losing the focus hides the caret right away, without waiting for the blink.
    QVERIFY(!list()->isCaretShown());
}

void TestSubnetListView::focusMark()
{
    const auto corner = [this] { return list()->grab().toImage().pixelColor(0, 0); };
    // The frame turns the text's colour, two pixels wide, while the list has the focus.
    const QColor mark = list()->palette().color(QPalette::WindowText);
    control("Text1")->setFocus();
    // Without the focus the corner pixel differs from the text colour, so the later match shows
    // the mark is drawn by the focus.
    QVERIFY(corner() != mark);
    list()->setFocus(Qt::TabFocusReason);
    QCOMPARE(corner(), mark);
}

void TestSubnetListView::keysSelectCharacters_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("selected");

    // Turns (key, modifiers) pairs into one event list that keys.simulate replays on the list in
    // order.
    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
        QTestEventList list;
        for (const auto &[key, modifiers] : presses)
            list.addKeyClick(key, modifiers);
        return list;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;

    QTest::newRow("Ctrl+A selects the whole text") << keys({ { Qt::Key_A, control } }) << FourSubnets;
    QTest::newRow("Shift+Up from the empty last line selects the last line and its line end")
        << keys({ { Qt::Key_Up, shift } }) << QStringLiteral("192.168.1.192\r\n");
    QTest::newRow("Shift+Left from the empty last line selects the last line end")
        << keys({ { Qt::Key_Left, shift } }) << QStringLiteral("\r\n");
    QTest::newRow("Shift+End selects the first line without its line end")
        << keys({ { Qt::Key_Home, control }, { Qt::Key_End, shift } }) << QStringLiteral("192.168.1.0");
    QTest::newRow("Shift+Right selects characters") << keys(
        { { Qt::Key_Home, control }, { Qt::Key_Right, shift }, { Qt::Key_Right, shift }, { Qt::Key_Right, shift } })
                                                    << QStringLiteral("192");
    QTest::newRow("Shift+Right at a line's end selects the line end")
        << keys({ { Qt::Key_Home, control }, { Qt::Key_End, none }, { Qt::Key_Right, shift } })
        << QStringLiteral("\r\n");
    QTest::newRow("Shift+Down from the middle of a line to the same column below") << keys(
        { { Qt::Key_Home, control }, { Qt::Key_Right, none }, { Qt::Key_Right, none }, { Qt::Key_Right, none },
            { Qt::Key_Right, none }, { Qt::Key_Down, shift } }) << QStringLiteral("168.1.0\r\n192.");
    QTest::newRow("Shift+Home from the middle of a line") << keys({ { Qt::Key_Home, control }, { Qt::Key_Down, none },
        { Qt::Key_End, none }, { Qt::Key_Left, none }, { Qt::Key_Left, none }, { Qt::Key_Home, shift } })
                                                          << QStringLiteral("192.168.1.");
    // Each Ctrl+Shift+Right passes one group of digits and the dot after it, so two presses stop
    // at offset 8.
    QTest::newRow("Ctrl+Shift+Right selects groups of digits")
        << keys({ { Qt::Key_Home, control }, { Qt::Key_Right, control | shift }, { Qt::Key_Right, control | shift } })
        << QStringLiteral("192.168.");
    // From offset 0, Shift+PgDn reaches the end of this short text, so all 57 characters are
    // selected.
    QTest::newRow("Shift+PgDn from the start selects to the end")
        << keys({ { Qt::Key_Home, control }, { Qt::Key_PageDown, shift } }) << FourSubnets;
    QTest::newRow("Shift+PgUp from the end selects to the start") << keys({ { Qt::Key_PageUp, shift } }) << FourSubnets;
    QTest::newRow("Ctrl+Shift+Home from the end selects the whole text")
        << keys({ { Qt::Key_Home, control | shift } }) << FourSubnets;
    QTest::newRow("Left without Shift ends a selection")
        << keys({ { Qt::Key_Up, shift }, { Qt::Key_Left, none } }) << QString();
    QTest::newRow("Down without Shift ends a selection")
        << keys({ { Qt::Key_A, control }, { Qt::Key_Down, none } }) << QString();
}

void TestSubnetListView::keysSelectCharacters()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, selected);

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->setFocus();
    keys.simulate(list());
    QCOMPARE(list()->selectedText(), selected);
    // Ctrl+C copies the selection. With nothing selected, the clipboard keeps the "untouched" text
    // it opened with. Either way no message may be raised.
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected.isEmpty() ? QStringLiteral("untouched") : selected);
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestSubnetListView::upAndDownKeepTheColumn()
{
    // 192.168.1.0 is one character shorter than the lines after it.
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_End);
    QCOMPARE(list()->caretPosition(), (TextPosition { 1, 12 }));
    QTest::keyClick(list(), Qt::Key_Up);
    QCOMPARE(list()->caretPosition(), (TextPosition { 0, 11 }));
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(list()->caretPosition(), (TextPosition { 1, 12 }));
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(list()->caretPosition(), (TextPosition { 4, 0 }));
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(list()->caretPosition(), (TextPosition { 4, 0 }));
}

void TestSubnetListView::mouseDragSelectsCharacters()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QWidget *lines = list()->viewport();

    QTest::mousePress(lines, Qt::LeftButton, Qt::NoModifier, place(0, 4));
    QVERIFY(list()->hasFocus());
    QTest::mouseMove(lines, place(1, 7));
    QTest::mouseRelease(lines, Qt::LeftButton, Qt::NoModifier, place(1, 7));
    QCOMPARE(list()->selectedText(), QStringLiteral("168.1.0\r\n192.168"));
    QCOMPARE(list()->caretPosition(), (TextPosition { 1, 7 }));

    QTest::mouseClick(lines, Qt::LeftButton, Qt::ShiftModifier, place(2, 3));
    QCOMPARE(list()->selectedText(), QStringLiteral("168.1.0\r\n192.168.1.64\r\n192"));

    // A click past a line's end puts the caret at that end; one below the text on the empty line.
    QTest::mouseClick(lines, Qt::LeftButton, Qt::NoModifier, place(2, 13) + QPoint(40, 0));
    QCOMPARE(list()->caretPosition(), (TextPosition { 2, 13 }));
    QVERIFY(!list()->hasSelection());
    QTest::mouseClick(lines, Qt::LeftButton, Qt::NoModifier, place(2, 0) + QPoint(0, 8 * lines->height() / 10));
    QCOMPARE(list()->caretPosition(), (TextPosition { 4, 0 }));
}

void TestSubnetListView::doubleClickSelectsAnAddress()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QWidget *lines = list()->viewport();
    QTest::mouseDClick(lines, Qt::LeftButton, Qt::NoModifier, place(2, 5));
    QCOMPARE(list()->selectedText(), QStringLiteral("192.168.1.128"));
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("192.168.1.128"));

    // Three quarters down the viewport is below the four lines. That lands on the empty line,
    // which has no address, so nothing is selected.
    QTest::mouseDClick(lines, Qt::LeftButton, Qt::NoModifier, place(3, 0) + QPoint(0, 3 * lines->height() / 4));
    QVERIFY(!list()->hasSelection());
}

void TestSubnetListView::copyOfTheLargestList()
{
    // Builds the 4194304-line class A list, 61669376 characters, and copies all of it with Ctrl+A
    // and Ctrl+C.
    calculate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4194304"));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, list()->selectedText());
    QVERIFY(copied.startsWith(QStringLiteral("10.0.0.0\r\n10.0.0.4\r\n")));
    QVERIFY(copied.endsWith(QStringLiteral("\r\n10.255.255.248\r\n10.255.255.252\r\n")));

    // What is copied stays as it was when the list changes afterwards.
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // Only sizes are compared: the text just listed is far shorter than what was copied.
    QCOMPARE(QGuiApplication::clipboard()->text().size(), copied.size());
}

void TestSubnetListView::longLinesScrollSideways()
{
    calculate(QStringLiteral("00000000000192"), QStringLiteral("00000000000168"), QStringLiteral("00000000000001"),
        QStringLiteral("4"));
    QCOMPARE(QString::fromStdString(list()->list().line(3)),
        QStringLiteral("00000000000192.00000000000168.00000000000001.192"));
    QScrollBar *sideways = list()->horizontalScrollBar();
    QTRY_VERIFY(sideways->isVisible());
    QCOMPARE(sideways->value(), 0);

    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_End);
    QVERIFY(sideways->value() > 0);
    const QPoint caret = place(3, 48);
    QVERIFY(caret.x() > 0 && caret.x() < list()->viewport()->width());

    // Home goes back to column 0 and scrolls fully left.
    QTest::keyClick(list(), Qt::Key_Home);
    QCOMPARE(sideways->value(), 0);
}

QTEST_MAIN(TestSubnetListView)
#include "tst_subnetlistview.moc"
