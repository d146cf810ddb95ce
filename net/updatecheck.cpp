#include "net/updatecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace net {

bool downloadFile(const QUrl &url, QIODevice &target, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = manager.get(request);

    bool failed = false;
    qint64 received = 0;
    auto store = [&] {
        if (failed || !reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > maxBytes || target.write(chunk) != chunk.size()) {
            failed = true;
            reply->abort();
        }
    };

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, store);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        failed = true;
        reply->abort();
    });
    timer.start(timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reply->isFinished()) {
        // The loop was ended from outside, as when the program quits meanwhile.
        failed = true;
        reply->abort();
    }
    store();
    return !failed && reply->error() == QNetworkReply::NoError;
}

UpdateOutcome checkForUpdate(const QUrl &versionUrl, std::chrono::milliseconds timeout)
{
    QCoreApplication::processEvents();

    std::optional<std::int16_t> published;
    // Created anew and owner-only (on Linux without any name in the directory, where the
    // file system allows), read back through the same handle and then removed: no file at
    // any path that this check did not create is ever read or deleted.
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/qingshu-version-XXXXXX.txt"));
    if (scratch.open() && downloadFile(versionUrl, scratch, timeout) && scratch.seek(0)) {
        const QByteArray bytes = scratch.read(MaxVersionFileBytes + 1);
        if (bytes.size() <= MaxVersionFileBytes && scratch.error() == QFileDevice::NoError)
            published = publishedVersion(bytes);
    }
    scratch.close();
    scratch.remove();
    return compareVersions(published);
}

} // namespace net
