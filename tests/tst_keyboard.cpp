// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with the keyboard alone: Shift+F10 opens a context menu as the Menu key does,
// Tab never stops on a result box hidden behind its input, the site links are reached with
// Tab and opened with Enter or Space, and Esc closes the new-version prompt.

#include "resources/siteconfig.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/popupmenu.h"
#include "tests/support/shown.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/subnetlist/subnetdetailsdialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// Drives the main window, the converters and the About box by key presses only. m_form, m_desktop
// and the other members used here without a declaration come through the fixture base.
class TestKeyboard : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shiftF10OpensTheContextMenu_data();
    void shiftF10OpensTheContextMenu();
    void shiftF10ReachesTheListsCommands();
    void tabSkipsCoveredResults_data();
    void tabSkipsCoveredResults();
    void siteLinksOpenFromTheKeyboard_data();
    void siteLinksOpenFromTheKeyboard();
    void escClosesTheNewVersionPrompt();
    void keyboardMenuOpensAtTheListsCaret_data();
    void keyboardMenuOpensAtTheListsCaret();
    void arrowsGoRoundTheToolOptions_data();
    void arrowsGoRoundTheToolOptions();
    void optionsTakeAClickAnywhereOnThem_data();
    void optionsTakeAClickAnywhereOnThem();

private:
    // Returns the main window for "Form1". Otherwise it makes a new mask converter ("Form2") or
    // base converter (any other name), holds it in m_other, and shows and activates it. It returns
    // nullptr when that window never becomes active. Making a new one destroys whatever m_other
    // held before.
    QWidget *window(const QString &name);
    // Presses Shift+F10 in box and runs act on the menu that comes up, whether it runs a loop
    // of its own or not; false when none comes up.

    UpdateChecker m_checker { m_desktop };
    // Owns the second window of a test, if any. cleanup resets it before the main window is
    // closed.
    std::unique_ptr<QWidget> m_other;
};

// The look the program installs at start: its options take a click anywhere on them.
void TestKeyboard::initTestCase()
{
    installClassicLook();
}

void TestKeyboard::init()
{
    // Runs before each test function, so every test starts from a fresh main window.
    openWindow(InTemporaryDirectory);
}

void TestKeyboard::cleanup()
{
    // The second window goes first, then the main window.
    m_other.reset();
    closeWindow();
}

// Each row names the window and the line edit, by object name, that gets Shift+F10.
void TestKeyboard::shiftF10OpensTheContextMenu_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("the count box") << "Form1"
                                   << "Text5";
    QTest::newRow("a result box of the main window") << "Form1"
                                                     << "Text6";
    QTest::newRow("an input of the mask converter") << "Form2"
                                                    << "Text1";
    QTest::newRow("an input of the base converter") << "Form3"
                                                    << "Text1";
}

void TestKeyboard::shiftF10OpensTheContextMenu()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    // Defaults to the main window. The "Form2" and "Form3" rows make a converter and wait until it
    // is active, so the key press reaches it.
    QWidget *shown = m_form;
    if (window == QLatin1String("Form2"))
        m_other = std::make_unique<MaskConverterWindow>(m_desktop);
    else if (window == QLatin1String("Form3"))
        m_other = std::make_unique<BaseConverterWindow>(m_desktop);
    if (m_other) {
        shown = m_other.get();
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
    }
    auto *target = findControl<QLineEdit>(shown, box);
    QStringList texts;
    // A false return means no menu came up, which fails the test. The callback records each entry
    // and closes the menu so control comes back.
    QVERIFY(withShiftF10Menu(target, [&](QMenu *menu) {
        for (QAction *action : menu->actions())
            texts << action->text();
        menu->close();
    }));
    // The text box's own editing menu.
    const QString entries = texts.join(u'|');
    // Any of three spellings of Select All passes: the English one, the Chinese one, or what
    // shown() gives for QLineEdit's text.
    QVERIFY2(entries.contains(QStringLiteral("Select All")) || entries.contains(QStringLiteral("全选"))
            || entries.contains(::shown("QLineEdit", "Select All")),
        qPrintable(entries));
}

void TestKeyboard::shiftF10ReachesTheListsCommands()
{
    // Fills the subnet list so its menu has lines to act on.
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QStringList texts;
    QVERIFY(withShiftF10Menu(list(), [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        // D is the accelerator of 子网详情(&D). Pressing it chooses that command, and the details
        // dialog is then looked up among the main window's children.
        QTest::keyClick(menu, Qt::Key_D);
    }));
    // With separators skipped, the list compares the seven commands in menu order, each as shown()
    // renders it.
    QCOMPARE(texts,
        (QStringList { shown("Texts::SubnetList", "复制(&C)"), shown("Texts::SubnetList", "全选(&A)"),
            shown("Texts::SubnetList", "子网详情(&D)"), shown("Texts::SubnetList", "计算过程(&S)"),
            shown("Texts::SubnetList", "查找(&F)..."), shown("Texts::SubnetList", "导出表格(&E)"),
            shown("Texts::SubnetList", "按主机数规划…") }));
    auto *dialog = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(dialog);
    QCOMPARE(findControl<QLineEdit>(dialog, QStringLiteral("Network"))->text(), QStringLiteral("192.168.1.192"));
    // Closes the dialog before cleanup.
    dialog->accept();
}

