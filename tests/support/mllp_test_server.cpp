#include "mllp_test_server.h"

#include "hl7/mllp.h"

#include <QTcpSocket>

MllpTestServer::MllpTestServer(QObject *parent) : QObject(parent)
{
    _clock.start();
    QObject::connect(&_server, &QTcpServer::newConnection, this, &MllpTestServer::_accept);
}

MllpTestServer::~MllpTestServer() = default;

bool MllpTestServer::listen(quint16 port)
{
    return _server.listen(QHostAddress::LocalHost, port);
}

MllpTestServer::Responder MllpTestServer::replyWith(const QByteArray &code)
{
    return [code](const QByteArray &payload) {
        return reply(code, headerField(payload, 10));
    };
}

QList<QByteArray> MllpTestServer::payloads() const
{
    QList<QByteArray> result;
    for (const ReceivedFrame &frame : _received)
        result.append(frame.payload);
    return result;
}

QList<QByteArray> MllpTestServer::payloadsOfConnection(int connection) const
{
    QList<QByteArray> result;
    for (const ReceivedFrame &frame : _received) {
        if (frame.connection == connection)
            result.append(frame.payload);
    }
    return result;
}

QByteArray MllpTestServer::bytesOfConnection(int connection) const
{
    if (connection < 0 || connection >= connectionCount())
        return {};
    return _clients[size_t(connection)]->bytes;
}

int MllpTestServer::openConnectionCount() const
{
    int open = 0;
    for (const auto &client : _clients) {
        if (client->socket && client->socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    }
    return open;
}

void MllpTestServer::writeToClients(const QByteArray &bytes)
{
    for (const auto &client : _clients) {
        if (client->socket && client->socket->state() == QAbstractSocket::ConnectedState) {
            client->socket->write(bytes);
            client->socket->flush();
        }
    }
}

void MllpTestServer::closeClients()
{
    for (const auto &client : _clients) {
        if (client->socket)
            client->socket->disconnectFromHost();
    }
}

QByteArray MllpTestServer::frame(const QByteArray &payload)
{
    return mllp::wrap(payload);
}

QByteArray MllpTestServer::reply(const QByteArray &code, const QByteArray &controlId)
{
    return frame("MSH|^~\\&|LISTENER|TEST|MONITOR|ICU|20250101120000||ACK^R01|ACK" + controlId
                 + "|P|2.5\rMSA|" + code + '|' + controlId);
}

QByteArray MllpTestServer::headerField(const QByteArray &payload, int field)
{
    // MSH-1 is the separator itself, so MSH-n is the n-th piece of the split.
    return segmentField(payload, "MSH", field - 1);
}

QByteArray MllpTestServer::segmentField(const QByteArray &payload, const QByteArray &segment,
                                        int field)
{
    for (const QByteArray &line : payload.split('\r')) {
        const QList<QByteArray> fields = line.split('|');
        if (fields.first() == segment)
            return fields.value(field);
    }
    return {};
}

void MllpTestServer::_accept()
{
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        const int connection = connectionCount();
        _clients.push_back(std::make_unique<Client>(Client {socket, {}, {}, 0}));
        QObject::connect(socket, &QTcpSocket::readyRead, this,
                         [this, connection] { _read(connection); });
        // Bytes that came with the connection are already waiting.
        if (socket->bytesAvailable() > 0)
            _read(connection);
    }
}

void MllpTestServer::_read(int connection)
{
    Client &client = *_clients[size_t(connection)];
    const QByteArray bytes = client.socket->readAll();
    client.bytes += bytes;
    const int read = client.reads++;
    for (const QByteArray &payload : client.reader.feed(bytes)) {
        _received.append({payload, connection, _clock.elapsed(), read});
        Q_EMIT frameReceived(payload);
        if (!_responder)
            continue;
        if (const QByteArray answer = _responder(payload); !answer.isEmpty()) {
            client.socket->write(answer);
            client.socket->flush();
        }
    }
}
