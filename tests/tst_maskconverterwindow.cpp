// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/converterfixture.h"
#include "ui/converters/maskconverterwindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

// Drives the mask converter window through Qt Test by typing, pasting, clicking and switching
// windows, then checking box texts, visibility, focus and the messages the fixture's desktop
// records. Boxes 1 to 4 take decimal octets, 5 to 8 binary octets and 9 the prefix length, and
// options 1 to 3 choose which of these rows is enabled. Boxes 10 to 18 are read-only results
// placed exactly under inputs 1 to 9, so hiding an input reveals its result. Each data-driven slot
// is paired with a _data slot that supplies its rows.
class TestForm2 : public QObject, private ConverterFixture<MaskConverterWindow> {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each case
    // starts on a newly opened window with the decimal row chosen.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void opensWithTheDecimalRowChosen();
    void onlyTheInstructionHasAFaceOfItsOwn();
    void typedCharacters_data();
    void typedCharacters();
    void fullBoxesMoveTheFocusOn_data();
    void fullBoxesMoveTheFocusOn();
    void enterOnConvertButtonConverts();
    void laterDigitsMoveOnlyFromDecimalBoxes();
    void keysMoveBetweenDecimalBoxes_data();
    void keysMoveBetweenDecimalBoxes();
    void backspaceInEmptyBoxSelectsFromTheCaret();
    void conversions_data();
    void conversions();
    void longPastedBinaryOctets_data();
    void longPastedBinaryOctets();
    void emptyDecimalRowDoesNothing();
    void emptyPrefixLengthWarns();
    void optionClickShowsEmptyInputsAgain();
    void clearKeepsBoxesHidden();
    void comingBackChoosesTheDecimalRow();
    void comingFromAnotherOfTheProgramsWindowsIsAVisit_data();
    void comingFromAnotherOfTheProgramsWindowsIsAVisit();
    void comingBackToTheDecimalRowKeepsTyping();
    void contextMenuIsNoVisit();
    void contextMenuThenOwnMessageIsNoVisit();
    void ownMessageIsNoVisit();
    void mainWindowOpensOneAndGetsTheFocusBack();

private:
    // Forwards to the fixture's pasteAsIs so that up to 32768 characters reach a box in one step,
    // which key-by-key typing would make impractical.
    void paste(int boxNumber, const QString &text) { pasteAsIs(boxNumber, text); }
    QStringList texts(int first, int last) const;
    QStringList hiddenInputs() const;
};

// Collects texts of boxes first to last inclusive, in order, so texts(1, 9) gives the nine inputs
// and texts(10, 18) the nine results, matching the column layout of conversions_data.
QStringList TestForm2::texts(int first, int last) const
{
    QStringList result;
    for (int number = first; number <= last; ++number)
        result.append(box(number)->text());
    return result;
}

// Lists the object names of hidden inputs in box order; conversions compares this with an ordered
// list, so the hidden column of each row must keep that order.
QStringList TestForm2::hiddenInputs() const
{
    QStringList result;
    for (int number = 1; number <= 9; ++number) {
        if (!box(number)->isVisible())
            result.append(box(number)->objectName());
    }
    return result;
}

void TestForm2::opensWithTheDecimalRowChosen()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("子网掩码转换器"));
    QCOMPARE(m_form->size(), QSize(584, 250));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(m_form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    QVERIFY(option(1)->isChecked());
    QCOMPARE(QApplication::focusWidget(), box(1));
    // Results 10 to 18 are read-only, while inputs 1 to 9 stay editable and are switched by being
    // enabled or disabled instead.
    for (int number = 1; number <= 18; ++number) {
        QVERIFY(box(number)->text().isEmpty());
        QCOMPARE(box(number)->isReadOnly(), number >= 10);
    }
    for (int number = 1; number <= 9; ++number) {
        const bool decimal = number <= 4;
        QCOMPARE(box(number)->isEnabled(), decimal);
        // A disabled input takes the system button colour as its base, so it looks greyed; an
        // enabled one keeps the normal base colour.
        QCOMPARE(
            box(number)->palette().color(QPalette::Base), systemColour(decimal ? QPalette::Base : QPalette::Button));
        // The input covers the result of the same quantity.
        QCOMPARE(box(number)->geometry().topLeft(), box(number + 9)->geometry().topLeft());
        // childAt at the centre returns the input and not its result, proving the input lies on
        // top.
        QCOMPARE(m_form->childAt(box(number)->geometry().center()), box(number));
    }
}

