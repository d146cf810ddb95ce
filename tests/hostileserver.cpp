// SPDX-License-Identifier: GPL-3.0-or-later
// The test server as a program, for scripts/hostile.sh: serves /version.txt on 127.0.0.1
// with one behaviour until killed. Prints "ready" once it listens, "request" at the first
// request, and "closed N ms" when the client has closed every connection, N counted from the
// first request.
// With MODE "all" it serves every mode at once, each at /MODE (/never, /trickle, /19, /404 ...),
// for the download tests of a build that has no server of its own (the Windows build under Wine).
// usage: hostileserver PORT MODE

#include "tests/support/versions.h"
#include "tests/support/versionserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <map>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    using B = VersionServer::Behaviour;
    const std::map<std::string, B> behaviours {
        { "never", B::NeverAnswer },
        { "trickle", B::Trickle },
        { "short", B::ShortBody },
        { "gzip", B::GzipBomb },
        { "chunked", B::EndlessChunked },
        { "headers", B::EndlessHeaders },
        { "headerline", B::EndlessHeaderLine },
        { "file", B::RedirectToFile },
        { "data", B::RedirectToData },
        { "loop", B::RedirectLoop },
        { "statusonly", B::StatusThenClose },
        { "cutheaders", B::HeadersCutShort },
        { "shortclosed", B::ShortBodyClosed },
        { "chunkclosed", B::ChunkedClosed },
        { "nolocation", B::RedirectNowhere },
    };
    const std::map<std::string, QByteArray> bodies {
        { "19", "19" },
        { "18", "18" },
        { "newer", testversions::newer() }, // one above the build's version
        { "same", testversions::same() },   // the build's version
        { "empty", "" },
        { "garbage", QByteArray(4096, '\x9c') },
    };

    VersionServer server;
    const QString path = QStringLiteral("/version.txt");
    const std::string mode = argv[2];
    if (mode == "all") {
        for (const auto &[name, behaviour] : behaviours)
            server.misbehave(QStringLiteral("/%1").arg(QString::fromStdString(name)), behaviour);
        for (const auto &[name, body] : bodies)
            server.publish(QStringLiteral("/%1").arg(QString::fromStdString(name)), body);
        for (const int status : { 204, 304, 404, 500 })
            server.answerStatus(QStringLiteral("/%1").arg(status), status);
    } else if (const auto found = behaviours.find(mode); found != behaviours.end())
        server.misbehave(path, found->second);
    else if (const auto body = bodies.find(mode); body != bodies.end())
        server.publish(path, body->second);
    else if (const int status = QByteArray(argv[2]).toInt())
        server.answerStatus(path, status);
    else
        return 2;
    if (!server.listen(static_cast<quint16>(QByteArray(argv[1]).toUInt())))
        return 1;

    QElapsedTimer sinceRequest;
    server.onRequest = [&] {
        if (!sinceRequest.isValid()) {
            sinceRequest.start();
            std::printf("request\n");
            std::fflush(stdout);
        }
    };
    bool reported = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!reported && server.requests > 0 && server.openConnections == 0) {
            reported = true;
            std::printf("closed %lld ms\n", static_cast<long long>(sinceRequest.elapsed()));
            std::fflush(stdout);
        }
    });
    watch.start(5);
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
