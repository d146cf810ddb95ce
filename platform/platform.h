// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything that differs between Linux and Windows, behind small functions. Each system has
// its own files under linux/ and windows/; the build picks one set, so no other unit needs to
// know which system it runs on.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;
class QUrl;
class QWindow;

namespace platform {

// Whether the program can hope to open a window before Qt starts. Linux: the environment
// names a display that the platform Qt will pick could use (DISPLAY for X11, WAYLAND_DISPLAY
// for Wayland, with QT_QPA_PLATFORM unset or naming only those; other platforms such as
// offscreen are Qt's to judge). Windows: always, since the desktop is always there.
bool graphicalDesktopNamed();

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
// user's alone ($XDG_RUNTIME_DIR when it is one, else /tmp/qingshu-<uid>, made 0700 when
// missing), never a directory other users share. Windows: GetTempPath.
NativePath tempDirectory();
#ifndef Q_OS_WIN
// <parent>/qingshu-<uid>, made owner-only when missing; empty when it is there but is not a
// directory of this user's alone (a link, another user's, open to the group or to others).
NativePath ownFolderIn(const NativePath &parent);
#endif

// Puts a new file holding contents in the place of target: written under a fresh hidden
// name beside it, owner-only, then put in place by replaceFile. False, with target left as
// it was, when target is a file this user may not write or the new file could not be made,
// written or renamed into place.
bool replaceFileWith(const NativePath &target, QByteArrayView contents);

// Puts the file at from in the place of to in one step. An existing file at to is replaced
// whole; a symbolic link at to is replaced itself, never followed.
bool replaceFile(const QString &from, const QString &to);

// Asks the system to start writing length bytes of file from offset to the disk. Only
// advice: where the system has no such call it does nothing.
void startWriteBack(QFileDevice &file, qint64 offset, qint64 length);

// Why a file could not be saved.
enum class SaveError {
    ReadOnlyFile,        // a file of that name is there and is read-only
    CannotCreate,        // no file can be created there (the directory refuses new files)
    CannotWrite,         // writing or replacing failed, for instance on a full disk; the old file is kept
    CannotWriteInPlace,  // writing the existing file in place failed; it may now be incomplete
    DirectoryOfThatName, // a directory has the file's name
    NotRegularFile,      // something else than a file has that name (a FIFO, a device, a socket)
    ForeignLink,         // a link of another user's in a shared directory, which the system would not follow
    DirectoryGone,       // the directory has been deleted
};

// Saves a file whole: write gets the open file and returns false when a write failed. The
// bytes go to a temporary file beside the target, flushed to the disk, which then replaces
// it; the existing file's permissions are kept. When the directory refuses new files but
// the existing regular file may be written, it is rewritten in place. A relative path is
// taken relative to the working directory itself, whatever its name or length.
std::optional<SaveError> saveFile(const QString &path, const std::function<bool(QIODevice &file)> &write);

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
