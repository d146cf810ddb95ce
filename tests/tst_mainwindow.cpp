// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/appinfo.h"
#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/shown.h"
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function. It resets the shared FakeDesktop and builds a fresh window,
    // so no message, focus or box text carries over from the previous test.
    void init();
    void cleanup();

    void startsReadyForTheFirstOctet();
    void fullOctetsMoveTheFocusOn();
    void filteredCharacters_data();
    void filteredCharacters();
    void pastingShortcutIsDiscarded();
    void zeroCountIsRefusedAsTyped();
    void keysMoveBetweenBoxes_data();
    void keysMoveBetweenBoxes();
    void backspaceInFullBoxDeletes();
    void deleteKeyDeletes();
    void boxesTakeNoInputMethod();
    void enterOnFocusedButtonPressesIt();
    void tabStopsAtTheChosenOption();
    void framesKeepTheirFaceToThemselves();
    void enterInCountBoxCalculates();
    void enterInOctetBoxDoesNothing();
    void rejections_data();
    void rejections();
    void tooManySubnetsKeepsNewAddress();
    void emptyCountIsSilent();
    void clearKeepsResults();
    void noteExplainsCounting();
    void copyWithoutListSaysSo();

private:
    // Looks up a child control of the current window by its object name. The type defaults to
    // QLineEdit because most of the boxes these tests touch are line edits.
    template <typename T = QLineEdit>
    T *control(const char *name) const
    {
        return findControl<T>(m_form, QLatin1String(name));
    }
    // Types text into the named box one character at a time, after giving the box focus, so the
    // box's key filtering and focus moves run as they would for a user.
    void typeInto(const char *box, const QString &text);
    // Many tests compare this against an expected control. They rely on init having waited for the
    // window to become active, so that key clicks reach the focused box.
    QWidget *focused() const { return QApplication::focusWidget(); }

    // The window receives this desktop in its constructor. Its list of messages is what most tests
    // compare against after an action.
    FakeDesktop m_desktop;
    // Created in init and deleted in cleanup. It is null between tests.
    MainWindow *m_form = nullptr;
};

