// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/download.h"

#include "net/downloadtransfer.h"

namespace net {

namespace {

// How much longer than its own timeout a Download waits for its transfer to report back.
constexpr std::chrono::milliseconds ReportMargin { 200 };

} // namespace

Download::Download(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes, QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the bound is the bound.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_transfer->abandon();
        finish({});
    });
    m_deadline.start(timeout + ReportMargin);
    m_transfer = std::make_unique<Transfer>(*this, url, timeout, maxBytes);
}

Download::~Download() = default;

void Download::finish(const DownloadResult &result)
{
    // A report that was under way when the deadline passed comes after it.
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    emit finished(result);
}

} // namespace net
