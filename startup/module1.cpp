/*
 * Creates the main form, starts its update check silently against a version URL, centres it on the
 * primary screen's available area and shows it, then writes the support files into the temporary
 * directory; the caller owns the returned form.
 */
#include "startup/module1.h"

#include "resources/siteconfig.h"
#include "startup/supportfiles.h"
#include "ui/form1.h"
#include "ui/updatechecker.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace Module1 {

namespace {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it was.
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Aligns the centres: on a 1920×1040 available area at the origin, a 400×300 window moves to
    // (760, 370).
    window->move(available.center() - window->rect().center());
}

} // namespace

Form1 *start(Desktop &desktop)
{
    return start(desktop, QUrl(SiteConfig::VersionUrl.toString()));
}

Form1 *start(Desktop &desktop, const QUrl &versionUrl)
{
    auto *form1 = new Form1(desktop);
    // The main window appears only after the check; its prompt, if any, comes up first.
    form1->updateChecker().setVersionUrl(versionUrl);
    form1->updateChecker().checkForUpdate(CheckMode::Silent);
    centreOnScreen(form1);
    form1->show();
    writeSupportFiles(getTempDirectory());
    return form1;
}

} // namespace Module1
