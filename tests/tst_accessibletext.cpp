// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"
#include "tests/support/watchdog.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/lineeditaccessible.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

// Registering the boundary type lets answersAtTheEnd_data carry it in a column and answersAtTheEnd
// take it back out with QFETCH.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

// Every text a screen reader may query, the plain text boxes and the subnet list, answers
// every boundary type at every offset from 0 to its length, each answer a piece of the text.
class TestAccessibleText : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyOffsetIsAnswered_data();
    void everyOffsetIsAnswered();
    void answersAtTheEnd_data();
    void answersAtTheEnd();
    void lineEditStaysATextBox();
    void charactersStandWhereTheyAreDrawn_data();
    void charactersStandWhereTheyAreDrawn();

private:
    // Finds the control by object name through the fixture and returns its text interface, or null
    // when Qt gives the widget no accessible interface at all.
    QAccessibleTextInterface *textOf(const char *name) const;
};

// As the program does at start.
void TestAccessibleText::initTestCase()
{
    installSubnetListAccessibility();
    installLineEditAccessibility();
    installClassicLook();
}

void TestAccessibleText::init()
{
    openWindow(WindowOnly);
    // Every test starts after calculating 192.168.1 with 4 subnets. The list Text12 then holds
    // four lines of 13, 14, 15 and 15 characters, 57 in all, and the mask box Text6 holds the 15
    // characters of 255.255.255.192. The offsets in the data rows depend on these lengths.
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
}

void TestAccessibleText::cleanup()
{
    closeWindow();
}

QAccessibleTextInterface *TestAccessibleText::textOf(const char *name) const
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control<QWidget>(name));
    return accessible ? accessible->textInterface() : nullptr;
}

void TestAccessibleText::everyOffsetIsAnswered_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("第一段 holding 192") << QByteArray("Text1");
    QTest::newRow("the count box") << QByteArray("Text5");
    QTest::newRow("the read-only mask box") << QByteArray("Text6");
    QTest::newRow("the empty fourth octet's neighbour, an empty box") << QByteArray("Text2");
    QTest::newRow("the subnet list") << QByteArray("Text12");
}

void TestAccessibleText::everyOffsetIsAnswered()
{
    QFETCH(QByteArray, name);
    // Text2 is cleared so its length is 0, and the loops ask only offset 0 of an empty text.
    if (name == "Text2")
        control("Text2")->clear();
    QAccessibleTextInterface *text = textOf(name.constData());
    QVERIFY(text);
    const int length = text->characterCount();
    const QString whole = text->text(0, length);

    const Watchdog watchdog("the queries of every boundary at every offset", 20s);
    using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
    // Query points to a const member function, so one loop body calls textBeforeOffset,
    // textAtOffset and textAfterOffset in turn through text->*query.
    for (const Query query : { &QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
             &QAccessibleTextInterface::textAfterOffset }) {
        for (const QAccessible::TextBoundaryType boundary :
            { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary }) {
            // The offset runs up to the length itself, because the place after the last character
            // is a valid caret position that readers also ask about.
            for (int offset = 0; offset <= length; ++offset) {
                // The -2 starting values are neither a real position nor the -1 pair. A query that
                // leaves them untouched therefore fails the range check instead of passing as "no
                // piece".
                int start = -2;
                int end = -2;
                const QString found = (text->*query)(offset, boundary, &start, &end);
                // Both bounds at -1 mean there is no piece for this offset and boundary, and the
                // text returned must then be empty.
                if (start == -1 && end == -1) {
                    QCOMPARE(found, QString());
                    continue;
                }
                QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(QString::number(offset)));
                // The answer must be exactly the slice between its bounds. For example, start 0
                // and end 3 on "192" must give "192".
                QCOMPARE(found, whole.mid(start, end - start));
            }
        }
    }
}

void TestAccessibleText::answersAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // Each row asks textAtOffset at the very end of the text. On "192" at offset 3, the word
    // ending there comes back as 0 to 3, but there is no character after it, so the answer is
    // empty at 3 to 3.
    QTest::newRow("第一段: the word ending at its end")
        << QByteArray("Text1") << 3 << QAccessible::WordBoundary << "192" << 0 << 3;
    QTest::newRow("第一段: no character after its end")
        << QByteArray("Text1") << 3 << QAccessible::CharBoundary << "" << 3 << 3;
    QTest::newRow("the mask: its sentence")
        << QByteArray("Text6") << 15 << QAccessible::SentenceBoundary << "255.255.255.192" << 0 << 15;
    QTest::newRow("the list: the empty line after the last")
        << QByteArray("Text12") << 57 << QAccessible::LineBoundary << "" << 57 << 57;
    QTest::newRow("the list: the sentence ending at its end")
        << QByteArray("Text12") << 57 << QAccessible::SentenceBoundary << "192.168.1.192\r\n"
        << 42 << 57;
}

