// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes, drops and a screen reader's questions about the largest list, under a memory limit
// that lets the program hold its list and any box's text but not a whole copy of the list's
// 125,829,120 characters (251 MB as text): what a box or an answer can take is all that is
// made. And the 16-character cut of an octet, which never parts a character in two.

#include "tests/support/mainwindowfixture.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#ifdef Q_OS_LINUX
#include <QFile>
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves more address space than any limit would allow; its allocator
// refuses every single allocation above 128 MiB instead, as the limit would.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=128";
}
#endif

namespace {

// The most characters one answer to a screen reader holds (README: Screen readers).
constexpr int LongestAnswer = 1 << 20;
// The octet of class A's network 10 with thirteen leading zeros: 16 characters.
const QString LongOctet = QStringLiteral("0000000000000010");
const QString TooLong16 = QStringLiteral("输入的内容过长，只保留了前16个字符！");

// Limits the process's memory where the system lets a program do so; whether a limit holds.
bool limitMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(Q_OS_LINUX)
    // What the process has mapped now and 192 MiB more: room for the list and the boxes.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:")) {
            const rlim_t mapped = rlim_t(line.mid(7).trimmed().split(' ').constFirst().toULongLong()) * 1024;
            const rlimit limit { mapped + 192 * 1024 * 1024, RLIM_INFINITY };
            return ::setrlimit(RLIMIT_AS, &limit) == 0;
        }
    }
    return false;
#else
    return false;
#endif
}

} // namespace

class TestPasteLimits : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pasteReadsOnlyWhatTheBoxHolds_data();
    void pasteReadsOnlyWhatTheBoxHolds();
    void converterBoxTakesItsFourThousandCharacters();
    void editingMenuReadsOnlyWhatTheBoxHolds();
    void screenReaderGetsABoundedWholeText();
    void wholeCopyThatDoesNotFitEndsNothing();
    void octetCutNeverPartsACharacter_data();
    void octetCutNeverPartsACharacter();

private:
    // 10.0.0.0 in 4,194,304 subnets with its first octet of 16 characters, and 复制结果.
    void copyLargestList();
    // Another program's text on the clipboard: UTF-8 bytes as a display server hands them over.
    static void offerForeignText(qsizetype size);

    bool m_memoryLimited = false;
};

void TestPasteLimits::initTestCase()
{
    installSubnetListAccessibility();
    m_memoryLimited = limitMemory();
}

void TestPasteLimits::init()
{
    openWindow(WindowOnly);
}

void TestPasteLimits::cleanup()
{
    closeWindow();
    QGuiApplication::clipboard()->clear();
}

void TestPasteLimits::copyLargestList()
{
    calculate(LongOctet, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4194304"), Entry::Pasted,
        LargeList::Confirmed);
    QCOMPARE(list()->list().count(), 4194304);
    m_desktop.messages.clear();
    click("Command4");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("已复制到剪贴板！") });
    m_desktop.messages.clear();
}

void TestPasteLimits::offerForeignText(qsizetype size)
{
    auto *foreign = new QMimeData;
    foreign->setData(QStringLiteral("text/plain"), QByteArray(size, '1'));
    QGuiApplication::clipboard()->setMimeData(foreign);
}

void TestPasteLimits::pasteReadsOnlyWhatTheBoxHolds_data()
{
    QTest::addColumn<bool>("ownList"); // else another program's 100 MB of text
    QTest::addColumn<QString>("box");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("kept"); // empty: the box's bound of the count box's text
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("the copied list, Shift+Insert into 第一段")
        << true << QStringLiteral("Text1") << QKeySequence(Qt::ShiftModifier | Qt::Key_Insert) << LongOctet
        << QStringList { TooLong16 };
    QTest::newRow("the copied list, Shift+Insert into 第二段")
        << true << QStringLiteral("Text2") << QKeySequence(Qt::ShiftModifier | Qt::Key_Insert) << LongOctet
        << QStringList { TooLong16 };
    QTest::newRow("the copied list, Ctrl+V into 第一段, which discards it as a typed character")
        << true << QStringLiteral("Text1") << QKeySequence(Qt::ControlModifier | Qt::Key_V) << QStringLiteral("")
        << QStringList();
    QTest::newRow("another program's 100 MB, Shift+Insert into 第三段")
        << false << QStringLiteral("Text3") << QKeySequence(Qt::ShiftModifier | Qt::Key_Insert)
        << QStringLiteral("1111111111111111") << QStringList { TooLong16 };
    QTest::newRow("another program's 100 MB, Shift+Insert into the count box")
        << false << QStringLiteral("Text5") << QKeySequence(Qt::ShiftModifier | Qt::Key_Insert) << QString()
        << QStringList();
}

