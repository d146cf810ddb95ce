// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's start: starts the silent update check, makes the main window meanwhile, and
// when the check ends (within its bound) shows the main window centred on the screen, with
// the prompt the check found, if any, in front of it and keeping the focus. Once the main
// window has been drawn, the support files are written into the temporary directory that the
// program found at its start.

class Desktop;
class MainWindow;
class QIcon;
class QUrl;

// The program's icon (the windows' and the taskbar's).
QIcon programIcon();

// Starts with the version file of the build settings and returns at once, before the main
// window appears; the caller owns the result.
MainWindow *startProgram(Desktop &desktop);
// Starts with the version file at versionUrl.
MainWindow *startProgram(Desktop &desktop, const QUrl &versionUrl);