void TestForm2::onlyTheInstructionHasAFaceOfItsOwn()
{
    verifyOnlyTheInstructionHasAFaceOfItsOwn(
        { "Text1", "Text5", "Text9", "Text10", "Text18", "Option1", "Option3", "Command1", "Command2" }, "Label4");
}

void TestForm2::typedCharacters_data()
{
    QTest::addColumn<int>("boxNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Decimal boxes accept digits and also a, b, grave accent and i but drop j, capitals, x, minus
    // and point; binary boxes accept 0, 1, grave accent and a but drop 2 and b; the prefix-length
    // box filters nothing.
    QTest::newRow("decimal box takes digits") << 1 << "25"
                                              << "25";
    QTest::newRow("decimal box discards x, minus and point") << 1 << "x-."
                                                             << "";
    QTest::newRow("decimal box takes a and b") << 1 << "ab"
                                               << "ab";
    QTest::newRow("decimal box takes the grave accent and i") << 2 << "`i"
                                                              << "`i";
    QTest::newRow("decimal box discards j and capitals") << 2 << "jA"
                                                         << "";
    QTest::newRow("binary box takes 0, 1, grave accent and a") << 5 << "01`a"
                                                               << "01`a";
    QTest::newRow("binary box discards 2 and b") << 6 << "2b"
                                                 << "";
    QTest::newRow("prefix-length box takes anything") << 9 << "x"
                                                      << "x";
}

void TestForm2::typedCharacters()
{
    QFETCH(int, boxNumber);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    // Chooses the row that owns the box so that the box is enabled: boxes 1 to 4 use option 1, 5
    // to 8 option 2 and 9 option 3, so box 6 picks option 2.
    choose(boxNumber <= 4 ? 1 : boxNumber <= 8 ? 2 : 3);
    QTest::keyClicks(box(boxNumber), typed);
    QCOMPARE(box(boxNumber)->text(), shown);
}

void TestForm2::fullBoxesMoveTheFocusOn_data()
{
    QTest::addColumn<int>("boxNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focus");

    // A decimal box moves focus on after 3 characters, a binary box after 8 and the prefix box
    // after 2; the last box of a row hands focus to Command1 (转换), never to the next row.
    QTest::newRow("three digits in Text1 go on to Text2") << 1 << "255"
                                                          << "Text2";
    QTest::newRow("two digits in Text1 stay") << 1 << "25"
                                              << "Text1";
    QTest::newRow("three digits in Text3 go on to Text4") << 3 << "128"
                                                          << "Text4";
    QTest::newRow("three digits in Text4 go on to 转换") << 4 << "255"
                                                         << "Command1";
    QTest::newRow("eight digits in Text5 go on to Text6") << 5 << "11111111"
                                                          << "Text6";
    QTest::newRow("seven digits in Text5 stay") << 5 << "1111111"
                                                << "Text5";
    QTest::newRow("eight digits in Text8 go on to 转换") << 8 << "11111100"
                                                         << "Command1";
    QTest::newRow("two characters in Text9 go on to 转换") << 9 << "2x"
                                                           << "Command1";
    QTest::newRow("one character in Text9 stays") << 9 << "2"
                                                  << "Text9";
}

void TestForm2::fullBoxesMoveTheFocusOn()
{
    QFETCH(int, boxNumber);
    QFETCH(QString, typed);
    QFETCH(QString, focus);

    choose(boxNumber <= 4 ? 1 : boxNumber <= 8 ? 2 : 3);
    // Focus is set first because the outcome is judged by which widget holds the focus after
    // typing.
    box(boxNumber)->setFocus();
    QTest::keyClicks(box(boxNumber), typed);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestForm2::enterOnConvertButtonConverts()
{
    QTest::keyClicks(box(1), "255");
    QTest::keyClicks(QApplication::focusWidget(), "255");
    QTest::keyClicks(QApplication::focusWidget(), "255");
    QTest::keyClicks(QApplication::focusWidget(), "252");
    QCOMPARE(QApplication::focusWidget(), button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(box(18)->text(), QStringLiteral("30"));
}

void TestForm2::laterDigitsMoveOnlyFromDecimalBoxes()
{
    // A fourth digit in the full box 1 still moves focus to box 2, while a ninth digit in the full
    // box 5 is kept, making nine ones, and the focus stays put.
    QTest::keyClicks(box(1), "255");
    box(1)->setFocus();
    QTest::keyClick(box(1), Qt::Key_5);
    QCOMPARE(QApplication::focusWidget(), box(2));

    choose(2);
    QTest::keyClicks(box(5), "11111111");
    QCOMPARE(QApplication::focusWidget(), box(6));
    box(5)->setFocus();
    QTest::keyClick(box(5), Qt::Key_1);
    QCOMPARE(box(5)->text(), QStringLiteral("111111111"));
    QCOMPARE(QApplication::focusWidget(), box(5));
    // Backspace does not delete in the binary boxes.
    QTest::keyClick(box(5), Qt::Key_Backspace);
    QCOMPARE(box(5)->text(), QStringLiteral("111111111"));
}

void TestForm2::keysMoveBetweenDecimalBoxes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // Left in box 1 and Right in box 4 stay because there is no neighbour that way; Backspace
    // moves back only from an empty box and, from box 1, goes nowhere.
    QTest::newRow("left arrow in Text1 stays") << 1 << int(Qt::Key_Left) << 1;
    QTest::newRow("right arrow in Text1 goes to Text2") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("left arrow in Text2 goes to Text1") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("right arrow in Text3 goes to Text4") << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("right arrow in Text4 stays") << 4 << int(Qt::Key_Right) << 4;
    QTest::newRow("backspace in empty Text1 stays") << 1 << int(Qt::Key_Backspace) << 1;
    QTest::newRow("backspace in empty Text3 goes to Text2") << 3 << int(Qt::Key_Backspace) << 2;
    QTest::newRow("backspace in empty Text4 goes to Text3") << 4 << int(Qt::Key_Backspace) << 3;
}

void TestForm2::keysMoveBetweenDecimalBoxes()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    box(from)->setFocus();
    // The key is stored as an int in the data table and cast back to Qt::Key here.
    QTest::keyClick(box(from), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), box(to));
}