void TestPasteLimits::pasteReadsOnlyWhatTheBoxHolds()
{
    QFETCH(bool, ownList);
    QFETCH(QString, box);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, kept);
    QFETCH(QStringList, messages);

    if (ownList)
        copyLargestList();
    else
        offerForeignText(100 * 1024 * 1024);
    QLineEdit *target = control(box.toLatin1().constData());
    target->clear();
    target->setFocus();
    QTest::keySequence(target, keys);

    if (kept.isNull())
        QCOMPARE(target->text(), QString(target->maxLength(), u'1'));
    else
        QCOMPARE(target->text(), kept);
    QCOMPARE(m_desktop.texts(), messages);
}

void TestPasteLimits::converterBoxTakesItsFourThousandCharacters()
{
    copyLargestList();
    BaseConverterWindow converter(m_desktop);
    converter.show();
    QVERIFY(QTest::qWaitForWindowActive(&converter));
    QLineEdit *decimal = findControl<QLineEdit>(&converter, QStringLiteral("Text1"));
    decimal->setFocus();
    QTest::keyClick(decimal, Qt::Key_Insert, Qt::ShiftModifier);

    const QString text = decimal->text();
    QCOMPARE(text.size(), 4096);
    QVERIFY(text.startsWith(LongOctet + QStringLiteral(".0.0.0\r\n") + LongOctet + QStringLiteral(".0.0.4\r\n")));
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("输入的内容过长，只保留了前4096个字符！") });
}

// Qt's editing menu asks whether there is text to paste, and its 粘贴 pastes.
void TestPasteLimits::editingMenuReadsOnlyWhatTheBoxHolds()
{
    copyLargestList();
    QLineEdit *first = control("Text1");
    first->clear();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
    QTest::keyClick(menu, Qt::Key_P); // 粘贴(&P)

    QTRY_COMPARE(first->text(), LongOctet);
    QCOMPARE(m_desktop.texts(), QStringList { TooLong16 });
}

// A reader asks for lines; a question for the whole text gets its first LongestAnswer
// characters, the offsets staying those of the whole text.
void TestPasteLimits::screenReaderGetsABoundedWholeText()
{
    copyLargestList();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list());
    QVERIFY(face && face->textInterface());
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text->characterCount() > 100 * LongestAnswer);

    const QString whole = text->text(0, text->characterCount());
    QCOMPARE(whole.size(), LongestAnswer);
    QVERIFY(whole.startsWith(LongOctet + QStringLiteral(".0.0.0\r\n")));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(5, QAccessible::NoBoundary, &start, &end).size(), LongestAnswer);
    QCOMPARE(start, 0);
    QCOMPARE(end, text->characterCount());
    // The lines near the end are still what they are.
    const QString lastLine = LongOctet + QStringLiteral(".255.255.252\r\n");
    QCOMPARE(text->text(text->characterCount() - int(lastLine.size()), text->characterCount()), lastLine);
}

// Another program that asks for the whole copy as text when there is no memory for it gets
// nothing, and the program goes on.
void TestPasteLimits::wholeCopyThatDoesNotFitEndsNothing()
{
    if (!m_memoryLimited)
        QSKIP("This system gives no way to limit the program's memory");
    copyLargestList();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    click("Command4");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("已复制到剪贴板！") });
}

void TestPasteLimits::octetCutNeverPartsACharacter_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // U+1D7CF MATHEMATICAL BOLD DIGIT ONE takes two UTF-16 units.
    const QString boldOne = QString::fromUcs4(U"\U0001D7CF");
    QTest::newRow("15 zeros and a character of two units: the pair is not parted")
        << QString(15, u'0') + boldOne << QString(15, u'0');
    QTest::newRow("16 zeros and a character of two units") << QString(16, u'0') + boldOne << QString(16, u'0');
    QTest::newRow("14 zeros and two characters of two units")
        << QString(14, u'0') + boldOne + boldOne << QString(14, u'0') + boldOne;
}

void TestPasteLimits::octetCutNeverPartsACharacter()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit *first = control("Text1");
    first->clear();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Insert, Qt::ShiftModifier);

    QCOMPARE(first->text(), kept);
    QVERIFY(!first->text().back().isHighSurrogate());
    QCOMPARE(m_desktop.texts(), QStringList { TooLong16 });
}

QTEST_MAIN(TestPasteLimits)
#include "tst_pastelimits.moc"
