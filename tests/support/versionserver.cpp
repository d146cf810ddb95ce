// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/versionserver.h"

#include "tests/support/versions.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

namespace {

// Used both as the size of the zero block that becomes one gzip member and as the chunk size of
// EndlessChunked: 1024 * 1024 = 1,048,576 bytes.
constexpr qint64 MiB = 1024 * 1024;

// 1 GiB of zeros as gzip: one member holding 1 MiB of zeros, repeated 1024 times, which a
// decoder takes as one stream. Made once, in about a millisecond.
const QByteArray &gzipBomb()
{
    // A function-local static, so the lambda runs on the first call only and every later call
    // returns the same array. The two calls in the GzipBomb answer, one for its size and one for
    // its bytes, therefore see one build.
    static const QByteArray bomb = [] {
        const QByteArray zeros(MiB, '\0');
        // compressBound counts a zlib wrapper, not the larger gzip header and trailer, so 32 bytes
        // are added to let one deflate with Z_FINISH write the whole member into this buffer.
        QByteArray member(compressBound(zeros.size()) + 32, Qt::Uninitialized);
        z_stream zs {};
        // Adding 16 to windowBits 15 makes zlib write a gzip header and trailer instead of a zlib
        // wrapper. memLevel 9 is zlib's largest.
        deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        // zlib's next_in is not const, hence the cast. deflate only reads from it.
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
        zs.avail_in = static_cast<uInt>(zeros.size());
        zs.next_out = reinterpret_cast<Bytef *>(member.data());
        zs.avail_out = static_cast<uInt>(member.size());
        deflate(&zs, Z_FINISH);
        // total_out is how many bytes the member really took. Cutting the buffer to that size lets
        // the 1024 repeats join whole members: 1024 × 1 MiB of zeros inflates to 1 GiB.
        member.resize(static_cast<qsizetype>(zs.total_out));
        deflateEnd(&zs);
        return member.repeated(1024);
    }();
    return bomb;
}

QByteArray statusLine(int status)
{
    // Only the statuses this server sends get their own reason phrase. Any other status, such as
    // 500, gives "HTTP/1.1 500 Error\r\n".
    const char *reason = status == 200 ? "OK"
        : status == 204                ? "No Content"
        : status == 302                ? "Found"
        : status == 304                ? "Not Modified"
        : status == 404                ? "Not Found"
                                       : "Error";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

} // namespace

VersionServer::VersionServer()
{
    // Port 0 by default, so the system picks a free port, which url() reads back. The
    // newConnection connection made here also serves a later listen(), because it is tied to
    // m_server and not to one port.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &VersionServer::accept);
}

bool VersionServer::listen(quint16 port)
{
    // The listener opened by the constructor is closed first, so requests are answered on the
    // given port only. If that port is taken, this returns false and the server then listens
    // nowhere.
    m_server.close();
    return m_server.listen(QHostAddress::LocalHost, port);
}

void VersionServer::accept()
{
    // The loop drains every pending connection, because one newConnection signal can stand for
    // several.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        ++openConnections;
        // The buffer and the timer are shared by the two lambdas through shared_ptr. They outlive
        // accept() and are freed when the lambdas' connections go with the socket.
        auto request = std::make_shared<QByteArray>();
        auto sinceRequest = std::make_shared<QElapsedTimer>();
        connect(socket, &QTcpSocket::readyRead, this, [=] {
            // The timer starts at the first bytes of the request, not at the connection, and only
            // once per connection. longestAnswerMs therefore runs from the request's arrival.
            if (!sinceRequest->isValid())
                sinceRequest->start();
            serve(socket, *request);
        });
        connect(socket, &QTcpSocket::disconnected, this, [=] {
            --openConnections;
            // A connection that never sent anything has an invalid timer and does not count toward
            // longestAnswerMs.
            if (sinceRequest->isValid())
                longestAnswerMs = std::max(longestAnswerMs, sinceRequest->elapsed());
            // deleteLater and not delete, because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void VersionServer::publish(const QString &path, const QByteArray &body)
{
    // insert replaces any earlier answer for the path, so among publish, answerStatus and
    // misbehave the latest call wins.
    m_answers.insert(path, Answer { 200, body });
}

void VersionServer::answerStatus(const QString &path, int status)
{
    // 204 and 304 get an empty body. Every other status carries newer(), so a client that took the
    // body of, say, a 500 would read a new version from it.
    m_answers.insert(path, Answer { status, status == 204 || status == 304 ? QByteArray() : testversions::newer() });
}

void VersionServer::misbehave(const QString &path, Behaviour behaviour)
{
    // The status and body stay unused: misbehaves makes answer() go to the switch on behaviour.
    m_answers.insert(path, Answer { 0, {}, true, behaviour });
}

QUrl VersionServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

QUrl VersionServer::refusingUrl()
{
    // Bound for the whole run and never listened on.
    static const quint16 port = [] {
        // Binding to port 0 makes the kernel choose the port. The descriptor is kept open and
        // never listened on, so connections to it are refused. Any failure ends the run.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            qFatal("no port to hold for a refused connection");
        // getsockname returned the chosen port in network byte order.
        return ntohs(address.sin_port);
    }();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(port));
}

void VersionServer::serve(QTcpSocket *socket, QByteArray &request)
{
    // A request is a few hundred bytes; more without its end is not one.
    request += socket->read(64 * 1024 - request.size());
    // The read is capped so the buffer never passes 64 KiB; with 60 KiB held, at most 4 KiB more
    // is taken. Until the blank line that ends the headers arrives, the partial request waits here
    // for the next readyRead.
    if (!request.contains("\r\n\r\n"))
        return;
    // The path is the second word of a line such as "GET /version.txt HTTP/1.1". Without one it is
    // empty, which gets 404 unless an empty path was registered.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
    // Lines split on '\n' keep their '\r', which trimmed() removes. The name is matched without
    // regard to case, and the last User-Agent line wins.
    for (const QByteArray &line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith("user-agent:"))
            userAgent = line.mid(int(qstrlen("user-agent:"))).trimmed();
    }
    // Cleared before answering, so a second request on the same connection starts from nothing.
    request.clear();
    ++requests;
    // Runs before any byte of the answer is written, so a test can act while the client still
    // waits.
    if (onRequest)
        onRequest();
    answer(socket, path, m_answers.value(path, Answer { 404, "not found" }));
}

void VersionServer::send(QTcpSocket *socket, const QByteArray &bytes)
{
    // Adds what write reports as queued, not what reached the client.
    bytesSent += socket->write(bytes);
}

void VersionServer::answer(QTcpSocket *socket, const QString &path, const Answer &answer)
{
    // A normal answer ends with Connection: close and disconnectFromHost, which sends the queued
    // bytes before closing.
    if (!answer.misbehaves) {
        QByteArray head = statusLine(answer.status) + "Content-Type: text/plain\r\n";
        if (answer.status != 204 && answer.status != 304)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        send(socket, head + "Connection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
        return;
    }

    const QByteArray ok = statusLine(200);
    // A redirect has an empty body and leaves the connection open.
    const auto redirect = [&](const QByteArray &location) {
        send(socket, statusLine(302) + "Location: " + location + "\r\nContent-Length: 0\r\n\r\n");
    };
    switch (answer.behaviour) {
    case Behaviour::NeverAnswer:
        break;
    case Behaviour::Trickle: {
        send(socket, ok + "Content-Length: 1000\r\n\r\n");
        // The timer is a child of the socket and goes with it. At one byte a second, the declared
        // 1000 bytes would take about 1000 s.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [=] { send(socket, "1"); });
        timer->start(1000);
        break;
    }
    case Behaviour::ShortBody:
        // Declares 1000 bytes but sends only the few bytes of same(), and leaves the connection
        // open.
        send(socket, ok + "Content-Length: 1000\r\n\r\n" + testversions::same());
        break;
    case Behaviour::GzipBomb:
        send(socket,
            ok + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzipBomb().size()) + "\r\n\r\n"
                + gzipBomb());
        break;
    case Behaviour::EndlessChunked:
        // Each piece is the hex size "100000", CRLF, 1 MiB of '1' and CRLF. The terminating
        // zero-size chunk is never sent.
        stream(socket, ok + "Transfer-Encoding: chunked\r\n\r\n",
            QByteArray::number(MiB, 16) + "\r\n" + QByteArray(MiB, '1') + "\r\n");
        break;
    case Behaviour::EndlessHeaders:
        // Each piece is 4096 lines of 14 bytes, 57,344 bytes in all, and the blank line that ends
        // the headers never comes.
        stream(socket, ok, QByteArray("X-Endless: 1\r\n").repeated(4096));
        break;
    case Behaviour::EndlessHeaderLine:
        // The header's value grows by 64 KiB at a time and is never ended by a CRLF.
        stream(socket, ok + "X-Endless: ", QByteArray(64 * 1024, 'a'));
        break;
    case Behaviour::RedirectToFile:
        redirect("file:///etc/hostname");
        break;
    case Behaviour::RedirectToData:
        redirect("data:text/plain," + testversions::newer());
        break;
    case Behaviour::RedirectLoop:
        // The Location is this server's URL for the same path, so following it leads back here
        // each time.
        redirect(url(path).toEncoded());
        break;
    case Behaviour::StatusThenClose:
        send(socket, ok);
        socket->disconnectFromHost();
        break;
    case Behaviour::HeadersCutShort:
        send(socket, ok + "Content-Type: text/plain\r\n");
        socket->disconnectFromHost();
        break;
    case Behaviour::ShortBodyClosed:
        send(socket, ok + "Content-Length: 1000\r\n\r\n" + testversions::same());
        socket->disconnectFromHost();
        break;
    case Behaviour::ChunkedClosed:
        // One chunk holding same(), with its size in hex, then a close before the zero-size chunk.
        send(socket,
            ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(testversions::same().size(), 16) + "\r\n"
                + testversions::same() + "\r\n");
        socket->disconnectFromHost();
        break;
    case Behaviour::RedirectNowhere:
        // A 302 without a Location header, whose body holds a newer version.
        send(socket,
            statusLine(302) + "Content-Length: " + QByteArray::number(testversions::newer().size()) + "\r\n\r\n"
                + testversions::newer());
        socket->disconnectFromHost();
        break;
    }
}

void VersionServer::stream(QTcpSocket *socket, const QByteArray &head, const QByteArray &piece)
{
    send(socket, head);
    // Keeps less than two pieces queued. With 1 MiB pieces and 0.5 MiB waiting, one more is
    // written. It stops once the socket leaves the connected state.
    const auto more = [=] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < piece.size())
            send(socket, piece);
    };
    // Refills on each bytesWritten. The socket is the context, so the connection ends with the
    // socket. The first call fills the buffer at once.
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}
