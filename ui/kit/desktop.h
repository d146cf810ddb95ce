// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one seam between the windows and the desktop: message boxes, the question where to save
// a file, and opening things with other programs. Windows take a Desktop& so tests can read
// every message, answer every question and see what would have been opened, without a modal
// box or a launched program.

#include <QString>
#include <QStringView>

class QUrl;
class QWidget;

enum class MessageIcon { None, Information, Exclamation };
enum class MessageButtons { Ok, YesNo };

struct MessageRequest {
    MessageIcon icon = MessageIcon::None;
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

// Where to save a file: the dialog's title, the path it proposes (a folder and the file's
// name) and its filter of file types ("文本文件 (*.txt)").
struct SaveLocationRequest {
    QString title;
    QString proposedPath;
    QString filter;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows a modal message box; true when the user answered Yes.
    virtual bool showMessage(QWidget *parent, const MessageRequest &request) = 0;
    // Asks the user where to save a file, in the desktop's save dialog (which asks itself
    // before an existing file is replaced); the chosen path, or empty when the user cancelled.
    // A desktop that cannot ask gives no place.
    virtual QString chooseSaveLocation(QWidget *parent, const SaveLocationRequest &request);
    // Opens a web address in the user's browser; false when nothing could be started.
    virtual bool openUrl(const QUrl &url) = 0;
    // Opens a text file in the user's text editor; false when nothing could be started.
    virtual bool openTextFile(const QString &path) = 0;
    // Opens a file with the desktop's default application for its type (a spreadsheet for
    // a table); false when nothing could be started. A desktop that does not tell the two
    // apart opens it as it opens a text file.
    virtual bool openDocument(const QString &path) { return openTextFile(path); }

    // Opens a web address in the desktop's browser; the address is handed over as data,
    // never through a shell.
    void openInBrowser(QStringView url);

    void inform(QWidget *parent, MessageIcon icon, QStringView title, QStringView text);
    // A Yes/No question without an icon, under the application's title.
    bool ask(QWidget *parent, QStringView text);
};

// The real desktop: QMessageBox and the desktop's default applications.
class SystemDesktop final : public Desktop {
public:
    bool showMessage(QWidget *parent, const MessageRequest &request) override;
    QString chooseSaveLocation(QWidget *parent, const SaveLocationRequest &request) override;
    bool openUrl(const QUrl &url) override;
    bool openTextFile(const QString &path) override;
    bool openDocument(const QString &path) override;
};