void TestForm2::backspaceInEmptyBoxSelectsFromTheCaret()
{
    QTest::keyClicks(box(2), "255");
    // The caret sits after the first character of "255"; Backspace in the empty box 3 moves to box
    // 2 and selects from that caret to the end, giving "55".
    box(2)->setCursorPosition(1);
    box(3)->setFocus();
    QTest::keyClick(box(3), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), box(2));
    QCOMPARE(box(2)->selectedText(), QStringLiteral("55"));

    // A box with text keeps the focus and deletes.
    QTest::keyClicks(box(3), "12");
    box(3)->setFocus();
    QTest::keyClick(box(3), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), box(3));
    // With "12" in box 3, Backspace deletes normally and leaves "1".
    QCOMPARE(box(3)->text(), QStringLiteral("1"));
}

void TestForm2::conversions_data()
{
    QTest::addColumn<int>("optionNumber");
    QTest::addColumn<QStringList>("typed");       // Text1 to Text9
    QTest::addColumn<QStringList>("inputsAfter"); // Text1 to Text9
    QTest::addColumn<QStringList>("results");     // Text10 to Text18
    QTest::addColumn<QStringList>("hidden");

    const QString ones = QStringLiteral("11111111");
    const QString zeros = QStringLiteral("00000000");
    const QStringList none(4, QString());

    QTest::newRow("decimal 255.255.255.0 shows the binary octets and 24")
        << 1 << QStringList { "255", "255", "255", "0", "", "", "", "", "" }
        << QStringList { "255", "255", "255", "0", "", "", "", "", "" }
        << QStringList { "", "", "", "", ones, ones, ones, zeros, "24" }
        << QStringList { "Text5", "Text6", "Text7", "Text8", "Text9" };
    QTest::newRow("decimal 255 alone fills the empty octets with 0")
        << 1 << QStringList { "255", "", "", "", "", "", "", "", "" }
        << QStringList { "255", "0", "0", "0", "", "", "", "", "" }
        << QStringList { "", "", "", "", ones, zeros, zeros, zeros, "8" }
        << QStringList { "Text5", "Text6", "Text7", "Text8", "Text9" };
    // A non-standard mask still gets binary results, shown without leading zeros (1 for 1, 1100
    // for 12), and box 18 shows the non-standard text instead of a prefix length.
    QTest::newRow("decimal 192.168.1.12 is not standard")
        << 1 << QStringList { "192", "168", "1", "12", "", "", "", "", "" }
        << QStringList { "192", "168", "1", "12", "", "", "", "", "" }
        << QStringList { "", "", "", "", "11000000", "10101000", "1", "1100", "非标准子网掩码" }
        << QStringList { "Text5", "Text6", "Text7", "Text8", "Text9" };
    // Binary input fills the empty decimal inputs with 0; 11111100 is 252, so the prefix length is
    // 8+8+8+6 = 30.
    QTest::newRow("binary 255.255.255.252 shows the decimal octets and 30")
        << 2 << QStringList { "", "", "", "", ones, ones, ones, "11111100", "" }
        << QStringList { "0", "0", "0", "0", ones, ones, ones, "11111100", "" }
        << QStringList { "255", "255", "255", "252", "", "", "", "", "30" }
        << QStringList { "Text1", "Text2", "Text3", "Text4", "Text9" };
    QTest::newRow("prefix length 20 shows both octet rows")
        << 3 << QStringList { "", "", "", "", "", "", "", "", "20" }
        << QStringList { "0", "0", "0", "0", "", "", "", "", "20" }
        << QStringList { "255", "255", "240", "0", ones, ones, "11110000", zeros, "" }
        << QStringList { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8" };
}

void TestForm2::conversions()
{
    QFETCH(int, optionNumber);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, inputsAfter);
    QFETCH(QStringList, results);
    QFETCH(QStringList, hidden);

    choose(optionNumber);
    // The typed list is indexed from 0 while boxes count from 1; empty entries type nothing.
    for (int number = 1; number <= 9; ++number)
        QTest::keyClicks(box(number), typed.at(number - 1));
    convert();

    QCOMPARE(texts(1, 9), inputsAfter);
    QCOMPARE(texts(10, 18), results);
    QCOMPARE(hiddenInputs(), hidden);
    for (int number = 1; number <= 9; ++number) {
        // Where an input is hidden, its result shows.
        const QPoint centre = box(number)->geometry().center();
        // For every input, the widget at its centre is its result when the input is hidden and the
        // input itself otherwise.
        QCOMPARE(m_form->childAt(centre), box(hidden.contains(box(number)->objectName()) ? number + 9 : number));
    }
    // A successful conversion posts no message.
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestForm2::longPastedBinaryOctets_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("octet1");
    QTest::addColumn<QString>("prefixLength");

    // Past 1024 places the reading fails and the decimal result keeps what it showed.
    QTest::newRow("1023 zeros are 0") << 1023 << "0"
                                      << "非标准子网掩码";
    QTest::newRow("1024 zeros are 0") << 1024 << "0"
                                      << "非标准子网掩码";
    // 1025 zeros fail to read, so box 10 keeps the 255 and box 18 the 8 left by the first
    // conversion.
    QTest::newRow("1025 zeros leave the result as it was") << 1025 << "255"
                                                           << "8";
    QTest::newRow("4096 zeros leave the result as it was") << 4096 << "255"
                                                           << "8";
    // Past 4096 characters the box keeps the first 4096 and says so.
    QTest::newRow("32768 zeros are cut and leave the result as it was") << 32768 << "255"
                                                                        << "8";
}

