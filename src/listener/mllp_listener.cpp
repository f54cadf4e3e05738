#include "mllp_listener.h"

#include "services/connection_target.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

MllpListener::MllpListener(AckBuilder acks, QObject *parent)
    : QObject(parent), _acks(std::move(acks)), _server(new QTcpServer(this))
{
    QObject::connect(_server, &QTcpServer::newConnection, this, &MllpListener::_onNewConnection);
}

MllpListener::~MllpListener() = default;

bool MllpListener::listen(const QHostAddress &address, quint16 port, bool udp)
{
    if (!_server->listen(address, port)) {
        _errorString = _server->errorString();
        return false;
    }
    if (!udp)
        return true;
    _udpSocket = new QUdpSocket(this);
    if (!_udpSocket->bind(address, _server->serverPort())) {
        _errorString = _udpSocket->errorString();
        close();
        return false;
    }
    QObject::connect(_udpSocket, &QUdpSocket::readyRead, this, &MllpListener::_onDatagrams);
    return true;
}

void MllpListener::close()
{
    _server->close();
    delete std::exchange(_udpSocket, nullptr);
}

QHostAddress MllpListener::address() const
{
    return _server->serverAddress();
}

quint16 MllpListener::port() const
{
    return _server->serverPort();
}

void MllpListener::_onNewConnection()
{
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        // Without it every reply waits for the peer's delayed TCP acknowledgement.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _readers.emplace(socket, MllpFrameReader());
        _stats.addConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, this,
                         [this, socket] { _onReadyRead(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, this,
                         [this, socket] { _onDisconnected(socket); });
        Q_EMIT connectionOpened(hostPortText(socket->peerAddress().toString(), socket->peerPort()));
    }
}

void MllpListener::_onReadyRead(QTcpSocket *socket)
{
    const auto reader = _readers.find(socket);
    if (reader == _readers.end())
        return;
    const QList<QByteArray> frames = reader->second.feed(socket->readAll());
    if (frames.isEmpty())
        return;
    QByteArray replies;
    for (const QByteArray &frame : frames)
        replies += _handleFrame(frame, true);
    // One write and an immediate flush: the sender's next message may wait for this reply.
    socket->write(replies);
    socket->flush();
}

void MllpListener::_onDisconnected(QTcpSocket *socket)
{
    if (_readers.erase(socket) == 0)
        return;
    Q_EMIT connectionClosed(hostPortText(socket->peerAddress().toString(), socket->peerPort()));
    socket->deleteLater();
}

void MllpListener::_onDatagrams()
{
    while (_udpSocket && _udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _udpSocket->receiveDatagram();
        _stats.addDatagram();
        // Every datagram stands alone: a frame never continues into the next one.
        MllpFrameReader reader;
        const QList<QByteArray> frames = reader.feed(datagram.data());
        for (const QByteArray &frame : frames)
            _handleFrame(frame, false);
    }
}

QByteArray MllpListener::_handleFrame(const QByteArray &frame, bool answer)
{
    std::optional<MessageHeader> header;
    AckBuilder::Reply reply;
    if (answer) {
        reply = _acks.replyTo(frame);
        header = std::move(reply.header);
        _stats.addReply(reply.code);
    } else {
        header = MessageHeader::parse(frame);
    }
    if (header)
        _stats.addMessage(header->messageType);
    else
        _stats.addUnreadable();
    Q_EMIT frameReceived(frame);
    return std::move(reply.frame);
}
