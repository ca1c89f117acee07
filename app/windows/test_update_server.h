// For the tests of the update check: a small web server on 127.0.0.1 and a wait for background work.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace kr7::testing {

// A small web server on 127.0.0.1: answers each GET with the body stored for its path, or with a
// redirection, else 404.
class TestServer : public QObject {
public:
    TestServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    const QByteArray path = buffer->split(' ').value(1);
                    requests << QString::fromLatin1(path);
                    // A path that never answers: the client's time limit ends the wait.
                    if (silent.contains(QString::fromLatin1(path)))
                        return;
                    QByteArray reply;
                    if (redirects.contains(QString::fromLatin1(path))) {
                        reply = "HTTP/1.1 302 Found\r\nLocation: " + redirects.value(QString::fromLatin1(path))
                                + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    } else if (files.contains(QString::fromLatin1(path))) {
                        const QByteArray body = files.value(QString::fromLatin1(path));
                        reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                                + "\r\nConnection: close\r\n\r\n" + body;
                    } else {
                        reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    }
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QMap<QString, QByteArray> files;
    // Paths answered with a redirection to the address given.
    QMap<QString, QByteArray> redirects;
    QStringList silent;
    QStringList requests;
};

// Waits for a background step of the test's own (at most ten seconds).
template <typename Done>
void waitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace kr7::testing
