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
    QString chooseSaveLocation(QWidget *parent, const SaveLocationRequest &request) override;
    bool openUrl(const QUrl &url) override;
    bool openTextFile(const QString &path) override;

    void answerNextQuestion(bool yes) { m_answers.enqueue(yes); }
    // The path the next save dialog gives; empty: the user cancels it.
    void answerNextSaveLocation(const QString &path) { m_locations.enqueue(path); }

    // The texts of all messages so far, in order.
    QStringList texts() const;
    // The last message, or an empty one when none was shown.
    MessageRequest last() const { return messages.isEmpty() ? MessageRequest {} : messages.last(); }
    void reset();

    QList<MessageRequest> messages;
    QList<SaveLocationRequest> saveLocationRequests;
    QList<QUrl> openedUrls;
    QStringList openedFiles;
    bool launchSucceeds = true;

private:
    QQueue<bool> m_answers;
    QQueue<QString> m_locations;
};
