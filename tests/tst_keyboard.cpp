// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with the keyboard alone: Shift+F10 opens a context menu as the Menu key does,
// Tab never stops on a result box hidden behind its input, the site links are reached with
// Tab and opened with Enter or Space, and Esc closes the new-version prompt.

#include "resources/siteconfig.h"
#include "tests/support/mainwindowfixture.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/subnetlist/subnetdetailsdialog.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TestKeyboard : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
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

private:
    // Presses Shift+F10 in box and runs act on the menu that comes up, whether it runs a loop
    // of its own or not; false when none comes up.
    bool withShiftF10Menu(QWidget *box, const std::function<void(QMenu *)> &act);

    UpdateChecker m_checker { m_desktop };
    std::unique_ptr<QWidget> m_other;
};

void TestKeyboard::init()
{
    openWindow(InTemporaryDirectory);
}

void TestKeyboard::cleanup()
{
    m_other.reset();
    closeWindow();
}

bool TestKeyboard::withShiftF10Menu(QWidget *box, const std::function<void(QMenu *)> &act)
{
    bool acted = false;
    auto *timer = new QTimer(this);
    int attempts = 0;
    connect(timer, &QTimer::timeout, this, [&, timer] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            timer->stop();
            acted = true;
            act(menu);
        } else if (++attempts > 200) {
            timer->stop();
        }
    });
    timer->start(10);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    delete timer;
    // A text box's own menu pops up without a loop of its own.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && !acted) {
        acted = true;
        act(menu);
    }
    return acted;
}

void TestKeyboard::shiftF10OpensTheContextMenu_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("the count box") << "Form1" << "Text5";
    QTest::newRow("a result box of the main window") << "Form1" << "Text6";
    QTest::newRow("an input of the mask converter") << "Form2" << "Text1";
    QTest::newRow("an input of the base converter") << "Form3" << "Text1";
}

void TestKeyboard::shiftF10OpensTheContextMenu()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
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
    QVERIFY(withShiftF10Menu(target, [&](QMenu *menu) {
        for (QAction *action : menu->actions())
            texts << action->text();
        menu->close();
    }));
    // The text box's own editing menu.
    QVERIFY2(texts.join(u'|').contains(QStringLiteral("Select All")) || texts.join(u'|').contains(QStringLiteral("全选")),
        qPrintable(texts.join(u'|')));
}

void TestKeyboard::shiftF10ReachesTheListsCommands()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    QStringList texts;
    QVERIFY(withShiftF10Menu(list(), [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        QTest::keyClick(menu, Qt::Key_D);
    }));
    QCOMPARE(texts,
        (QStringList { QStringLiteral("复制(&C)"), QStringLiteral("全选(&A)"), QStringLiteral("子网详情(&D)"),
            QStringLiteral("计算过程(&S)"), QStringLiteral("查找(&F)..."), QStringLiteral("导出表格(&E)") }));
    auto *dialog = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(dialog);
    QCOMPARE(findControl<QLabel>(dialog, QStringLiteral("Network"))->text(), QStringLiteral("192.168.1.192"));
    dialog->accept();
}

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
    if (converted) {
        QTest::keyClicks(first, window == QLatin1String("Form2") ? QStringLiteral("255255255000")
                                                                 : QStringLiteral("999999999"));
        QTest::mouseClick(findControl<QPushButton>(shown, QStringLiteral("Command1")), Qt::LeftButton);
    }
    first->setFocus();
    QStringList visited;
    for (int press = 0; press < 30; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        const QPoint centre = focused->mapTo(shown, focused->rect().center());
        QWidget *seen = shown->childAt(centre);
        QVERIFY2(seen == focused || focused->isAncestorOf(seen),
            qPrintable(focused->objectName() + QStringLiteral(" is behind ") + (seen ? seen->objectName() : QString())));
        visited << focused->objectName();
    }
    if (!uncovered.isEmpty())
        QVERIFY2(visited.contains(uncovered), qPrintable(visited.join(u' ')));
}

void TestKeyboard::siteLinksOpenFromTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::newRow("main window, Enter") << "Form1" << "Label17" << int(Qt::Key_Return);
    QTest::newRow("About box, Space") << "frmAbout" << "Label2" << int(Qt::Key_Space);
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
    for (int press = 0; press < 60 && QApplication::focusWidget() != link; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QVERIFY(m_desktop.openedUrls.isEmpty());
    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(m_desktop.openedUrls, QList<QUrl> { QUrl(SiteConfig::HomeUrl.toString()) });
}

void TestKeyboard::escClosesTheNewVersionPrompt()
{
    m_other = std::make_unique<NewVersionPrompt>(m_desktop);
    m_other->show();
    m_other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_other.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_other->isVisible());
    QVERIFY(m_desktop.openedUrls.isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
