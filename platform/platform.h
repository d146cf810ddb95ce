// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything that differs between Linux and Windows, behind small functions. Each system has
// its own files under linux/ and windows/; the build picks one set, so no other unit needs to
// know which system it runs on.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <chrono>

class QUrl;
class QWindow;

namespace platform {

// The first call of the program, before anything opens a file or a socket: a standard
// descriptor (input, output, error) that was closed is opened on the null device, so no file
// or connection opened later takes its number and receives diagnostics meant for the
// terminal; and a diagnostic written to a pipe whose reader has gone fails instead of ending
// the program (SIGPIPE). Windows: nothing to do.
void secureStandardStreams();

// Whether the program can hope to open a window before Qt starts. Linux: the environment
// names a display that the platform Qt will pick could use (DISPLAY for X11, WAYLAND_DISPLAY
// for Wayland, with QT_QPA_PLATFORM unset or naming only those; other platforms such as
// offscreen are Qt's to judge). Windows: always, since the desktop is always there.
bool graphicalDesktopNamed();

// Whether the display Qt will open answers within bound. Linux: when Qt will use X11, the X
// server's greeting and one round trip, on a thread of their own, so a server that accepts
// the connection and never answers costs the bound and no more (Wayland and other platforms
// are not asked). Windows: always.
bool graphicalDesktopAnswers(std::chrono::milliseconds bound);

// Opening things with other programs. Each is handed over as data, never through a shell;
// false when nothing could be started.
bool openUrl(const QUrl &url);
// A text file in the user's text editor (Notepad on Windows).
bool openTextFile(const QString &path);
// A file with the desktop's default application for its type.
bool openDocument(const QString &path);

// A path as the system's file calls take it. A Linux name is bytes and need not be valid
// text (a $TMPDIR in another character set than the locale's), so there it is kept as the
// bytes themselves, never decoded; Windows names are UTF-16 text.
#ifdef Q_OS_WIN
using NativePath = QString;
#else
using NativePath = QByteArray;
#endif

// A path given as text (a Qt file name) as the system spells it.
NativePath nativePath(const QString &path);
// The entry name inside directory.
NativePath childPath(const NativePath &directory, QStringView name);
bool isAbsolutePath(const NativePath &path);

// The directory for the program's support files: an absolute path of an existing directory,
// or empty when there is none to use. Linux: $TMPDIR when set; otherwise a directory of this
// user's alone ($XDG_RUNTIME_DIR when it is one this user may write, else /tmp/qingshu-<uid>,
// made 0700 whatever the umask when missing and given its owner's rights back when they were
// taken), never a directory other users share. Windows: GetTempPath.
NativePath tempDirectory();

// Puts a new file holding contents in the place of target, owner-only: made where no one sees
// it (Linux: an unnamed file where the file system allows, else a fresh hidden name beside the
// target that SIGTERM, SIGINT and SIGHUP remove; Windows: a fresh hidden name) and put in
// place in one step. False, with target left as it was, when target is a file this user may
// not write or the new file could not be made, written or put into place.
bool replaceFileWith(const NativePath &target, QByteArrayView contents);

// Advice that the size bytes from data, fresh memory about to be written whole, be given in
// huge pages where the system lends them: each page costs a fault when first written, and on a
// virtual machine those faults are most of the time a large copy takes. A refusal changes
// nothing; where the system has no such advice it does nothing.
void adviseHugePages(const void *data, qsizetype size);

// The user's interface languages, most wanted first, as locale names ("zh_TW.UTF-8",
// "zh-Hant-HK", "en-US"); at most 16 of them. Linux: as gettext reads them, the list in
// LANGUAGE, then the locale that LC_ALL, LC_MESSAGES or LANG (the first one set) names;
// LANGUAGE is passed over when that locale is C or POSIX, as gettext passes it over.
// Windows: the user's display languages (GetUserPreferredUILanguages, else
// GetUserDefaultUILanguage).
QStringList preferredUiLanguages();

// Where Qt's own catalogues (qtbase_zh_CN.qm) are: the system's Qt on Linux, the program's
// own resources on Windows, whose static Qt has none beside it.
QString qtTranslationsDirectory();

// The text in the system's code page for text files; characters it cannot hold become "?".
// Linux: the character set of the user's locale (LC_ALL, LC_CTYPE, LANG), read from the
// environment each time, so UTF-8 in the usual locales and GB18030 in a GB18030 one; the C
// and POSIX locales, whose set is plain ASCII, get UTF-8. Windows: the ANSI code page.
QByteArray toSystemCodePage(QStringView text);
// The text for the terminal the program was started from, as the terminal shows it. Linux:
// as toSystemCodePage. Windows: the console's output code page (GetConsoleOutputCP, the OEM
// one unless chcp changed it: 936 on a Chinese system, 437 on an American one) when the
// program has a console, else the ANSI code page.
QByteArray toTerminalCodePage(QStringView text);
// Whether the system's manual describes the program (man qingshu): the Linux package installs
// a manual page; Windows has no such manual.
bool hasManualPages();
// The text in the code page of that name as Qt's converters know it ("GB18030", "UTF-8",
// "windows-936"); characters it cannot hold become "?". An unknown name gives UTF-8.
QByteArray toCodePage(QStringView text, const char *codePage);

// Requests to the window manager that Qt's window flags cannot make, for a window that Qt
// has created but not yet shown (or shown already, where the system allows it):
// the window can be neither moved nor resized by the user...
void forbidWindowMoves(QWindow *window);
// ...and has no button in the taskbar.
void keepOutOfTaskbar(QWindow *window);

} // namespace platform
