#pragma once

// A tiny HTTP server on 127.0.0.1 for the update-check tests. It runs in the test's own
// thread: the check's download waits in an event loop, which serves the requests.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>

class VersionServer : public QObject {
public:
    VersionServer();

    // GET path answers 200 with body; any other path answers 404.
    void publish(const QString &path, const QByteArray &body);
    // GET path is read and never answered; the connection stays open.
    void neverAnswer(const QString &path);
    QUrl url(const QString &path) const;
    // An address on 127.0.0.1 where nothing listens.
    static QUrl refusingUrl();

    // Runs when a request has arrived, before it is answered.
    std::function<void()> onRequest;
    int requests = 0;

private:
    void serve(class QTcpSocket *socket, QByteArray &request);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_bodies;
    QSet<QString> m_silent;
};
