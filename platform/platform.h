#pragma once

// Everything that differs between Linux and Windows, behind small functions. Each system has
// its own files under linux/ and windows/; the build picks one set, so no other unit needs to
// know which system it runs on.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;
class QUrl;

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

// The text in the system's code page for text files; characters it cannot hold become "?".
QByteArray toSystemCodePage(QStringView text);

} // namespace platform
