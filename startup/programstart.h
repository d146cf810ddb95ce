// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's start: makes the main window, whose silent update check runs before it
// appears, shows it centred on the screen, then writes the support files.

class Desktop;
class MainWindow;
class QUrl;

// Starts with the version file of the build settings; the caller owns the result.
MainWindow *startProgram(Desktop &desktop);
// Starts with the version file at versionUrl.
MainWindow *startProgram(Desktop &desktop, const QUrl &versionUrl);
