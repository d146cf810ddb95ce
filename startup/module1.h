#pragma once

// Start-up: loads the main window, which runs the silent update check, shows it, then
// writes the support files.

class Desktop;
class Form1;
class QUrl;

namespace Module1 {

// Starts with the version file of the build settings; the caller owns the result.
Form1 *start(Desktop &desktop);
// Starts with the version file at versionUrl.
Form1 *start(Desktop &desktop, const QUrl &versionUrl);

} // namespace Module1
