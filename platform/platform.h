#pragma once

// Everything that differs between Linux and Windows, behind small functions. Each system has
// its own files under linux/ and windows/; the build picks one set, so no other unit needs to
// know which system it runs on.

#include <QByteArray>
#include <QString>
#include <QStringView>

class QFileDevice;
class QUrl;
class QWindow;

namespace platform {

// Opening things with other programs. Each is handed over as data, never through a shell;
// false when nothing could be started.
bool openUrl(const QUrl &url);
// A text file in the user's text editor (Notepad on Windows).
bool openTextFile(const QString &path);
// A file with the desktop's default application for its type.
bool openDocument(const QString &path);

// The user's temporary directory: an absolute path of an existing directory, or empty when
// the system names none.
QString tempDirectory();

// Puts the file at from in the place of to in one step. An existing file at to is replaced
// whole; a symbolic link at to is replaced itself, never followed.
bool replaceFile(const QString &from, const QString &to);

// Asks the system to start writing length bytes of file from offset to the disk. Only
// advice: where the system has no such call it does nothing.
void startWriteBack(QFileDevice &file, qint64 offset, qint64 length);

// The text in the system's code page for text files; characters it cannot hold become "?".
QByteArray toSystemCodePage(QStringView text);

// Requests to the window manager that Qt's window flags cannot make, for a window that Qt
// has created but not yet shown (or shown already, where the system allows it):
// the window can be neither moved nor resized by the user...
void forbidWindowMoves(QWindow *window);
// ...and has no button in the taskbar.
void keepOutOfTaskbar(QWindow *window);

} // namespace platform
