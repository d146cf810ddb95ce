// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

class Desktop;

// The open top-level windows of one class.
template <typename Window>
QList<Window *> openWindows()
{
    QList<Window *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<Window *>(window))
            found.append(typed);
    }
    return found;
}

// One of the program's other windows, by its form's name ("Form1", "frmAbout" or "Form4"),
// shown and asked to become the active window.
inline std::unique_ptr<QWidget> showProgramWindow(const QString &name, Desktop &desktop, UpdateChecker &checker)
{
    std::unique_ptr<QWidget> window;
    if (name == QLatin1String("Form1"))
        window = std::make_unique<MainWindow>(desktop);
    else if (name == QLatin1String("frmAbout"))
        window = std::make_unique<AboutBox>(desktop, checker);
    else if (name == QLatin1String("Form4"))
        window = std::make_unique<NewVersionPrompt>(desktop);
    else
        qFatal("no program window %s", qPrintable(name));
    window->show();
    window->activateWindow();
    return window;
}

// The rows of a test that visits each of the program's other windows, in a column "window".
inline void addProgramWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the main window") << "Form1";
    QTest::newRow("the About box") << "frmAbout";
    QTest::newRow("the new-version prompt") << "Form4";
}

// Leaves window for another of the program's windows, named as showProgramWindow takes it,
// and comes back; false when either window did not become active.
inline bool returnThroughProgramWindow(QWidget *window, const QString &name, Desktop &desktop)
{
    UpdateChecker checker(desktop);
    const std::unique_ptr<QWidget> other = showProgramWindow(name, desktop, checker);
    if (!QTest::qWaitForWindowActive(other.get()))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
