// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/converterfixture.h"
#include "ui/converters/baseconverterwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// 999999999 in binary, thirty digits long. The decimal box takes at most nine digits and the
// binary box thirty, so rows use Largest + "1" as too long and Largest.left(29) as one short of
// full.
const QString Largest = QStringLiteral("111011100110101100100111111111");

} // namespace

// Each test gets a freshly opened BaseConverterWindow. box(1) is the decimal input and box(2) the
// binary input. box(3) and box(4) are read-only results lying at the same top-left as box(1) and
// box(2). A conversion fills the result box lying under the other input and hides that input.
class TestForm3 : public QObject, private ConverterFixture<BaseConverterWindow> {
    Q_OBJECT
private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void opensWithTheDecimalRowChosen();
    void onlyTheInstructionHasAFaceOfItsOwn();
    void typedCharacters_data();
    void typedCharacters();
    void fullBoxesMoveTheFocusOn_data();
    void fullBoxesMoveTheFocusOn();
    void enterOnConvertButtonConverts();
    void conversions_data();
    void conversions();
    void tooLongInputs_data();
    void tooLongInputs();
    void pastedInputThatIsNoNumber_data();
    void pastedInputThatIsNoNumber();
    void pastedNumbersConvert_data();
    void pastedNumbersConvert();
    void longPastedTextIsKept_data();
    void longPastedTextIsKept();
    void emptyRowDoesNothing();
    void clearKeepsTheBinaryInputHidden();
    void comingBackChoosesTheDecimalRow();
    void comingFromAnotherOfTheProgramsWindowsIsAVisit_data();
    void comingFromAnotherOfTheProgramsWindowsIsAVisit();
    void ownMessageIsNoVisit();
    void mainWindowOpensOneAndGetsTheFocusBack();

private:
    // A paste kept as it was.
    void paste(int boxNumber, const QString &text)
    {
        // The check makes sure the test goes on with exactly the pasted text. longPastedTextIsKept
        // calls pasteAsIs directly instead, because long pastes are cut.
        pasteAsIs(boxNumber, text);
        QCOMPARE(box(boxNumber)->text(), text);
    }
};

void TestForm3::opensWithTheDecimalRowChosen()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("二进制&十进制转换器"));
    QCOMPARE(m_form->size(), QSize(733, 226));
    // Equal minimum and maximum sizes keep the window at 733 by 226.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    QVERIFY(option(1)->isChecked());
    QCOMPARE(QApplication::focusWidget(), box(1));
    QVERIFY(box(1)->isEnabled());
    QVERIFY(!box(2)->isEnabled());
    QCOMPARE(box(1)->palette().color(QPalette::Base), systemColour(QPalette::Base));
    // The disabled binary box is painted in the button colour instead of the base colour, so it
    // looks unavailable until its row is chosen.
    QCOMPARE(box(2)->palette().color(QPalette::Base), systemColour(QPalette::Button));
    for (int number = 1; number <= 2; ++number) {
        QVERIFY(box(number + 2)->isReadOnly());
        // childAt at the input's centre finds the input, so it lies above the read-only box that
        // shares its place.
        QCOMPARE(m_form->childAt(box(number)->geometry().center()), box(number));
        QCOMPARE(box(number)->geometry().topLeft(), box(number + 2)->geometry().topLeft());
    }
}

void TestForm3::onlyTheInstructionHasAFaceOfItsOwn()
{
    verifyOnlyTheInstructionHasAFaceOfItsOwn(
        { "Text1", "Text2", "Text3", "Text4", "Option1", "Option2", "Command1", "Command2" }, "Label3");
}

void TestForm3::typedCharacters_data()
{
    QTest::addColumn<int>("boxNumber");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("shown");

    QTestEventList digitsAndOthers;
    // The decimal box keeps only the digits of "12x-. a`", leaving "12".
    digitsAndOthers.addKeyClicks("12x-. a`");
    QTestEventList backspace;
    backspace.addKeyClicks("12");
    backspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList binaryBackspace;
    binaryBackspace.addKeyClicks("10");
    binaryBackspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList binaryAndOthers;
    // The binary box keeps 0, 1, grave accent and a, so "01`a2b " leaves "01`a".
    binaryAndOthers.addKeyClicks("01`a2b ");

    QTest::newRow("decimal box takes only digits") << 1 << digitsAndOthers << "12";
    QTest::newRow("backspace deletes in the decimal box") << 1 << backspace << "1";
    QTest::newRow("binary box takes 0, 1, grave accent and a") << 2 << binaryAndOthers << "01`a";
    QTest::newRow("backspace deletes in the binary box") << 2 << binaryBackspace << "1";
}

void TestForm3::typedCharacters()
{
    QFETCH(int, boxNumber);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, shown);

    choose(boxNumber);
    keys.simulate(box(boxNumber));
    QCOMPARE(box(boxNumber)->text(), shown);
}

