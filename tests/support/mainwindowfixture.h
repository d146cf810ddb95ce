// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of a test: a fresh MainWindow on a FakeDesktop for every test function, its
// controls by object name, and 计算 as a user gets to it. A test class derives from it
// besides QObject, opens the window in init() and closes it in cleanup().

#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/temporarycurrentdirectory.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/subnetlist/subnetlistview.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <functional>
#include <optional>

class MainWindowFixture {
protected:
    // What openWindow() prepares before the window, to be or-ed together.
    enum Preparation {
        WindowOnly = 0,
        // A fresh temporary directory is the current one until closeWindow().
        InTemporaryDirectory = 1,
        // The clipboard holds "untouched", so a test sees whether the window wrote to it.
        WithUntouchedClipboard = 2,
    };
    // How calculate() fills the boxes: typed key by key, or set as pasted text is, so octets
    // longer than three digits stay in their boxes.
    enum class Entry { Typed, Pasted };
    // Whether calculate() answers Yes to the question about more than 500 subnets, or leaves
    // the answer to the test.
    enum class LargeList { Asked, Confirmed };

    void openWindow(int preparations);
    void closeWindow();

    template <typename T = QLineEdit>
    T *control(const char *name) const
    {
        return findControl<T>(m_form, QLatin1String(name));
    }
    SubnetListView *list() const { return control<SubnetListView>("Text12"); }
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // Fills the four boxes of the address and the subnet count, forgets the messages so far and
    // presses 计算.
    void calculate(const QString &first, const QString &second, const QString &third, const QString &count,
        Entry entry = Entry::Typed, LargeList largeList = LargeList::Asked);
    // Right-clicks the list on a line (or near its top for -1) and runs `act` on the menu that
    // opens; fails the test when none does.
    void withListMenu(const std::function<void(QMenu *)> &act, int line = -1);

    FakeDesktop m_desktop;
    MainWindow *m_form = nullptr;

private:
    std::optional<TemporaryCurrentDirectory> m_directory;
};
