// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/programstart.h"

#include "resources/siteconfig.h"
#include "startup/supportfiles.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/kit/windowsetup.h"
#include "ui/mainwindow/mainwindow.h"

#include <QUrl>

MainWindow *startProgram(Desktop &desktop)
{
    return startProgram(desktop, QUrl(SiteConfig::VersionUrl.toString()));
}

MainWindow *startProgram(Desktop &desktop, const QUrl &versionUrl)
{
    auto *mainWindow = new MainWindow(desktop);
    UpdateChecker &checker = mainWindow->updateChecker();
    // The main window appears only after the check, in front of which its prompt, if any,
    // keeps its place and the focus.
    QObject::connect(
        &checker, &UpdateChecker::finished, mainWindow,
        [mainWindow, &checker] {
            centreOnScreen(mainWindow);
            mainWindow->show();
            if (NewVersionPrompt *prompt = checker.prompt())
                bringToFront(prompt);
            Startup::writeSupportFiles(Startup::getTempDirectory());
        },
        Qt::SingleShotConnection);
    checker.setVersionUrl(versionUrl);
    checker.checkForUpdate(CheckMode::Silent);
    return mainWindow;
}
