// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/texts.h"
#include "startup/commandline.h"
#include "startup/programstart.h"
#include "startup/qttranslations.h"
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
    // The command line and the display are settled before Qt starts: --help and --version
    // need no desktop, and a missing one is said in a line rather than by Qt's abort.
    if (const auto early = Startup::answerCommandLine(argc, argv))
        return Startup::finish(*early);
    if (const auto early = Startup::answerMissingDisplay())
        return Startup::finish(*early);
    std::optional<Startup::DisplayStartGuard> displayStart(std::in_place);
    QApplication app(argc, argv);
    displayStart.reset();

    QApplication::setApplicationName(QStringLiteral("qingshu"));
    QApplication::setApplicationVersion(Texts::Version::Number.toString());
    // Names the desktop entry, so that a desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QINGSHU_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/qingshu.png")));
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    const QtTranslations qtTranslations;
    installClassicLook();
    installSubnetListAccessibility();
    installProgramAccessibility();
    installLineEditAccessibility();
    installShiftF10ContextMenus();

    SystemDesktop desktop;
    std::unique_ptr<MainWindow> mainWindow(startProgram(desktop));
    return QApplication::exec();
}
