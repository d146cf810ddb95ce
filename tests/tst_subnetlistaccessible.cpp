// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QAccessible>
#include <QTest>

// What a screen reader sees of the main window's subnet list: a read-only multi-line text
// box with the list's text, its caret and its selection.
class TestSubnetListAccessible : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readOnlyMultiLineTextBox();
    void textOfTheList_data();
    void textOfTheList();
    void boundariesAtOffsets_data();
    void boundariesAtOffsets();
    void caretAndSelectionFollowKeys();
    void caretPlacedByTheReader();

private:
    QAccessibleTextInterface *listText() const;
};

// As the program does at start.
void TestSubnetListAccessible::initTestCase()
{
    // Runs once, before any test queries an interface, so every query below meets the installed
    // subnet-list accessibility.
    installSubnetListAccessibility();
}

void TestSubnetListAccessible::init()
{
    // Each test gets a new window whose list starts empty, so caret and selection start over and
    // readOnlyMultiLineTextBox can expect zero characters.
    openWindow(WindowOnly);
}

void TestSubnetListAccessible::cleanup()
{
    closeWindow();
}

// Returns null when the list has no accessible interface or that interface has no text part, so
// every caller checks the result before using it.
QAccessibleTextInterface *TestSubnetListAccessible::listText() const
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list());
    return accessible ? accessible->textInterface() : nullptr;
}

void TestSubnetListAccessible::readOnlyMultiLineTextBox()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("子网列表"));
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().multiLine);
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->textInterface());
    // Before any calculation the list is empty: the count is zero, and asking for offsets 0 to 10
    // of it gives an empty string, not an error.
    QCOMPARE(accessible->textInterface()->characterCount(), 0);
    QCOMPARE(accessible->textInterface()->text(0, 10), QString());

    // The focused state is read only once the widget really holds the focus, which QTRY_VERIFY
    // waits for.
    list()->setFocus();
    QTRY_VERIFY(list()->hasFocus());
    QVERIFY(accessible->state().focused);
}

void TestSubnetListAccessible::textOfTheList_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");

    // The class C rows list 192.168.1 split four ways. Its lines are 13, 14, 15 and 15 characters
    // long including CR LF, so they start at 0, 13, 27 and 42, and the text ends at 57.
    const QString c = QStringLiteral("192");
    const QString a = QStringLiteral("10");
    QTest::newRow("4: first line") << c << "4" << 57 << 0 << 13 << "192.168.1.0\r\n";
    QTest::newRow("4: the whole text") << c << "4" << 57 << 0 << 57
                                       << "192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n";
    QTest::newRow("4: across a line end") << c << "4" << 57 << 10 << 16 << "0\r\n192";
    // Offset 12 is the LF of the first line, so a range may start or end inside a CR LF pair and
    // returns only the half it covers.
    QTest::newRow("4: starting between CR and LF") << c << "4" << 57 << 12 << 15 << "\n19";
    QTest::newRow("4: ending between CR and LF") << c << "4" << 57 << 24 << 26 << "4\r";
    QTest::newRow("4: the last line") << c << "4" << 57 << 42 << 57 << "192.168.1.192\r\n";
    // End 99 is past the 57 characters, so the range stops at 57. Offset 50 is column 8 of the
    // last line, which gives "1.192\r\n".
    QTest::newRow("4: past the end is clamped") << c << "4" << 57 << 50 << 99 << "1.192\r\n";
    QTest::newRow("4: an empty range") << c << "4" << 57 << 20 << 20 << "";
    QTest::newRow("4194304: first lines")
        << a << "4194304" << 61669376 << 0 << 41 << "10.0.0.0\r\n10.0.0.4\r\n10.0.0.8\r\n10.0.0.12\r\n";
    QTest::newRow("4194304: across a line end") << a << "4194304" << 61669376 << 17 << 24 << "4\r\n10.0";
    QTest::newRow("4194304: in the middle")
        << a << "4194304" << 61669376 << 29933562 << 29933580 << ".252\r\n10.128.0.0\r\n";
    QTest::newRow("4194304: the last line")
        << a << "4194304" << 61669376 << 61669355 << 61669376 << "248\r\n10.255.255.252\r\n";
    // 4,194,304 lines of more than 512 characters, which the octet boxes no longer take but
    // the view still shows: offsets stop at the largest int.
    const QString longFirst = QString(500, u'0') + QStringLiteral("10");
    QTest::newRow("longer than the offsets reach")
        << longFirst << "4194304" << 2147483647 << 500 << 516 << "10.0.0.0\r\n000000";
}

