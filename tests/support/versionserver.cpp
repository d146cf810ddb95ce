#include "tests/support/versionserver.h"

#include <QTcpSocket>

VersionServer::VersionServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [=] { serve(socket, *request); });
        }
    });
}

void VersionServer::publish(const QString &path, const QByteArray &body)
{
    m_bodies.insert(path, body);
}

void VersionServer::neverAnswer(const QString &path)
{
    m_silent.insert(path);
}

QUrl VersionServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

QUrl VersionServer::refusingUrl()
{
    // Bind a port, then free it: for the moment nothing listens there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(port));
}

void VersionServer::serve(QTcpSocket *socket, QByteArray &request)
{
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
    request.clear();
    ++requests;
    if (onRequest)
        onRequest();
    if (m_silent.contains(path))
        return;

    const auto found = m_bodies.constFind(path);
    const QByteArray status = found != m_bodies.cend() ? "200 OK" : "404 Not Found";
    const QByteArray body = found != m_bodies.cend() ? *found : QByteArray("not found");
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
