// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"

#include "tests/support/popupmenu.h"
#include "ui/kit/keyboardmenu.h"

#include <QClipboard>
#include <QGuiApplication>

// The preparations are Preparation bits; the temporary directory becomes current before the window
// is made.
void MainWindowFixture::openWindow(int preparations)
{
    if (preparations & InTemporaryDirectory) {
        m_directory.emplace();
        QVERIFY(m_directory->isValid());
    }
    if (preparations & WithUntouchedClipboard)
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    m_desktop.reset();
    // As the program does at start.
    installShiftF10ContextMenus();
    m_form = new MainWindow(m_desktop);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void MainWindowFixture::withListMenu(const std::function<void(QMenu *)> &act, int line)
{
    const int lineSpacing = list()->fontMetrics().lineSpacing();
    const QPoint click(20, line < 0 ? 5 : (line - list()->firstVisibleLine()) * lineSpacing + lineSpacing / 2);
    // Through the window, as the platform delivers a click, so the click opens the menu.
    QVERIFY(actOnPopupMenu(
        [&] {
            QTest::mouseClick(
                m_form->windowHandle(), Qt::RightButton, Qt::NoModifier, list()->viewport()->mapTo(m_form, click));
        },
        act));
}

// The window is deleted before the directory, whose end restores the previous current directory.
void MainWindowFixture::closeWindow()
{
    delete m_form;
    m_form = nullptr;
    m_directory.reset();
}

void MainWindowFixture::calculate(const QString &first, const QString &second, const QString &third,
    const QString &count, Entry entry, LargeList largeList)
{
    const char *boxes[] = { "Text1", "Text2", "Text3", "Text5" };
    const QString texts[] = { first, second, third, count };
    // Key clicks add to what a box already holds, so typed entry clears all four boxes first.
    if (entry == Entry::Typed) {
        for (const char *box : boxes)
            control(box)->clear();
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(control(boxes[i]), texts[i]);
    } else {
        for (int i = 0; i < 4; ++i)
            control(boxes[i])->setText(texts[i]);
    }
    m_desktop.messages.clear();
    // A Yes is queued only for a count above 500, as an unanswered question fails the test; a
    // count that is not a number gives 0 and queues nothing.
    if (largeList == LargeList::Confirmed && count.toInt() > 500)
        m_desktop.answerNextQuestion(true);
    click("Command1");
}
