// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakedesktop.h"

#include <QTest>

// Every request is recorded before anything else, so texts() and last() include even one that
// fails the test; a box other than a YesNo question has no answer to give and returns false.
bool FakeDesktop::showMessage(QWidget *, const MessageRequest &request)
{
    messages.append(request);
    if (request.buttons != MessageButtons::YesNo)
        return false;
    // A question with nothing queued fails the test here and is taken as No.
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + request.text), __FILE__, __LINE__);
        return false;
    }
    return m_answers.dequeue();
}

bool FakeDesktop::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return launchSucceeds;
}

bool FakeDesktop::openTextFile(const QString &path)
{
    openedFiles.append(path);
    return launchSucceeds;
}

QString FakeDesktop::chooseFileToOpen(QWidget *, const FileRequest &request)
{
    return chooseFile(request);
}

QString FakeDesktop::chooseFileToSave(QWidget *, const FileRequest &request)
{
    return chooseFile(request);
}

// Both file dialogs come here: an empty queue fails the test and gives an empty path, the same as
// a cancel.
QString FakeDesktop::chooseFile(const FileRequest &request)
{
    fileRequests.append(request);
    if (m_files.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: ") + request.title), __FILE__, __LINE__);
        return {};
    }
    return m_files.dequeue();
}

QStringList FakeDesktop::texts() const
{
    QStringList result;
    for (const MessageRequest &message : messages)
        result.append(message.text);
    return result;
}

// Back to the start state for a new window, with launches succeeding again.
void FakeDesktop::reset()
{
    messages.clear();
    openedUrls.clear();
    openedFiles.clear();
    fileRequests.clear();
    m_answers.clear();
    m_files.clear();
    launchSucceeds = true;
}