void TestForm3::fullBoxesMoveTheFocusOn_data()
{
    QTest::addColumn<int>("boxNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focus");

    // The ninth decimal digit fills the box and sends the focus on to Command1, while eight digits
    // leave it in Text1.
    QTest::newRow("the ninth decimal digit goes on to 转换") << 1 << "999999999"
                                                             << "Command1";
    QTest::newRow("eight decimal digits stay") << 1 << "99999999"
                                               << "Text1";
    QTest::newRow("the thirtieth binary digit goes on to 转换") << 2 << Largest << "Command1";
    QTest::newRow("twenty-nine binary digits stay") << 2 << Largest.left(29) << "Text2";
}

void TestForm3::fullBoxesMoveTheFocusOn()
{
    QFETCH(int, boxNumber);
    QFETCH(QString, typed);
    QFETCH(QString, focus);

    choose(boxNumber);
    box(boxNumber)->setFocus();
    QTest::keyClicks(box(boxNumber), typed);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestForm3::enterOnConvertButtonConverts()
{
    box(1)->setFocus();
    QTest::keyClicks(box(1), "999999999");
    // After nine digits the focus is on Command1, so Enter reaches the button and the thirty-digit
    // result appears in box(4).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(box(4)->text(), Largest);
}

void TestForm3::conversions_data()
{
    QTest::addColumn<int>("optionNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    QTest::newRow("decimal 999999999 is thirty binary digits") << 1 << "999999999" << Largest;
    // Decimal 0 converts to an empty binary result, not to "0".
    QTest::newRow("decimal 0 gives no binary digits") << 1 << "0"
                                                      << "";
    QTest::newRow("decimal 007 is 111") << 1 << "007"
                                        << "111";
    QTest::newRow("thirty binary digits are 999999999") << 2 << Largest << "999999999";
    // Thirty ones are accepted even though their value, 1073741823, is above 999999999, so the
    // binary bound is taken from the number of digits.
    QTest::newRow("thirty ones are 2 to the 30th less 1") << 2 << QString(30, u'1') << "1073741823";
    QTest::newRow("binary 0001 is 1") << 2 << "0001"
                                      << "1";
    // "1a" gives 2, which is binary 10, so a is read as 0. The pasted "1`a1" gives 9, which is
    // binary 1001, so the grave accent is read as 0 too.
    QTest::newRow("binary 1a is 2") << 2 << "1a"
                                    << "2";
}

void TestForm3::conversions()
{
    QFETCH(int, optionNumber);
    QFETCH(QString, typed);
    QFETCH(QString, result);

    const int input = optionNumber;
    // The rows are numbered 1 and 2, so 3 - optionNumber is the other row. Its result box is other
    // + 2.
    const int other = 3 - optionNumber;
    choose(optionNumber);
    QTest::keyClicks(box(input), typed);
    convert();

    QCOMPARE(box(input)->text(), typed);
    QVERIFY(box(input)->isVisible());
    QVERIFY(!box(other)->isVisible());
    QCOMPARE(box(other + 2)->text(), result);
    QCOMPARE(m_form->childAt(box(other)->geometry().center()), box(other + 2));
    // m_desktop records every message box the window shows, and a successful conversion must show
    // none.
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestForm3::tooLongInputs_data()
{
    QTest::addColumn<int>("filledOption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosenOption");
    QTest::addColumn<QString>("message");

    const QString decimalMessage = QStringLiteral("十进制最大支持到999999999，请重新输入!");
    const QString binaryMessage = QStringLiteral("二进制最大支持到111011100110101100100111111111，请重新输入!");
    QTest::newRow("ten decimal digits") << 1 << "1234567890" << 1 << decimalMessage;
    QTest::newRow("thirty-one binary digits") << 2 << Largest + "1" << 2 << binaryMessage;
    // A too-long input is still reported when the other row is the chosen one.
    QTest::newRow("ten decimal digits behind the chosen binary row") << 1 << "1234567890" << 2 << decimalMessage;
    QTest::newRow("thirty-one binary digits behind the chosen decimal row") << 2 << Largest + "1" << 1 << binaryMessage;
}

void TestForm3::tooLongInputs()
{
    QFETCH(int, filledOption);
    QFETCH(QString, typed);
    QFETCH(int, chosenOption);
    QFETCH(QString, message);

    choose(filledOption);
    QTest::keyClicks(box(filledOption), typed);
    // The chosen row is switched before converting, so the filled row need not be the chosen one
    // when 转换 runs.
    choose(chosenOption);
    convert();

    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.last().title, QStringLiteral("输入有误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(m_desktop.last().text, message);
    // The over-long row is the chosen one now, empty and ready for typing.
    QVERIFY(option(filledOption)->isChecked());
    QVERIFY(box(filledOption)->text().isEmpty());
    QVERIFY(box(filledOption)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box(filledOption));
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(box(4)->text().isEmpty());
}

void TestForm3::pastedInputThatIsNoNumber_data()
{
    QTest::addColumn<int>("optionNumber");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");

    const QString decimalMessage = QStringLiteral("十进制只能输入0到999999999之间的整数，请重新输入!");
    const QString binaryMessage = QStringLiteral("二进制只能输入0、1、`和a，请重新输入!");
    QTest::newRow("decimal with a letter") << 1 << "12a" << decimalMessage;
    QTest::newRow("decimal with a blank inside") << 1 << "1 2" << decimalMessage;
    QTest::newRow("decimal with two points") << 1 << "1.2.3" << decimalMessage;
    QTest::newRow("decimal in full-width digits") << 1 << "１２" << decimalMessage;
    QTest::newRow("decimal beyond the long range") << 1 << "3e9" << decimalMessage;
    QTest::newRow("decimal too large for any number") << 1 << "1e999" << decimalMessage;
    QTest::newRow("a negative decimal") << 1 << "-5" << decimalMessage;
    QTest::newRow("a negative decimal of one digit") << 1 << "-1" << decimalMessage;
    QTest::newRow("a decimal fraction") << 1 << "1.5" << decimalMessage;
    QTest::newRow("a decimal half") << 1 << "12.5" << decimalMessage;
    // 1e9 is 1000000000, one past the maximum, so the exponent form is refused like ten typed
    // digits.
    QTest::newRow("an exponent past the maximum") << 1 << "1e9" << decimalMessage;
    QTest::newRow("another exponent past the maximum") << 1 << "2e9" << decimalMessage;
    QTest::newRow("binary with a 2") << 2 << "102" << binaryMessage;
    QTest::newRow("binary with a blank") << 2 << "1 0" << binaryMessage;
    QTest::newRow("binary with a b") << 2 << "1b" << binaryMessage;
    QTest::newRow("binary with a Chinese character") << 2 << "1中" << binaryMessage;
}

void TestForm3::pastedInputThatIsNoNumber()
{
    QFETCH(int, optionNumber);
    QFETCH(QString, pasted);
    QFETCH(QString, message);

    choose(optionNumber);
    paste(optionNumber, pasted);
    convert();

    QCOMPARE(m_desktop.texts(), QStringList { message });
    QCOMPARE(m_desktop.last().title, QStringLiteral("输入有误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QVERIFY(box(optionNumber)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), box(optionNumber));
    QVERIFY(box(1)->isVisible());
    QVERIFY(box(2)->isVisible());
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(box(4)->text().isEmpty());
}

void TestForm3::pastedNumbersConvert_data()
{
    QTest::addColumn<int>("optionNumber");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    // Pastes that still read as numbers convert. Blanks and tabs around the number, a plus sign,
    // ".0" and an exponent are all accepted. For example, 9.9999e8 is 999990000.
    QTest::newRow("decimal with a leading blank") << 1 << " 12"
                                                  << "1100";
    QTest::newRow("decimal between blanks") << 1 << " 12 "
                                            << "1100";
    QTest::newRow("decimal after a tab") << 1 << "\t7"
                                         << "111";
    QTest::newRow("decimal with a plus sign") << 1 << "+5"
                                              << "101";
    QTest::newRow("decimal with a point and no fraction") << 1 << "12.0"
                                                          << "1100";
    QTest::newRow("a decimal under the maximum as an exponent") << 1 << "9.9999e8"
                                                                << "111011100110101010001011110000";
    QTest::newRow("decimal with an exponent") << 1 << "1e5"
                                              << "11000011010100000";
    // 2e-729 comes out as 0, and 0 gives an empty binary result.
    QTest::newRow("decimal too small for a double is 0") << 1 << "2e-729"
                                                         << "";
    QTest::newRow("binary with grave accents and a") << 2 << "1`a1"
                                                     << "9";
}

void TestForm3::pastedNumbersConvert()
{
    QFETCH(int, optionNumber);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    const int other = 3 - optionNumber;
    choose(optionNumber);
    paste(optionNumber, pasted);
    convert();

    QVERIFY(m_desktop.messages.isEmpty());
    // The input keeps the pasted text as it was, " 12" included, and only the result shows the
    // converted value.
    QCOMPARE(box(optionNumber)->text(), pasted);
    QVERIFY(!box(other)->isVisible());
    QCOMPARE(box(other + 2)->text(), result);
}

void TestForm3::longPastedTextIsKept_data()
{
    QTest::addColumn<int>("optionNumber");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("messages");

    const QString decimalMessage = QStringLiteral("十进制最大支持到999999999，请重新输入!");
    const QString binaryMessage = QStringLiteral("二进制最大支持到111011100110101100100111111111，请重新输入!");
    // Pastes are kept up to 4096 characters. A longer paste is cut and this notice comes first,
    // then the too-long message that the conversion still gives.
    const QString cut = QStringLiteral("输入的内容过长，只保留了前4096个字符！");
    QTest::newRow("10 decimal characters") << 1 << 10 << QStringList { decimalMessage };
    QTest::newRow("4096 decimal characters") << 1 << 4096 << QStringList { decimalMessage };
    QTest::newRow("4097 decimal characters are cut") << 1 << 4097 << QStringList { cut, decimalMessage };
    QTest::newRow("31 binary characters") << 2 << 31 << QStringList { binaryMessage };
    QTest::newRow("the largest list's text is cut") << 1 << 61669376 << QStringList { cut, decimalMessage };
    QTest::newRow("100000 binary characters are cut") << 2 << 100000 << QStringList { cut, binaryMessage };
}

// Up to the bound a paste is kept whole; a longer one is cut to the bound and the user told,
// and the conversion still says the text is too long.
void TestForm3::longPastedTextIsKept()
{
    QFETCH(int, optionNumber);
    QFETCH(int, length);
    QFETCH(QStringList, messages);

    choose(optionNumber);
    pasteAsIs(optionNumber, QString(length, u'1'));
    // std::min gives the text expected to remain, so 4097 ones leave 4096 and 10 ones stay 10.
    QCOMPARE(box(optionNumber)->text(), QString(std::min(length, 4096), u'1'));
    convert();
    QCOMPARE(m_desktop.texts(), messages);
    QCOMPARE(m_desktop.last().title, QStringLiteral("输入有误！"));
    QVERIFY(box(optionNumber)->text().isEmpty());
}

void TestForm3::emptyRowDoesNothing()
{
    // With both inputs empty, converting shows no message and hides neither input.
    convert();
    QVERIFY(m_desktop.messages.isEmpty());
    QVERIFY(box(1)->isVisible());
    QVERIFY(box(2)->isVisible());
}

void TestForm3::clearKeepsTheBinaryInputHidden()
{
    QTest::keyClicks(box(1), "255");
    convert();
    // After 255 is converted, the binary input is hidden under its result box. Pressing Command2
    // empties all four boxes but leaves it hidden until its row is chosen again.
    QTest::mouseClick(button(2), Qt::LeftButton);

    for (int number = 1; number <= 4; ++number)
        QVERIFY(box(number)->text().isEmpty());
    QVERIFY(!box(2)->isVisible());
    QCOMPARE(m_form->childAt(box(2)->geometry().center()), box(4));

    choose(2);
    QVERIFY(box(2)->isVisible());
}

void TestForm3::comingBackChoosesTheDecimalRow()
{
    choose(2);
    QTest::keyClicks(box(2), "101");
    // Coming back from another window chooses the decimal row again and disables the binary box,
    // but it keeps the "101" typed there.
    visitAnotherWindow();

    QVERIFY(option(1)->isChecked());
    QVERIFY(box(1)->isEnabled());
    QVERIFY(!box(2)->isEnabled());
    QCOMPARE(box(2)->palette().color(QPalette::Base), systemColour(QPalette::Button));
    QCOMPARE(box(2)->text(), QStringLiteral("101"));
}

void TestForm3::comingFromAnotherOfTheProgramsWindowsIsAVisit_data()
{
    // Each row names one of the program's other windows, taken back in the test as window.
    addProgramWindowRows();
}

void TestForm3::comingFromAnotherOfTheProgramsWindowsIsAVisit()
{
    QFETCH(QString, window);

    choose(2);
    QTest::keyClicks(box(2), "101");
    QVERIFY(returnThroughProgramWindow(m_form, window, m_desktop));

    QVERIFY(option(1)->isChecked());
    QVERIFY(box(1)->isEnabled());
    QVERIFY(!box(2)->isEnabled());
}

void TestForm3::ownMessageIsNoVisit()
{
    // Largest + "1" is the too-long binary input from tooLongInputs, so the message that follows
    // comes from this window itself.
    verifyOwnMessageIsNoVisit(2, 2, Largest + "1", Focus::StaysInTheBox);
}

void TestForm3::mainWindowOpensOneAndGetsTheFocusBack()
{
    // Option3 in the main window opens the converter, and the lambda types "12" into the opened
    // window's decimal box.
    verifyMainWindowOpensOneAndGetsTheFocusBack("Option3",
        [](BaseConverterWindow *opened) { QTest::keyClicks(opened->findChild<QLineEdit *>("Text1"), "12"); });
}

QTEST_MAIN(TestForm3)
#include "tst_baseconverterwindow.moc"