void TestForm2::longPastedBinaryOctets()
{
    QFETCH(int, length);
    QFETCH(QString, octet1);
    QFETCH(QString, prefixLength);

    // The first conversion sets box 10 to 255 and box 18 to 8, the values the failing rows expect
    // to survive.
    choose(2);
    QTest::keyClicks(box(5), "11111111");
    convert();
    QCOMPARE(box(10)->text(), QStringLiteral("255"));

    choose(2);
    // Choosing option 2 again shows its inputs empty, and the desktop is reset so the comparison
    // below sees only what the paste caused.
    m_desktop.reset();
    paste(5, QString(length, u'0'));
    // For example 32768 pasted keeps 4096 and expects the warning, while 4096 pasted keeps 4096
    // and expects none.
    const int kept = std::min(length, 4096);
    QCOMPARE(box(5)->text().size(), kept);
    QCOMPARE(m_desktop.texts(),
        length > kept ? QStringList { QStringLiteral("输入的内容过长，只保留了前4096个字符！") } : QStringList {});
    convert();

    QCOMPARE(box(10)->text(), octet1);
    QCOMPARE(box(18)->text(), prefixLength);
    // Converting does not shorten the box further.
    QCOMPARE(box(5)->text().size(), kept);
}

void TestForm2::emptyDecimalRowDoesNothing()
{
    // With nothing typed in the decimal row, converting leaves every result empty, hides nothing
    // and posts no message, unlike an empty prefix length.
    convert();
    QCOMPARE(texts(10, 18), QStringList(9, QString()));
    QVERIFY(hiddenInputs().isEmpty());
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestForm2::emptyPrefixLengthWarns()
{
    // An empty prefix box gives exactly one exclamation message and leaves all 18 boxes empty with
    // nothing hidden.
    choose(3);
    convert();

    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().text, QStringLiteral("请输入掩码位数！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(texts(1, 18), QStringList(18, QString()));
    QVERIFY(hiddenInputs().isEmpty());
}

void TestForm2::optionClickShowsEmptyInputsAgain()
{
    // After converting 255 in the decimal row, choosing option 2 empties and unhides every input
    // and enables only 5 to 8, while box 14 still holds 11111111 behind the visible box 5.
    QTest::keyClicks(box(1), "255");
    convert();
    choose(2);

    QVERIFY(hiddenInputs().isEmpty());
    QCOMPARE(texts(1, 9), QStringList(9, QString()));
    for (int number = 1; number <= 9; ++number) {
        const bool binary = number >= 5 && number <= 8;
        QCOMPARE(box(number)->isEnabled(), binary);
        QCOMPARE(
            box(number)->palette().color(QPalette::Base), systemColour(binary ? QPalette::Base : QPalette::Button));
    }
    // The results stay behind the inputs.
    QCOMPARE(box(14)->text(), QStringLiteral("11111111"));
}

void TestForm2::clearKeepsBoxesHidden()
{
    choose(2);
    QTest::keyClicks(box(5), "11111111");
    convert();
    // The second button empties all 18 boxes but leaves the hidden inputs hidden and option 2
    // still chosen.
    QTest::mouseClick(button(2), Qt::LeftButton);

    QCOMPARE(texts(1, 18), QStringList(18, QString()));
    QCOMPARE(hiddenInputs(), (QStringList { "Text1", "Text2", "Text3", "Text4", "Text9" }));
    QVERIFY(option(2)->isChecked());
}

void TestForm2::comingBackChoosesTheDecimalRow()
{
    // Leaving and returning to the window resets it to the decimal row and empties the typed
    // prefix length.
    choose(3);
    QTest::keyClicks(box(9), "2");
    visitAnotherWindow();

    QVERIFY(option(1)->isChecked());
    QCOMPARE(texts(1, 9), QStringList(9, QString()));
    QVERIFY(box(1)->isEnabled());
    QVERIFY(!box(9)->isEnabled());
}

void TestForm2::comingFromAnotherOfTheProgramsWindowsIsAVisit_data()
{
    // Each row names another of the program's windows, fetched below as window.
    addProgramWindowRows();
}

void TestForm2::comingFromAnotherOfTheProgramsWindowsIsAVisit()
{
    QFETCH(QString, window);

    choose(3);
    QTest::keyClicks(box(9), "2");
    // A round trip through another of the program's windows must count as a visit just like an
    // outside one, so the same reset is expected.
    QVERIFY(returnThroughProgramWindow(m_form, window, m_desktop));

    QVERIFY(option(1)->isChecked());
    QCOMPARE(texts(1, 9), QStringList(9, QString()));
    QVERIFY(box(1)->isEnabled());
    QVERIFY(!box(9)->isEnabled());
}

void TestForm2::comingBackToTheDecimalRowKeepsTyping()
{
    // Returning when the decimal row is already chosen keeps what was typed there.
    QTest::keyClicks(box(1), "255");
    visitAnotherWindow();

    QVERIFY(option(1)->isChecked());
    QCOMPARE(box(1)->text(), QStringLiteral("255"));
}

void TestForm2::contextMenuIsNoVisit()
{
    choose(3);
    QTest::keyClicks(box(9), "2");
    const QPoint centre = box(9)->rect().center();
    // A keyboard context-menu request opens the box's popup; closing it and reactivating the form
    // must not count as a visit, so option 3 and "2" remain.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, box(9)->mapToGlobal(centre));
    QApplication::sendEvent(box(9), &request);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
    QVERIFY(QTest::qWaitForWindowActive(m_form));

    QVERIFY(option(3)->isChecked());
    QCOMPARE(box(9)->text(), QStringLiteral("2"));
}

// A box's menu that took the activation, as some desktops give it, must not make the return
// from the window's own message a visit.
void TestForm2::contextMenuThenOwnMessageIsNoVisit()
{
    // Builds its own window on an ActivatingDesktop in place of the fixture's window and desktop.
    ActivatingDesktop desktop;
    MaskConverterWindow form(desktop);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *prefixBox = form.findChild<QLineEdit *>("Text9");
    QTest::mouseClick(form.findChild<QRadioButton *>("Option3"), Qt::LeftButton);
    QTest::keyClicks(prefixBox, "2");
    const QPoint centre = prefixBox->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, prefixBox->mapToGlobal(centre));
    QApplication::sendEvent(prefixBox, &request);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWindow *menu = QApplication::activePopupWidget()->windowHandle();
    // Activates the menu window and waits for it to hold the focus, reproducing desktops where the
    // menu takes the activation.
    menu->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), menu);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.findChild<QRadioButton *>("Option3")->isChecked());
    // Backspace empties the prefix box so Command1 raises the warning; afterwards one message,
    // option 3 still chosen and box 9 still enabled show no visit happened.
    QTest::keyClick(prefixBox, Qt::Key_Backspace);
    QTest::mouseClick(form.findChild<QPushButton *>("Command1"), Qt::LeftButton);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().text, QStringLiteral("请输入掩码位数！"));
    QVERIFY(form.findChild<QRadioButton *>("Option3")->isChecked());
    QVERIFY(prefixBox->isEnabled());
}

void TestForm2::ownMessageIsNoVisit()
{
    // 转换 with no prefix length says so.
    verifyOwnMessageIsNoVisit(3, 9, QString(), Focus::Anywhere);
}

void TestForm2::mainWindowOpensOneAndGetsTheFocusBack()
{
    verifyMainWindowOpensOneAndGetsTheFocusBack("Option2");
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot; the moc
// include supplies the Q_OBJECT code because the class is declared in this .cpp.
QTEST_MAIN(TestForm2)
#include "tst_maskconverterwindow.moc"