void TestSubnetListAccessible::textOfTheList()
{
    QFETCH(QString, first);
    QFETCH(QString, count);
    QFETCH(int, characters);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    // A first octet longer than 16 characters, here only the 502-character one, skips the input
    // boxes and gives the view a SubnetList directly. That leaves the count column unused; class A
    // with 22 subnet bits makes 4194304 lines.
    if (first.size() > 16)
        list()->setList(arith::SubnetList({ first.toStdString(), "168", "1" }, arith::AddressClass::A, 22));
    else
        calculate(first, QStringLiteral("168"), QStringLiteral("1"), count, Entry::Pasted, LargeList::Confirmed);
    QAccessibleTextInterface *accessibleText = listText();
    QVERIFY(accessibleText);
    QCOMPARE(accessibleText->characterCount(), characters);
    QCOMPARE(accessibleText->text(start, end), text);
}

void TestSubnetListAccessible::boundariesAtOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // "10.0.0.0\r\n10.0.0.4\r\n10.0.0.8\r\n10.0.0.12\r\n..."
    QTest::newRow("character") << 17 << QAccessible::CharBoundary << "4" << 17 << 18;
    QTest::newRow("line") << 14 << QAccessible::LineBoundary << "10.0.0.4\r\n" << 10 << 20;
    QTest::newRow("first line") << 0 << QAccessible::LineBoundary << "10.0.0.0\r\n" << 0 << 10;
    QTest::newRow("word: an address is one word") << 38 << QAccessible::WordBoundary << "10.0.0.12" << 30 << 39;
    QTest::newRow("word: the line end") << 39 << QAccessible::WordBoundary << "\r\n" << 39 << 41;
}

void TestSubnetListAccessible::boundariesAtOffsets()
{
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    calculate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4194304"), Entry::Pasted,
        LargeList::Confirmed);
    int foundStart = -1;
    int foundEnd = -1;
    QCOMPARE(listText()->textAtOffset(offset, boundary, &foundStart, &foundEnd), text);
    QCOMPARE(foundStart, start);
    QCOMPARE(foundEnd, end);
}

void TestSubnetListAccessible::caretAndSelectionFollowKeys()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QAccessibleTextInterface *accessibleText = listText();
    QVERIFY(accessibleText);
    list()->setFocus();
    QTRY_VERIFY(list()->hasFocus());
    // The caret stands on the empty line after the list.
    QCOMPARE(accessibleText->cursorPosition(), 57);
    QCOMPARE(accessibleText->selectionCount(), 0);

    QTest::keyClick(list(), Qt::Key_Up);
    QCOMPARE(accessibleText->cursorPosition(), 42);
    QTest::keyClick(list(), Qt::Key_End);
    QCOMPARE(accessibleText->cursorPosition(), 55);
    QTest::keyClick(list(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(list(), Qt::Key_Left, Qt::ShiftModifier);
    // After two Shift+Left presses the caret is at 53 and the anchor at 55. The single selection
    // spans 53 to 55, low end first, even though the caret is at that low end.
    QCOMPARE(accessibleText->cursorPosition(), 53);
    QCOMPARE(accessibleText->selectionCount(), 1);
    int start = -1;
    int end = -1;
    accessibleText->selection(0, &start, &end);
    QCOMPARE(start, 53);
    QCOMPARE(end, 55);
    QCOMPARE(accessibleText->text(start, end), QStringLiteral("92"));
    // Ctrl+Home without Shift goes to offset 0 and drops the selection.
    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(accessibleText->cursorPosition(), 0);
    QCOMPARE(accessibleText->selectionCount(), 0);
}

void TestSubnetListAccessible::caretPlacedByTheReader()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QAccessibleTextInterface *accessibleText = listText();
    QVERIFY(accessibleText);
    accessibleText->setCursorPosition(16);
    QCOMPARE(list()->caretPosition(), (TextPosition { 1, 3 }));
    accessibleText->setSelection(0, 13, 25);
    QCOMPARE(list()->selectedText(), QStringLiteral("192.168.1.64"));
    accessibleText->removeSelection(0);
    QVERIFY(!list()->hasSelection());
}

QTEST_MAIN(TestSubnetListAccessible)
#include "tst_subnetlistaccessible.moc"
