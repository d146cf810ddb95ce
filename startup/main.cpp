// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"
#include "resources/texts.h"
#include "startup/commandline.h"
#include "startup/language/interfacelanguage.h"
#include "startup/language/language.h"
#include "startup/programstart.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/desktop.h"
#include "ui/kit/keyboardmenu.h"
#include "ui/kit/lineeditaccessible.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QApplication>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    // The language first: every answer, on the terminal too, is in it.
    InterfaceLanguage language(Startup::chooseLanguage(argc, argv));
    // The command line and the display are settled before Qt starts: --help and --version
    // need no desktop, and a missing one is said in a line rather than by Qt's abort.
    if (const auto early = Startup::answerCommandLine(argc, argv))
        return Startup::finish(*early);
    // Before anything opens a file or a socket: a closed standard descriptor would be taken by
    // one, and Qt's diagnostics would be written into it. (The answers above open nothing, and
    // help written to a closed output still fails as it should.)
    platform::secureStandardStreams();
    if (const auto early = Startup::answerMissingDisplay())
        return Startup::finish(*early);
    std::optional<Startup::DisplayStartGuard> displayStart(std::in_place);
    QApplication app(argc, argv);
    displayStart.reset();

    QApplication::setApplicationName(QStringLiteral("qingshu"));
    QApplication::setApplicationVersion(Texts::Version::Number.toString());
    // Names the desktop entry, so that a desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QINGSHU_APP_ID));
    QApplication::setWindowIcon(programIcon());
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    language.install();
    installClassicLook();
    installSubnetListAccessibility();
    installProgramAccessibility();
    installLineEditAccessibility();
    installShiftF10ContextMenus();

    SystemDesktop desktop;
    std::unique_ptr<MainWindow> mainWindow(startProgram(desktop));
    const QString planFile = Startup::planFileToOpen(QApplication::arguments().mid(1));
    if (!planFile.isEmpty())
        mainWindow->openPlanFile(planFile);
    return QApplication::exec();
}
