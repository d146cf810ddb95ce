// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's start: makes the main window and starts its silent update check; when the
// check ends (within its bound), the prompt it found, if any, comes up, then the main window
// centred on the screen, with the prompt keeping the focus in front of it, and then the
// support files are written.

class Desktop;
class MainWindow;
class QUrl;

// Starts with the version file of the build settings and returns at once, before the main
// window appears; the caller owns the result.
MainWindow *startProgram(Desktop &desktop);
// Starts with the version file at versionUrl.
MainWindow *startProgram(Desktop &desktop, const QUrl &versionUrl);
