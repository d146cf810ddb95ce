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

// A file to be chosen by the user: the dialog's title, the types offered ("青枢规划文件
// (*.qsplan)"), the path suggested and the suffix given to a name typed without one.
struct FileRequest {
    QString title;
    QString filter;
    QString suggestedPath;
    QString defaultSuffix;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows a modal message box; true when the user answered Yes.
    virtual bool showMessage(QWidget *parent, const MessageRequest &request) = 0;
    // Opens a web address in the user's browser; false when nothing could be started.
    virtual bool openUrl(const QUrl &url) = 0;
    // Opens a text file in the user's text editor; false when nothing could be started.
    virtual bool openTextFile(const QString &path) = 0;
    // Opens a file with the desktop's default application for its type (a spreadsheet for
    // a table); false when nothing could be started. A desktop that does not tell the two
    // apart opens it as it opens a text file.
    virtual bool openDocument(const QString &path) { return openTextFile(path); }
    // Asks for an existing file to open, or for a file to save (an existing one confirmed
    // by the user); empty when the user cancelled. A desktop that cannot ask gives empty.
    virtual QString chooseFileToOpen(QWidget *parent, const FileRequest &request);
    virtual QString chooseFileToSave(QWidget *parent, const FileRequest &request);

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
    bool openUrl(const QUrl &url) override;
    bool openTextFile(const QString &path) override;
    bool openDocument(const QString &path) override;
    QString chooseFileToOpen(QWidget *parent, const FileRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileRequest &request) override;
};
