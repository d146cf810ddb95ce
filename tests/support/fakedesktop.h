// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Desktop for tests: records every message box, every save dialog and every program it
// would have started, and answers questions and save dialogs from queues. A question or a
// dialog with no answer queued fails the test at once instead of waiting for a click that
// never comes.

#include "ui/kit/desktop.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QUrl>

class FakeDesktop final : public Desktop {
public:
    bool showMessage(QWidget *parent, const MessageRequest &request) override;
    bool openUrl(const QUrl &url) override;
    bool openTextFile(const QString &path) override;

    QString chooseFileToOpen(QWidget *parent, const FileRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileRequest &request) override;

    void answerNextQuestion(bool yes) { m_answers.enqueue(yes); }
    // The path the next file dialog gives; empty: the user cancels.
    void chooseNextFile(const QString &path) { m_files.enqueue(path); }

    // The texts of all messages so far, in order.
    QStringList texts() const;
    // The last message, or an empty one when none was shown.
    MessageRequest last() const { return messages.isEmpty() ? MessageRequest {} : messages.last(); }
    void reset();

    QList<MessageRequest> messages;
    QList<QUrl> openedUrls;
    QStringList openedFiles;
    QList<FileRequest> fileRequests;
    bool launchSucceeds = true;

private:
    QString chooseFile(const FileRequest &request);

    QQueue<bool> m_answers;
    QQueue<QString> m_files;
};
