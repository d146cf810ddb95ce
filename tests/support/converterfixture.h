// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The converter window of a test (the mask converter or the base converter): a fresh window on
// a FakeDesktop for every test function, its numbered boxes, options and buttons, the user's
// ways of filling them, and the checks both converters share. A test class derives from it
// besides QObject, opens the window in init() and closes it in cleanup().

#include "tests/support/activatingdesktop.h"
#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/toplevels.h"
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <initializer_list>

template <typename Window>
class ConverterFixture {
protected:
    void openWindow()
    {
        m_desktop.reset();
        m_form = new Window(m_desktop);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    void closeWindow()
    {
        delete m_form;
        m_form = nullptr;
    }

    template <typename T>
    T *control(const QString &name) const
    {
        return findControl<T>(m_form, name);
    }
    QLineEdit *box(int number) const { return control<QLineEdit>(QStringLiteral("Text%1").arg(number)); }
    QRadioButton *option(int number) const { return control<QRadioButton>(QStringLiteral("Option%1").arg(number)); }
    QPushButton *button(int number) const { return control<QPushButton>(QStringLiteral("Command%1").arg(number)); }
    void choose(int optionNumber) { QTest::mouseClick(option(optionNumber), Qt::LeftButton); }
    // 转换.
    void convert() { QTest::mouseClick(button(1), Qt::LeftButton); }
    // Shift+Insert, which the key filters let through.
    void pasteAsIs(int boxNumber, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        box(boxNumber)->setFocus();
        QTest::keyClick(box(boxNumber), Qt::Key_Insert, Qt::ShiftModifier);
    }
    static QColor systemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

    // Another program's window takes the activation and closes; the converter is activated again.
    void visitAnotherWindow()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }

    // The named controls show the face of the main window's boxes; only the instruction has
    // a face of its own, 宋体 at 9 points, bold.
    void verifyOnlyTheInstructionHasAFaceOfItsOwn(std::initializer_list<const char *> controls, const char *instruction)
    {
        MainWindow main(m_desktop);
        const QString mainBoxFace = QFontInfo(main.findChild<QLineEdit *>("Text1")->font()).family();
        for (const char *name : controls) {
            const QWidget *widget = control<QWidget>(QLatin1String(name));
            QVERIFY2(!widget->font().families().contains(QStringLiteral("宋体")), name);
            QCOMPARE(QFontInfo(widget->font()).family(), mainBoxFace);
        }
        const QFont instructionFont = control<QLabel>(QLatin1String(instruction))->font();
        QVERIFY(instructionFont.families().contains(QStringLiteral("宋体")));
        QCOMPARE(instructionFont.pointSize(), 9);
        QVERIFY(instructionFont.bold());
    }

    // A converter whose message box takes the activation, as a modal box does, comes back
    // from its own message with the row still chosen: that return is no visit. The row of
    // optionNumber is chosen, typed goes into its box and 转换 answers with one message;
    // Focus::StaysInTheBox also checks that the box has the focus afterwards.
    enum class Focus { Anywhere, StaysInTheBox };
    void verifyOwnMessageIsNoVisit(int optionNumber, int boxNumber, const QString &typed, Focus focus)
    {
        ActivatingDesktop desktop;
        Window form(desktop);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *chosen = findControl<QRadioButton>(&form, QStringLiteral("Option%1").arg(optionNumber));
        auto *input = findControl<QLineEdit>(&form, QStringLiteral("Text%1").arg(boxNumber));
        QTest::mouseClick(chosen, Qt::LeftButton);
        QTest::keyClicks(input, typed);
        QTest::mouseClick(findControl<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(chosen->isChecked());
        QVERIFY(input->isEnabled());
        if (focus == Focus::StaysInTheBox)
            QCOMPARE(QApplication::focusWidget(), input);
    }

    // The main window's tool option mainOption opens the one converter and brings it back to
    // the front; closing it hands the focus back to 青枢's own option, which is selected again.
    // use works in the opened window before it closes; opened again, the window starts afresh.
    void verifyMainWindowOpensOneAndGetsTheFocusBack(
        const char *mainOption, const std::function<void(Window *)> &use = nullptr)
    {
        closeWindow();
        MainWindow main(m_desktop);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto *ownOption = main.findChild<QRadioButton *>("Option1");
        auto *opener = main.findChild<QRadioButton *>(mainOption);

        QTest::mouseClick(opener, Qt::LeftButton);
        QPointer<Window> opened = openWindows<Window>().value(0);
        QVERIFY(opened);
        QVERIFY(!opened->parentWidget());
        QVERIFY(QTest::qWaitForWindowActive(opened));
        if (use)
            use(opened);
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::mouseClick(opener, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QCOMPARE(openWindows<Window>().size(), 1);

        opened->close();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTRY_VERIFY(!opened); // closing unloads it
        QVERIFY(ownOption->isChecked());
        QCOMPARE(QApplication::focusWidget(), ownOption);

        QTest::mouseClick(opener, Qt::LeftButton);
        opened = openWindows<Window>().value(0);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QVERIFY(opened->template findChild<QLineEdit *>("Text1")->text().isEmpty());
        QVERIFY(opened->template findChild<QRadioButton *>("Option1")->isChecked());
    }

    FakeDesktop m_desktop;
    Window *m_form = nullptr;
};
