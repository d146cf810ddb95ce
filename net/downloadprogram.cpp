// SPDX-License-Identifier: GPL-3.0-or-later
// A Download's transfer in the helper program qingshu-fetch (net/fetchprogram.cpp), so that
// the program itself never loads libcurl. The helper lies at QINGSHU_FETCH_PROGRAM, a path
// relative to the program's own folder, where the build and the installation both put it.

#include "net/downloadtransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace net {

struct Download::Transfer::State {
    QProcess helper;
    qint64 maxBytes = 0;
};

namespace {

QString fetchProgram()
{
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QINGSHU_FETCH_PROGRAM)));
}

// The helper's answer: a line with the most body bytes it held, then the body of a whole answer.
DownloadResult answer(QProcess &helper, int exitCode, QProcess::ExitStatus status, qint64 maxBytes)
{
    DownloadResult result;
    if (status != QProcess::NormalExit)
        return result;
    const QByteArray output = helper.readAllStandardOutput();
    const qsizetype lineEnd = output.indexOf('\n');
    if (lineEnd < 0)
        return result;
    result.peakBytesHeld = output.left(lineEnd).toLongLong();
    if (exitCode == 0 && output.size() - lineEnd - 1 <= maxBytes)
        result.body = output.mid(lineEnd + 1);
    return result;
}

// The line of the peak: a number of at most 20 digits and its line end.
constexpr qint64 PeakLineBytes = 21;

} // namespace

Download::Transfer::Transfer(Download &download, const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes)
    : m_state(std::make_shared<State>())
{
    QProcess &helper = m_state->helper;
    m_state->maxBytes = maxBytes;
    helper.setProgram(fetchProgram());
    helper.setArguments(
        { QString::fromLatin1(url.toEncoded()), QString::number(timeout.count()), QString::number(maxBytes) });
    helper.setStandardInputFile(QProcess::nullDevice());
    // What the helper has to say besides its answer (a sanitizer's report in a test build)
    // goes where the program's own messages go.
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Queued, so that every report comes through the event loop: a helper that cannot be
    // started is reported by start() itself.
    QObject::connect(
        &helper, &QProcess::readyReadStandardOutput, &download,
        [this, &download] {
            // Never more than the answer can be.
            if (m_state->helper.bytesAvailable() > m_state->maxBytes + PeakLineBytes) {
                abandon();
                download.finish({});
            }
        },
        Qt::QueuedConnection);
    QObject::connect(
        &helper, &QProcess::finished, &download,
        [this, &download](int exitCode, QProcess::ExitStatus status) {
            download.finish(answer(m_state->helper, exitCode, status, m_state->maxBytes));
        },
        Qt::QueuedConnection);
    QObject::connect(
        &helper, &QProcess::errorOccurred, &download,
        [&download](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                download.finish({});
        },
        Qt::QueuedConnection);
    helper.start(QIODevice::ReadOnly);
}

Download::Transfer::~Transfer()
{
    // Nothing more is reported to the Download, which is going.
    QObject::disconnect(&m_state->helper, nullptr, nullptr, nullptr);
    abandon();
    // A killed helper ends at once; this only collects it.
    m_state->helper.waitForFinished();
}

void Download::Transfer::abandon()
{
    if (m_state->helper.state() != QProcess::NotRunning)
        m_state->helper.kill();
}

} // namespace net
