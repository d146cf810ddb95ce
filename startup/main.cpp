#include "resources/texts.h"
#include "startup/programstart.h"
#include "startup/qttranslations.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/desktop.h"
#include "ui/kit/lineeditaccessible.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
    installLineEditAccessibility();

    SystemDesktop desktop;
    std::unique_ptr<MainWindow> mainWindow(startProgram(desktop));
    return QApplication::exec();
}
