// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tiny HTTP server on 127.0.0.1 for the update-check tests. It runs in the test's own
// thread: the test waits for the check in the event loop, which serves the requests. Besides
// publishing files it can misbehave as a hostile site would.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

class VersionServer : public QObject {
public:
    enum class Behaviour {
        NeverAnswer,       // reads the request and never answers; the connection stays open
        Trickle,           // 200 with a body that comes one byte a second
        ShortBody,         // Content-Length larger than the body, then the connection stays open
        GzipBomb,          // Content-Encoding: gzip, 1 GiB of zeros in about 1 MiB
        EndlessChunked,    // a chunked body of 1 MiB chunks that never ends
        EndlessHeaders,    // header lines without end
        EndlessHeaderLine, // one header line that never ends
        RedirectToFile,    // 302 to file:///etc/hostname
        RedirectToData,    // 302 to a data: URL holding a newer version
        RedirectLoop,      // 302 to the same path again, without end
        StatusThenClose,   // "HTTP/1.1 200 OK" and nothing more, then the connection is closed
        HeadersCutShort,   // a status and a header line without the headers' end, then closed
        ShortBodyClosed,   // Content-Length larger than the body, then the connection is closed
        ChunkedClosed,     // a chunked body whose last chunk never comes, then closed
        RedirectNowhere,   // 302 without Location, with a newer version as body
    };

    VersionServer();

    // GET path answers 200 with body; any other path answers 404.
    void publish(const QString &path, const QByteArray &body);
    // GET path answers with the given status (204, 304, 404, 500 ...) and, where the status
    // allows one, a newer version as body.
    void answerStatus(const QString &path, int status);
    void misbehave(const QString &path, Behaviour behaviour);
    // GET path is read and never answered; the connection stays open.
    void neverAnswer(const QString &path) { misbehave(path, Behaviour::NeverAnswer); }
    QUrl url(const QString &path) const;
    // Listens on port instead of a free one (for a server started by a script).
    bool listen(quint16 port);
    // An address on 127.0.0.1 where nothing listens: a port this process holds without
    // listening, so no other program can take it meanwhile and every connection is refused.
    static QUrl refusingUrl();

    // Runs when a request has arrived, before it is answered.
    std::function<void()> onRequest;
    int requests = 0;
    // The User-Agent of the latest request.
    QByteArray userAgent;
    // Connections the client has not yet closed.
    int openConnections = 0;
    // Bytes sent on all connections.
    qint64 bytesSent = 0;
    // The longest time from a request's arrival to the client's closing of its connection,
    // measured here, where a loaded client's own delays do not count.
    qint64 longestAnswerMs = 0;

private:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool misbehaves = false;
        Behaviour behaviour = Behaviour::NeverAnswer;
    };

    void accept();
    void serve(QTcpSocket *socket, QByteArray &request);
    void send(QTcpSocket *socket, const QByteArray &bytes);
    void answer(QTcpSocket *socket, const QString &path, const Answer &answer);
    // Writes more of an endless answer each time the socket's buffer runs low.
    void stream(QTcpSocket *socket, const QByteArray &head, const QByteArray &piece);

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
};
