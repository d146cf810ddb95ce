// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side windows: the two converters, which select 青枢's own tool option
// again when they close, the plan by hosts, and the closing of every side window with the
// main window.

#include "ui/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/planner/plannerwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <algorithm>

void MainWindow::openMaskConverter()
{
    showSideWindow(m_form2, m_desktop);
    connect(m_form2, &MaskConverterWindow::closed, this, &MainWindow::selectOwnTool, Qt::UniqueConnection);
}

void MainWindow::openBaseConverter()
{
    showSideWindow(m_form3, m_desktop);
    connect(m_form3, &BaseConverterWindow::closed, this, &MainWindow::selectOwnTool, Qt::UniqueConnection);
}

void MainWindow::openPlanner()
{
    const bool opening = !m_planner;
    showSideWindow(m_planner, m_desktop);
    if (opening && m_classNetwork) {
        const arith::Network &network = *m_classNetwork;
        m_planner->setBase(QString::fromStdString(network.address().text() + ' ' + network.prefix().mask().text()));
    }
}

void MainWindow::openPlanFile(const QString &path)
{
    openPlanner();
    m_planner->openPlanFile(path);
}

void MainWindow::selectOwnTool()
{
    activateWindow();
    ui->Option1->setFocus();
    ui->Option1->setChecked(true);
}

void MainWindow::forgetClosedSideWindows()
{
    m_sideWindows.erase(std::remove(m_sideWindows.begin(), m_sideWindows.end(), nullptr), m_sideWindows.end());
}

void MainWindow::closeSideWindows()
{
    // The side windows go with the main window, without running their own closing handlers.
    for (QPointer<QWidget> &window : m_sideWindows)
        delete window.data();
    m_sideWindows.clear();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A plan with unsaved changes is asked about first, and may keep the program open.
    if (m_planner && !m_planner->close()) {
        event->ignore();
        return;
    }
    closeSideWindows();
    event->accept();
    QCoreApplication::quit();
}