void TestForm1::init()
{
    m_desktop.reset();
    m_form = new MainWindow(m_desktop);
    m_form->show();
    // Waits until the window is active, because every focus check and key click in the tests needs
    // an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestForm1::cleanup()
{
    // Deletes the window and nulls the pointer, so a test that fails half way leaves nothing for
    // the next init.
    delete m_form;
    m_form = nullptr;
}

void TestForm1::typeInto(const char *box, const QString &text)
{
    QLineEdit *edit = control(box);
    edit->setFocus();
    for (const QChar c : text) {
        // ASCII characters go through keyClick, which supplies a matching key. Anything else, such
        // as the full-width digits in filteredCharacters, is sent with Qt::Key_unknown and carries
        // only the character as text.
        if (c.unicode() < 128)
            QTest::keyClick(edit, char(c.unicode()));
        else // characters from an input method arrive as text without a key of their own
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Checks the freshly shown form: a version-stamped title and label, a fixed size, the first option
// chosen, the read-only fourth box showing 0, every other box empty, the Label10 note hidden,
// focus in Text1, and no message raised at start-up.
void TestForm1::startsReadyForTheFirstOctet()
{
    QCOMPARE(m_form->windowTitle(), shown("Texts::Version", "青枢v%1").arg(QStringLiteral(QINGSHU_VERSION)));
    QCOMPARE(control<QLabel>("Label15")->text(),
        shown("Texts::Version", "版本v%1  Build %2").arg(QStringLiteral(QINGSHU_VERSION), QStringLiteral("20131114")));
    QCOMPARE(m_form->size(), QSize(514, 577));
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(control<QRadioButton>("Option1")->isChecked());
    // Text4 is never typed into. The key tests show focus skipping it, going from Text3 straight
    // to Text5.
    QCOMPARE(control("Text4")->text(), QStringLiteral("0"));
    QVERIFY(control("Text4")->isReadOnly());
    for (const char *box :
        { "Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11" })
        QVERIFY2(control(box)->text().isEmpty(), box);
    QVERIFY(!control<QLabel>("Label10")->isVisible());
    QCOMPARE(focused(), control("Text1"));
    QVERIFY(m_desktop.messages.isEmpty());
}

// Filling an octet box with three digits moves focus to the next box. Two digits leave focus where
// it is, and the third octet hands focus to the count box Text5, passing over Text4.
void TestForm1::fullOctetsMoveTheFocusOn()
{
    QTest::keyClicks(control("Text1"), QStringLiteral("192"));
    QCOMPARE(focused(), control("Text2"));
    QTest::keyClicks(focused(), QStringLiteral("168"));
    QCOMPARE(focused(), control("Text3"));
    // "1" followed by "00" completes "100". Focus moves only after the third digit.
    QTest::keyClicks(focused(), QStringLiteral("1"));
    QCOMPARE(focused(), control("Text3"));
    QTest::keyClicks(focused(), QStringLiteral("00"));
    QCOMPARE(focused(), control("Text5"));

    // A fourth digit can be typed once the user goes back.
    typeInto("Text1", QStringLiteral("4"));
    // Text1 already held "192", so the extra digit makes four characters. The automatic advance
    // does not cap the box at three digits.
    QCOMPARE(control("Text1")->text(), QStringLiteral("1924"));
}

// Builds three rows for each of the three octet boxes and the count box: a mixed entry keeps only
// its ASCII digits, and blanks, points, minus signs and full-width digits are all dropped.
void TestForm1::filteredCharacters_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    for (const char *box : { "Text1", "Text2", "Text3", "Text5" }) {
        QTest::addRow("%s keeps digits and drops a letter", box) << QByteArray(box) << "1a2"
                                                                 << "12";
        QTest::addRow("%s drops a blank, a point and a minus", box) << QByteArray(box) << " .-"
                                                                    << "";
        // Full-width digits lie outside ASCII, so typeInto sends them as text with no key. This
        // row checks that the filter works on the character and not on the key code.
        QTest::addRow("%s drops full-width digits", box) << QByteArray(box) << QStringLiteral("１２") << "";
    }
}

void TestForm1::filteredCharacters()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    typeInto(box.constData(), typed);
    QCOMPARE(control(box.constData())->text(), kept);
    // A dropped character raises no message. Only the value check on the count box, shown in
    // zeroCountIsRefusedAsTyped, speaks up while the user is typing.
    QVERIFY(m_desktop.messages.isEmpty());
}

// The paste shortcut inserts nothing, even with digits on the clipboard. The octet and count boxes
// therefore receive only characters that passed the key filter.
void TestForm1::pastingShortcutIsDiscarded()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    control("Text1")->setFocus();
    QTest::keyClick(control("Text1"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(control("Text1")->text(), QString());
}

// A zero typed as the first character of the count box is refused at once. One exclamation message
// appears, the box is emptied, the Label10 note is shown and focus stays in Text5.
void TestForm1::zeroCountIsRefusedAsTyped()
{
    typeInto("Text5", QStringLiteral("0"));

    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.last().text, shown("Texts::MainWindow", "请输入大于0的子网数！"));
    QCOMPARE(m_desktop.last().title, shown("Texts::MainWindow", "错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(m_desktop.last().buttons, MessageButtons::Ok);
    QCOMPARE(control("Text5")->text(), QString());
    QVERIFY(control<QLabel>("Label10")->isVisible());
    QCOMPARE(focused(), control("Text5"));

    // A count that begins with 1 is accepted even though it contains a zero. Accepting it hides
    // the note again and adds no second message.
    QTest::keyClicks(control("Text5"), QStringLiteral("10"));
    QCOMPARE(control("Text5")->text(), QStringLiteral("10"));
    QVERIFY(!control<QLabel>("Label10")->isVisible());
    QCOMPARE(m_desktop.messages.size(), 1);
}

// Each row starts in one box, presses one key and names the box that should have focus afterwards.
// Arrow keys move between the three octets and the count box, and Backspace in an empty box moves
// back one box.
void TestForm1::keysMoveBetweenBoxes_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("to");

    QTest::newRow("right from the first octet") << QByteArray("Text1") << int(Qt::Key_Right) << QByteArray("Text2");
    QTest::newRow("down from the first octet") << QByteArray("Text1") << int(Qt::Key_Down) << QByteArray("Text5");
    // Left from the first octet and Right from the count box have no box beyond them, so focus
    // stays put.
    QTest::newRow("left from the first octet stays") << QByteArray("Text1") << int(Qt::Key_Left) << QByteArray("Text1");
    QTest::newRow("backspace in empty first octet stays")
        << QByteArray("Text1") << int(Qt::Key_Backspace) << QByteArray("Text1");
    QTest::newRow("left from the second octet") << QByteArray("Text2") << int(Qt::Key_Left) << QByteArray("Text1");
    QTest::newRow("right from the second octet") << QByteArray("Text2") << int(Qt::Key_Right) << QByteArray("Text3");
    QTest::newRow("down from the second octet") << QByteArray("Text2") << int(Qt::Key_Down) << QByteArray("Text5");
    QTest::newRow("backspace in empty second octet")
        << QByteArray("Text2") << int(Qt::Key_Backspace) << QByteArray("Text1");
    QTest::newRow("left from the third octet") << QByteArray("Text3") << int(Qt::Key_Left) << QByteArray("Text2");
    QTest::newRow("right from the third octet") << QByteArray("Text3") << int(Qt::Key_Right) << QByteArray("Text5");
    QTest::newRow("down from the third octet") << QByteArray("Text3") << int(Qt::Key_Down) << QByteArray("Text5");
    QTest::newRow("backspace in empty third octet")
        << QByteArray("Text3") << int(Qt::Key_Backspace) << QByteArray("Text2");
    // Up from the count box returns to the first octet, while Left and Backspace go to the third
    // octet, the nearest octet box.
    QTest::newRow("up from the count") << QByteArray("Text5") << int(Qt::Key_Up) << QByteArray("Text1");
    QTest::newRow("left from the count") << QByteArray("Text5") << int(Qt::Key_Left) << QByteArray("Text3");
    QTest::newRow("backspace in empty count") << QByteArray("Text5") << int(Qt::Key_Backspace) << QByteArray("Text3");
    QTest::newRow("right from the count stays") << QByteArray("Text5") << int(Qt::Key_Right) << QByteArray("Text5");
}

void TestForm1::keysMoveBetweenBoxes()
{
    QFETCH(QByteArray, from);
    QFETCH(int, key);
    QFETCH(QByteArray, to);

    control(from.constData())->setFocus();
    QTest::keyClick(control(from.constData()), Qt::Key(key));
    QCOMPARE(focused(), control(to.constData()));
}

// Backspace in a box that still holds text deletes one character and keeps focus. Backspace in a
// box that is already empty moves back to the previous box and selects from that box's caret to
// its end.
void TestForm1::backspaceInFullBoxDeletes()
{
    // Two digits do not trigger the automatic advance, so Text1 keeps "12" and typeInto can give
    // Text2 focus itself.
    typeInto("Text1", QStringLiteral("12"));
    typeInto("Text2", QStringLiteral("34"));
    QTest::keyClick(control("Text2"), Qt::Key_Backspace);
    QCOMPARE(control("Text2")->text(), QStringLiteral("3"));
    QCOMPARE(focused(), control("Text2"));

    // Backspace in the emptied box goes back and selects from the caret to the end.
    control("Text1")->setCursorPosition(1);
    // The first Backspace empties Text2 by deleting "3". The second, now in an empty box, moves to
    // Text1. With Text1's caret at 1, the selection runs from index 1 to the end of "12", which is
    // "2".
    QTest::keyClick(control("Text2"), Qt::Key_Backspace);
    QTest::keyClick(control("Text2"), Qt::Key_Backspace);
    QCOMPARE(focused(), control("Text1"));
    QCOMPARE(control("Text1")->text(), QStringLiteral("12"));
    QCOMPARE(control("Text1")->selectedText(), QStringLiteral("2"));
}

void TestForm1::deleteKeyDeletes()
{
    typeInto("Text1", QStringLiteral("12"));
    control("Text1")->setCursorPosition(0);
    // X11 gives the Delete key the text DEL (127); it types nothing and is not filtered.
    QTest::sendKeyEvent(QTest::Click, control("Text1"), Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    // With the caret at 0, Delete removes the character after the caret, leaving "2" from "12".
    QCOMPARE(control("Text1")->text(), QStringLiteral("2"));
}

void TestForm1::boxesTakeNoInputMethod()
{
    // Text composed by an input method would arrive without key presses, past the filter.
    for (const char *box : { "Text1", "Text2", "Text3", "Text5" }) {
        // The query asks whether the box accepts input-method text. Every octet and count box must
        // answer no.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(control(box), &query);
        QVERIFY2(!query.value(Qt::ImEnabled).toBool(), box);

        // Even a committed string sent straight to the box, past any key press, must leave the box
        // empty.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("一2"));
        QCoreApplication::sendEvent(control(box), &composed);
        QVERIFY2(control(box)->text().isEmpty(), box);
    }
}

void TestForm1::enterOnFocusedButtonPressesIt()
{
    control("Text1")->setText(QStringLiteral("192"));
    control("Text2")->setText(QStringLiteral("168"));
    control("Text3")->setText(QStringLiteral("1"));
    control("Text5")->setText(QStringLiteral("4"));
    control<QPushButton>("Command1")->setFocus();
    QTest::keyClick(control<QPushButton>("Command1"), Qt::Key_Return);
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.255.192"));

    control<QPushButton>("Command3")->setFocus();
    QTest::keyClick(control<QPushButton>("Command3"), Qt::Key_Enter);
    QCOMPARE(m_desktop.last().title, shown("Texts::MainWindow", "本程序此处不减2"));
}

// Tab from Command5 stops at the checked radio button Option1 and not at every option. It then
// reaches Command6 and the Label17 link, and wraps to Text1.
void TestForm1::tabStopsAtTheChosenOption()
{
    control<QPushButton>("Command5")->setFocus();
    QTest::keyClick(control<QPushButton>("Command5"), Qt::Key_Tab);
    QCOMPARE(focused(), control<QRadioButton>("Option1"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), control<QPushButton>("Command6"));
    // The site link, reached by Tab too, after the form's last stop.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), control<QLabel>("Label17"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), control("Text1"));
}

// The face is set on the four named widgets only. The second loop checks that boxes, result
// fields, Command6 and Option1 did not inherit it from a parent frame.
void TestForm1::framesKeepTheirFaceToThemselves()
{
    const QString face = QStringLiteral("微软雅黑");
    for (const char *name : { "Frame1", "Label9", "Command1", "Label15" })
        QVERIFY2(m_form->findChild<QWidget *>(QLatin1String(name))->font().families().contains(face), name);
    for (const char *name : { "Text1", "Text5", "Text6", "Text12", "Label2", "Label7", "Command6", "Option1" })
        QVERIFY2(!m_form->findChild<QWidget *>(QLatin1String(name))->font().families().contains(face), name);
}

void TestForm1::enterInCountBoxCalculates()
{
    QTest::keyClicks(control("Text1"), QStringLiteral("192"));
    QTest::keyClicks(focused(), QStringLiteral("168"));
    // "192" and "168" each move focus on by themselves. "1" leaves focus in Text3, so the Right
    // key is needed to reach the count box.
    QTest::keyClicks(focused(), QStringLiteral("1"));
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClicks(focused(), QStringLiteral("4"));
    // Return inside the count box calculates, unlike Return in an octet box (see
    // enterInOctetBoxDoesNothing).
    QTest::keyClick(focused(), Qt::Key_Return);

    // Label2 and Label7 are looked up as line edits despite their names. The network address and
    // class C follow from a first octet of 192.
    QCOMPARE(control<QLineEdit>("Label2")->text(), QStringLiteral("192.168.1.0"));
    QCOMPARE(control<QLineEdit>("Label7")->text(), QStringLiteral("C"));
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.255.192"));
    QCOMPARE(control("Text7")->text(), QStringLiteral("62"));
    QCOMPARE(control("Text8")->text(), QStringLiteral("2"));
    QCOMPARE(control("Text9")->text(), QStringLiteral("4"));
    QCOMPARE(control("Text10")->text(), QStringLiteral("6"));
    QCOMPARE(control("Text11")->text(), QStringLiteral("62"));
    QCOMPARE(control("Text5")->text(), QStringLiteral("4"));
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestForm1::enterInOctetBoxDoesNothing()
{
    typeInto("Text1", QStringLiteral("10"));
    control("Text5")->setText(QStringLiteral("4"));
    control("Text1")->setFocus();
    // Return in an octet box neither calculates nor edits the box, even though the count box
    // already holds a valid count.
    QTest::keyClick(control("Text1"), Qt::Key_Return);
    QCOMPARE(control("Text6")->text(), QString());
    QCOMPARE(control("Text1")->text(), QStringLiteral("10"));
    QVERIFY(m_desktop.messages.isEmpty());
}

// Each row supplies the three octets and the count, set directly as if pasted so the key filter
// does not run. It also gives the single expected message, the four box texts afterwards, and the
// box that should end up with focus.
void TestForm1::rejections_data()
{
    QTest::addColumn<QStringList>("input"); // octets 1 to 3 and the count, as pasted
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("afterwards");
    QTest::addColumn<QByteArray>("focus");

    const QString enterAddress = shown("Texts::MainWindow", "请输入IP地址");
    const QString addressInvalid = shown("Texts::MainWindow", "输入的IP不合法！");
    const QString validAddress = shown("Texts::MainWindow", "请输入合法IP！");
    const QString aboveZero = shown("Texts::MainWindow", "请输入大于0的子网数！");
    const QString tooMany
        = shown("Texts::MainWindow", "输入的子网数过多！划分子网后每网段无可用主机，请重新输入子网数！");

    QTest::newRow("empty first octet") << QStringList { "", "1", "1", "4" } << enterAddress
                                       << QStringList { "", "1", "1", "4" } << QByteArray("Text1");
    QTest::newRow("empty second octet") << QStringList { "1", "", "1", "4" } << enterAddress
                                        << QStringList { "1", "", "1", "4" } << QByteArray("Text2");
    QTest::newRow("empty third octet") << QStringList { "1", "1", "", "4" } << enterAddress
                                       << QStringList { "1", "1", "", "4" } << QByteArray("Text3");
    // Class D (224 to 239) and class E (240 and up) are refused as whole addresses. All three
    // octet boxes are emptied and focus returns to Text1, while the count stays.
    QTest::newRow("class D empties the address")
        << QStringList { "224", "1", "1", "4" } << shown("Texts::MainWindow", "D类IP不支持划分子网!")
        << QStringList { "", "", "", "4" } << QByteArray("Text1");
    QTest::newRow("class D upper end") << QStringList { "239", "1", "1", "4" }
                                       << shown("Texts::MainWindow", "D类IP不支持划分子网!")
                                       << QStringList { "", "", "", "4" } << QByteArray("Text1");
    QTest::newRow("class E") << QStringList { "240", "1", "1", "4" }
                             << shown("Texts::MainWindow", "E类IP不支持划分子网!") << QStringList { "", "", "", "4" }
                             << QByteArray("Text1");
    // A first octet that is out of range or not a number gets a different message from a bad
    // second or third octet. It also empties every octet box, whereas a bad later octet leaves the
    // input as entered and focuses that box.
    QTest::newRow("first octet above 255") << QStringList { "256", "1", "1", "4" } << validAddress
                                           << QStringList { "", "", "", "4" } << QByteArray("Text1");
    QTest::newRow("pasted letters in the first octet") << QStringList { "abc", "1", "1", "4" } << validAddress
                                                       << QStringList { "", "", "", "4" } << QByteArray("Text1");
    QTest::newRow("second octet above 255") << QStringList { "1", "256", "1", "4" } << addressInvalid
                                            << QStringList { "1", "256", "1", "4" } << QByteArray("Text2");
    QTest::newRow("pasted negative second octet") << QStringList { "1", "-1", "1", "4" } << addressInvalid
                                                  << QStringList { "1", "-1", "1", "4" } << QByteArray("Text2");
    QTest::newRow("third octet above 255") << QStringList { "1", "2", "300", "4" } << addressInvalid
                                           << QStringList { "1", "2", "300", "4" } << QByteArray("Text3");
    QTest::newRow("pasted fraction in the third octet") << QStringList { "1", "2", "1.5", "4" } << addressInvalid
                                                        << QStringList { "1", "2", "1.5", "4" } << QByteArray("Text3");
    // Any count that is not a whole number above zero, including "00" which the typed check cannot
    // catch, gets the message about needing more than zero subnets. Only the count box is emptied.
    QTest::newRow("count of two zeros") << QStringList { "10", "0", "0", "00" } << aboveZero
                                        << QStringList { "10", "0", "0", "" } << QByteArray("Text5");
    QTest::newRow("pasted negative count") << QStringList { "10", "0", "0", "-3" } << aboveZero
                                           << QStringList { "10", "0", "0", "" } << QByteArray("Text5");
    QTest::newRow("pasted fractional count") << QStringList { "10", "0", "0", "2.5" } << aboveZero
                                             << QStringList { "10", "0", "0", "" } << QByteArray("Text5");
    QTest::newRow("pasted letters as count") << QStringList { "10", "0", "0", "abc" } << aboveZero
                                             << QStringList { "10", "0", "0", "" } << QByteArray("Text5");
    // 65 subnets in class C need 7 of its 8 host bits (2^6 = 64 < 65), leaving 1 host bit and
    // 2^1−2 = 0 usable hosts. Class B's 16385 = 2^14+1 and class A's 4194305 = 2^22+1 likewise
    // leave a single host bit.
    QTest::newRow("65 subnets in class C") << QStringList { "192", "168", "1", "65" } << tooMany
                                           << QStringList { "192", "168", "1", "" } << QByteArray("Text5");
    QTest::newRow("16385 subnets in class B") << QStringList { "172", "16", "0", "16385" } << tooMany
                                              << QStringList { "172", "16", "0", "" } << QByteArray("Text5");
    QTest::newRow("4194305 subnets in class A") << QStringList { "10", "0", "0", "4194305" } << tooMany
                                                << QStringList { "10", "0", "0", "" } << QByteArray("Text5");
}

void TestForm1::rejections()
{
    QFETCH(QStringList, input);
    QFETCH(QString, message);
    QFETCH(QStringList, afterwards);
    QFETCH(QByteArray, focus);

    // An earlier result stays through every rejection.
    control("Text1")->setText(QStringLiteral("192"));
    control("Text2")->setText(QStringLiteral("168"));
    control("Text3")->setText(QStringLiteral("1"));
    control("Text5")->setText(QStringLiteral("4"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.255.192"));

    // Only the four entry boxes are replaced. Everything calculated earlier is left in place to
    // show that a rejection leaves it alone.
    const char *boxes[] = { "Text1", "Text2", "Text3", "Text5" };
    for (int i = 0; i < 4; ++i)
        control(boxes[i])->setText(input[i]);
    // Clearing the desktop here means the comparison below sees only the message from this click,
    // not anything from the first calculation.
    m_desktop.reset();
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

    QCOMPARE(m_desktop.texts(), QStringList { message });
    QCOMPARE(m_desktop.last().title, shown("Texts::MainWindow", "错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(m_desktop.last().buttons, MessageButtons::Ok);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control(boxes[i])->text(), afterwards[i]);
    // A rejection never writes into Text4, which keeps its initial 0.
    QCOMPARE(control("Text4")->text(), QStringLiteral("0"));
    QCOMPARE(focused(), control(focus.constData()));
    // Text6 and Text9 still hold the mask and count from the successful run above.
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.255.192"));
    QCOMPARE(control("Text9")->text(), QStringLiteral("4"));
}

// A count rejected as too many still updates the shown network address and class to the new first
// octet, while the mask stays from the earlier run. A bad third octet, by contrast, is refused
// before the address is touched.
void TestForm1::tooManySubnetsKeepsNewAddress()
{
    control("Text1")->setText(QStringLiteral("192"));
    control("Text2")->setText(QStringLiteral("168"));
    control("Text3")->setText(QStringLiteral("1"));
    control("Text5")->setText(QStringLiteral("4"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

    control("Text1")->setText(QStringLiteral("10"));
    control("Text5")->setText(QStringLiteral("4194305"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    // The 10 comes from the new first octet and 168.1 from the boxes left as they were. Class A
    // follows from 10.
    QCOMPARE(control<QLineEdit>("Label2")->text(), QStringLiteral("10.168.1.0"));
    QCOMPARE(control<QLineEdit>("Label7")->text(), QStringLiteral("A"));
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.255.192"));
    QVERIFY(control<QLabel>("Label10")->isVisible());

    // A bad third octet is refused before the address is shown.
    control("Text3")->setText(QStringLiteral("300"));
    control("Text5")->setText(QStringLiteral("4"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Label2")->text(), QStringLiteral("10.168.1.0"));
}

// With every box empty, clicking the calculate button raises no message and fills nothing.
void TestForm1::emptyCountIsSilent()
{
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(m_desktop.messages.isEmpty());
    QCOMPARE(control("Text6")->text(), QString());
    QCOMPARE(control<QLineEdit>("Label2")->text(), QString());
}

// Command2 empties only the four entry boxes, resets Text4 to 0, shows the Label10 note and sends
// focus to the count box. Results from the last run remain.
void TestForm1::clearKeepsResults()
{
    control("Text1")->setText(QStringLiteral("172"));
    control("Text2")->setText(QStringLiteral("16"));
    control("Text3")->setText(QStringLiteral("0"));
    control("Text5")->setText(QStringLiteral("3"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.192.0"));

    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    for (const char *box : { "Text1", "Text2", "Text3", "Text5" })
        QVERIFY2(control(box)->text().isEmpty(), box);
    QCOMPARE(control("Text4")->text(), QStringLiteral("0"));
    QCOMPARE(control("Text6")->text(), QStringLiteral("255.255.192.0"));
    QCOMPARE(control("Text7")->text(), QStringLiteral("16382"));
    QCOMPARE(control<QLineEdit>("Label2")->text(), QStringLiteral("172.16.0.0"));
    QVERIFY(control<QLabel>("Label10")->isVisible());
    QCOMPARE(focused(), control("Text5"));
    QVERIFY(m_desktop.messages.isEmpty());
}

// Command3 raises an information message, unlike the exclamation icon used for errors.
void TestForm1::noteExplainsCounting()
{
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.last().icon, MessageIcon::Information);
    QCOMPARE(m_desktop.last().title, shown("Texts::MainWindow", "本程序此处不减2"));
    QCOMPARE(m_desktop.last().text,
        shown("Texts::MainWindow",
            "此处存在减2矛盾：RFC规定子网位全0或全1不可用，即子网数应减2。由于IP地址严重不足，"
            "所以现在的设备基本都支持子网位全0全1，所以在实际应用中，不必减二"));
}

// Command4 with no subnet list shows a hint and leaves whatever text the clipboard already held.
void TestForm1::copyWithoutListSaysSo()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(m_desktop.texts(), QStringList { shown("Texts::MainWindow", "暂无内容可复制！") });
    QCOMPARE(m_desktop.last().title, shown("Texts::MainWindow", "提示"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

QTEST_MAIN(TestForm1)
#include "tst_mainwindow.moc"