// uncovered names a result box that Tab must reach once results are shown. An empty name means no
// particular box is required.
void TestKeyboard::tabSkipsCoveredResults_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("uncovered");
    QTest::newRow("mask converter, nothing converted") << "Form2" << false << "";
    QTest::newRow("mask converter after converting 255.255.255.0") << "Form2" << true << "Text18";
    QTest::newRow("base converter, nothing converted") << "Form3" << false << "";
    QTest::newRow("base converter after converting 999999999") << "Form3" << true << "Text4";
}

// One round of Tab presses: each control that gets the focus is one the user sees.
void TestKeyboard::tabSkipsCoveredResults()
{
    QFETCH(QString, window);
    QFETCH(bool, converted);
    QFETCH(QString, uncovered);
    if (window == QLatin1String("Form2"))
        m_other = std::make_unique<MaskConverterWindow>(m_desktop);
    else
        m_other = std::make_unique<BaseConverterWindow>(m_desktop);
    QWidget *shown = m_other.get();
    shown->show();
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto *first = findControl<QLineEdit>(shown, QStringLiteral("Text1"));
    // Typing into the first box and clicking Command1 converts the value, so the converted rows
    // check the window with its results filled.
    if (converted) {
        QTest::keyClicks(
            first, window == QLatin1String("Form2") ? QStringLiteral("255255255000") : QStringLiteral("999999999"));
        QTest::mouseClick(findControl<QPushButton>(shown, QStringLiteral("Command1")), Qt::LeftButton);
    }
    first->setFocus();
    QStringList visited;
    // Thirty Tab presses, each followed by a check of the control that got the focus.
    for (int press = 0; press < 30; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // childAt gives the topmost widget at the focused control's centre. Anything other than
        // the control or one of its children means the control is covered there.
        const QPoint centre = focused->mapTo(shown, focused->rect().center());
        QWidget *seen = shown->childAt(centre);
        QVERIFY2(seen == focused || focused->isAncestorOf(seen),
            qPrintable(
                focused->objectName() + QStringLiteral(" is behind ") + (seen ? seen->objectName() : QString())));
        visited << focused->objectName();
    }
    // visited holds the object name of each focused control; the named box must appear among them.
    if (!uncovered.isEmpty())
        QVERIFY2(visited.contains(uncovered), qPrintable(visited.join(u' ')));
}

// Each row gives the window, the link label's object name, and the key that must open the link.
void TestKeyboard::siteLinksOpenFromTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::newRow("main window, Enter") << "Form1"
                                        << "Label17" << int(Qt::Key_Return);
    QTest::newRow("About box, Space") << "frmAbout"
                                      << "Label2" << int(Qt::Key_Space);
}

void TestKeyboard::siteLinksOpenFromTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, key);
    QWidget *shown = m_form;
    if (window == QLatin1String("frmAbout")) {
        m_other = std::make_unique<AboutBox>(m_desktop, m_checker);
        shown = m_other.get();
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
    }
    auto *link = findControl<QLabel>(shown, label);
    // Tabs until the label has focus. The loop stops after 60 presses, so it ends even if the
    // label is never reached.
    for (int press = 0; press < 60 && QApplication::focusWidget() != link; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    // No URL has been recorded yet, so any URL afterwards comes from the key press alone.
    QVERIFY(m_desktop.openedUrls.isEmpty());
    QTest::keyClick(link, Qt::Key(key));
    // Exactly one URL, the site's home page, must be recorded.
    QCOMPARE(m_desktop.openedUrls, QList<QUrl> { QUrl(SiteConfig::HomeUrl.toString()) });
}

void TestKeyboard::escClosesTheNewVersionPrompt()
{
    m_other = std::make_unique<NewVersionPrompt>(m_desktop);
    m_other->show();
    m_other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_other.get()));
    // Esc is sent to whatever holds the focus in the prompt. The prompt must hide without any URL
    // being opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_other->isVisible());
    QVERIFY(m_desktop.openedUrls.isEmpty());
}

QWidget *TestKeyboard::window(const QString &name)
{
    if (name == QLatin1String("Form1"))
        return m_form;
    if (name == QLatin1String("Form2"))
        m_other = std::make_unique<MaskConverterWindow>(m_desktop);
    else
        m_other = std::make_unique<BaseConverterWindow>(m_desktop);
    m_other->show();
    m_other->activateWindow();
    if (!QTest::qWaitForWindowActive(m_other.get()))
        return nullptr;
    return m_other.get();
}

