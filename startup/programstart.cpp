// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/programstart.h"

#include "resources/siteconfig.h"
#include "startup/supportfiles.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/kit/windowframe.h"
#include "ui/mainwindow/mainwindow.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <memory>

namespace {

// The support files wait until the main window has been drawn for the first time, so that
// they do not hold it back; a window that is not drawn (minimized or hidden at once, covered)
// gets them when that is known, or after a while at the latest.
class SupportFileWriter : public QObject {
public:
    SupportFileWriter(QWidget *window, platform::NativePath directory)
        : QObject(window)
        , m_directory(std::move(directory))
    {
        window->installEventFilter(this);
        QTimer::singleShot(Latest, this, &SupportFileWriter::write);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool minimized = type == QEvent::WindowStateChange && static_cast<QWidget *>(watched)->isMinimized();
        // Posted: the drawing is over, and on the screen, when it runs.
        if (type == QEvent::Paint || type == QEvent::Hide || minimized)
            QMetaObject::invokeMethod(this, &SupportFileWriter::write, Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr std::chrono::seconds Latest { 2 };

    void write()
    {
        if (m_written)
            return;
        m_written = true;
        parent()->removeEventFilter(this);
        Startup::writeSupportFiles(m_directory);
    }

    platform::NativePath m_directory;
    bool m_written = false;
};

} // namespace

QIcon programIcon()
{
    // A PNG of the program's own, read by Qt's own reader: left to find the format itself, the
    // reader would load every image plugin of the system to ask it first.
    QImageReader reader(QStringLiteral(":/icons/qingshu.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

MainWindow *startProgram(Desktop &desktop)
{
    return startProgram(desktop, QUrl(SiteConfig::VersionUrl.toString()));
}

MainWindow *startProgram(Desktop &desktop, const QUrl &versionUrl)
{
    const platform::NativePath tempDirectory = Startup::getTempDirectory();
    // The fetch goes first and runs while the main window is built.
    std::unique_ptr<net::UpdateCheck> fetch;
    if (SiteConfig::UpdateCheck)
        fetch = std::make_unique<net::UpdateCheck>(versionUrl, net::DownloadTimeout);
    auto *mainWindow = new MainWindow(desktop);
    UpdateChecker &checker = mainWindow->updateChecker();
    // The main window appears only after the check, in front of which its prompt, if any,
    // keeps its place and the focus.
    QObject::connect(
        &checker, &UpdateChecker::finished, mainWindow,
        [mainWindow, &checker, tempDirectory] {
            centreOnScreen(mainWindow);
            new SupportFileWriter(mainWindow, tempDirectory);
            mainWindow->show();
            if (NewVersionPrompt *prompt = checker.prompt())
                bringToFront(prompt);
        },
        Qt::SingleShotConnection);
    checker.setVersionUrl(versionUrl);
    if (fetch)
        checker.answer(std::move(fetch), CheckMode::Silent);
    else
        checker.checkForUpdate(CheckMode::Silent);
    return mainWindow;
}