void TestAccessibleText::answersAtTheEnd()
{
    QFETCH(QByteArray, name);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);

    const Watchdog watchdog("a query at the end of the text", 20s);
    // Every expected start and end is 0 or more, so a query that leaves these at -1 cannot match.
    int foundStart = -1;
    int foundEnd = -1;
    QCOMPARE(textOf(name.constData())->textAtOffset(offset, boundary, &foundStart, &foundEnd), text);
    QCOMPARE(foundStart, start);
    QCOMPARE(foundEnd, end);
}

// Everything else a reader asks of a text box is still there.
void TestAccessibleText::charactersStandWhereTheyAreDrawn_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("length");
    // The length is how many characters from offset 0 are measured. For the list this is only its
    // first line, the 11 characters of 192.168.1.0.
    QTest::newRow("第一段, centred") << QByteArray("Text1") << 3;
    QTest::newRow("子网掩码, from the left") << QByteArray("Text6") << 15;
    QTest::newRow("网络地址, a value without a frame") << QByteArray("Label2") << 11;
    QTest::newRow("the subnet list's first line") << QByteArray("Text12") << 11;
}

// The characters' rectangles on the screen cover the dark pixels of the text drawn there, to
// within a pixel or two on either side, as a magnifier following the caret needs.
void TestAccessibleText::charactersStandWhereTheyAreDrawn()
{
    QFETCH(QByteArray, name);
    QFETCH(int, length);
    QWidget *box = control<QWidget>(name.constData());
    // The focus goes to a button so that none of the measured boxes holds the focus while it is
    // grabbed.
    control<QPushButton>("Command2")->setFocus();
    QAccessibleTextInterface *text = textOf(name.constData());
    QVERIFY(text);
    QRect characters;
    for (int offset = 0; offset < length; ++offset) {
        const QRect rect = text->characterRect(offset);
        QVERIFY2(rect.isValid(), qPrintable(QString::number(offset)));
        // The character rectangles come in screen coordinates. They are mapped into the box and
        // united, so characters ends up spanning every measured character.
        characters |= QRect(box->mapFromGlobal(rect.topLeft()), rect.size());
    }
    const QImage image = box->grab().toImage();
    // The list's text is in its view, beside its scroll bar.
    const auto *list = qobject_cast<QAbstractScrollArea *>(box);
    // For a scroll area only the viewport is scanned, so the dark pixels of its scroll bar are not
    // taken for ink.
    const QRect textArea = list ? list->viewport()->geometry() : box->rect();
    // inkLeft starts past the right edge and inkRight at -1, so the first dark pixel moves both.
    // If inkRight is still -1 afterwards, no ink was found.
    int inkLeft = box->width();
    int inkRight = -1;
    for (int y = characters.top(); y <= characters.bottom(); ++y) {
        for (int x = textArea.left(); x <= textArea.right(); ++x) {
            // qGray runs from 0 for black to 255 for white, and below 100 counts as ink.
            if (qGray(image.pixel(x, y)) < 100) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    QVERIFY(inkRight >= 0);
    const QString where = QStringLiteral("characters %1 to %2, ink %3 to %4")
                              .arg(characters.left())
                              .arg(characters.right())
                              .arg(inkLeft)
                              .arg(inkRight);
    // The left edge may stand up to 1 pixel right of the ink or 3 pixels left of it. With ink
    // starting at x 40, a left edge from 37 to 41 passes. The right edge is checked the other way
    // round.
    QVERIFY2(characters.left() <= inkLeft + 1 && characters.left() >= inkLeft - 3, qPrintable(where));
    QVERIFY2(characters.right() >= inkRight - 1 && characters.right() <= inkRight + 3, qPrintable(where));
}

void TestAccessibleText::lineEditStaysATextBox()
{
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(control("Text1"));
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("192"));
    QVERIFY(box->state().editable);
    QVERIFY(box->editableTextInterface());
    // The mask box Text6 must report itself read-only, though it is the same kind of control as
    // Text1.
    QVERIFY(QAccessible::queryAccessibleInterface(control("Text6"))->state().readOnly);

    control("Text1")->setFocus();
    // Selection 0 runs from offset 1 to 3, which covers "92" of "192".
    box->textInterface()->setSelection(0, 1, 3);
    QCOMPARE(control("Text1")->selectedText(), QStringLiteral("92"));
    box->textInterface()->setCursorPosition(1);
    QCOMPARE(control("Text1")->cursorPosition(), 1);
    // Inserting at offset 0 gives "1192" wherever the cursor stands.
    box->editableTextInterface()->insertText(0, QStringLiteral("1"));
    QCOMPARE(control("Text1")->text(), QStringLiteral("1192"));
}

QTEST_MAIN(TestAccessibleText)
#include "tst_accessibletext.moc"
