#include "resources/texts.h"
#include "startup/module1.h"
#include "startup/qttranslations.h"
#include "ui/classicstyle.h"
#include "ui/desktop.h"
#include "ui/form1.h"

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

    SystemDesktop desktop;
    std::unique_ptr<Form1> form1(Module1::start(desktop));
    return QApplication::exec();
}
