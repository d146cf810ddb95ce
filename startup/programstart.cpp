// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/programstart.h"

#include "resources/siteconfig.h"
#include "startup/supportfiles.h"
#include "ui/about/updatechecker.h"
#include "ui/kit/windowframe.h"
#include "ui/mainwindow/mainwindow.h"

#include <QUrl>

MainWindow *startProgram(Desktop &desktop)
{
    return startProgram(desktop, QUrl(SiteConfig::VersionUrl.toString()));
}

MainWindow *startProgram(Desktop &desktop, const QUrl &versionUrl)
{
    auto *mainWindow = new MainWindow(desktop);
    // The main window appears only after the check; its prompt, if any, comes up first.
    mainWindow->updateChecker().setVersionUrl(versionUrl);
    mainWindow->updateChecker().checkForUpdate(CheckMode::Silent);
    centreOnScreen(mainWindow);
    mainWindow->show();
    Startup::writeSupportFiles(Startup::getTempDirectory());
    return mainWindow;
}