// Key and modifiers are stored as ints and cast back when the key is sent.
void TestKeyboard::keyboardMenuOpensAtTheListsCaret_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("the Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

// The menu's corner is at the caret (the third line, after its fifth character), not in the
// middle of the list.
void TestKeyboard::keyboardMenuOpensAtTheListsCaret()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("16"));
    list()->setFocus();
    // Ctrl+Home puts the caret at the very start. Then two Downs and five Rights place it on the
    // third line, after its fifth character.
    QTest::keyClick(list(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(list(), Qt::Key_Down);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(list(), Qt::Key_Right);
    // ImCursorRectangle is the caret rectangle in list coordinates; its centre, mapped to the
    // screen, is where the menu is expected.
    const QPoint caret = list()->mapToGlobal(list()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    QPoint opened(-1, -1);
    // The menu may run its own event loop and block the key press until it closes. A timer
    // therefore polls every 10 ms for the active popup, records its position and closes it. It is
    // deleted after the wait because its lambda refers to the local opened.
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [&, timer] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            timer->stop();
            opened = menu->pos();
            menu->close();
        }
    });
    timer->start(10);
    if (key == Qt::Key_Menu) {
        // The window system turns the Menu key into a keyboard context-menu event for the window.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        // Both points are left empty because a keyboard event carries no mouse position, so
        // placing the menu at the caret is up to the code under test.
        QCoreApplication::sendEvent(list()->window()->windowHandle(), &menuKey);
    } else {
        QTest::keyClick(list(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    // QTRY_VERIFY keeps processing events, which lets the timer fire, until a position is recorded
    // or it times out.
    QTRY_VERIFY(opened != QPoint(-1, -1));
    delete timer;
    // Allows up to 3 pixels of Manhattan distance between the menu's corner and the caret's
    // centre.
    QVERIFY2((opened - caret).manhattanLength() <= 3,
        qPrintable(QStringLiteral("menu at %1,%2, caret at %3,%4")
                       .arg(opened.x())
                       .arg(opened.y())
                       .arg(caret.x())
                       .arg(caret.y())));
}

// The rows show the order Option1, Option2, Option3 wrapping both ways: Right and Down move
// forward, Left and Up move back.
void TestKeyboard::arrowsGoRoundTheToolOptions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Left from 青枢 to the base converter") << "Option1" << int(Qt::Key_Left) << "Option3";
    QTest::newRow("Up from 青枢 to the base converter") << "Option1" << int(Qt::Key_Up) << "Option3";
    QTest::newRow("Right from 青枢 to the mask converter") << "Option1" << int(Qt::Key_Right) << "Option2";
    QTest::newRow("Down from 青枢 to the mask converter") << "Option1" << int(Qt::Key_Down) << "Option2";
    QTest::newRow("Right from the base converter round to 青枢") << "Option3" << int(Qt::Key_Right) << "Option1";
    QTest::newRow("Down from the base converter round to 青枢") << "Option3" << int(Qt::Key_Down) << "Option1";
    QTest::newRow("Left from the base converter to the mask converter") << "Option3" << int(Qt::Key_Left) << "Option2";
    QTest::newRow("Up from the mask converter to 青枢") << "Option2" << int(Qt::Key_Up) << "Option1";
}

// As in an option group on Windows: the arrow keys go round the row both ways and choose the
// option they come to, which opens its tool.
void TestKeyboard::arrowsGoRoundTheToolOptions()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    // The object names are converted to char pointers because that is what control takes.
    auto *start = control<QRadioButton>(from.toLatin1().constData());
    auto *target = control<QRadioButton>(to.toLatin1().constData());
    // The start option is checked and focused so that the arrow key acts on it.
    start->setChecked(true);
    start->setFocus();
    QTest::keyClick(start, Qt::Key(key));
    QVERIFY(target->isChecked());
    QCOMPARE(m_form->focusWidget(), target);
    // Option2 opens Form2 and Option3 opens Form3. For Option1 the name checked is Form3, and the
    // test asserts that it is not visible.
    const QString tool = to == QLatin1String("Option2") ? QStringLiteral("Form2") : QStringLiteral("Form3");
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool toolOpen = std::any_of(windows.begin(), windows.end(),
        [&](const QWidget *window) { return window->isVisible() && window->objectName() == tool; });
    QCOMPARE(toolOpen, to != QLatin1String("Option1"));
}

void TestKeyboard::optionsTakeAClickAnywhereOnThem_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    QTest::newRow("the main window's mask converter") << "Form1"
                                                      << "Option2";
    QTest::newRow("the main window's base converter") << "Form1"
                                                      << "Option3";
    QTest::newRow("the mask converter's binary row") << "Form2"
                                                     << "Option2";
    QTest::newRow("the base converter's binary row") << "Form3"
                                                     << "Option2";
}

// Near the right end of the option, past its caption.
void TestKeyboard::optionsTakeAClickAnywhereOnThem()
{
    QFETCH(QString, window);
    QFETCH(QString, option);
    // this-> is needed because the QString named window hides the member function of the same
    // name.
    QWidget *shown = this->window(window);
    QVERIFY(shown);
    auto *button = findControl<QRadioButton>(shown, option);
    // Each option starts unchecked, so a checked state afterwards can only come from the click.
    QVERIFY(!button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 2, button->height() / 2));
    QVERIFY(button->isChecked());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
