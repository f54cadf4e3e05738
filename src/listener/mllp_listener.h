#pragma once

#include "ack_builder.h"
#include "hl7/mllp_frame_reader.h"
#include "listener_stats.h"

#include <QHostAddress>
#include <QObject>

#include <unordered_map>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// An MLLP test peer: accepts any number of TCP connections, cuts each stream into frames and
// answers every frame with an HL7 ACK. With UDP on it also takes one or more frames per datagram
// on the same port; those are counted but not answered (a datagram sender does not read).
class MllpListener final : public QObject
{
    Q_OBJECT

public:
    explicit MllpListener(AckBuilder acks = AckBuilder(), QObject *parent = nullptr);
    ~MllpListener() override;
    Q_DISABLE_COPY_MOVE(MllpListener)

    // Port 0 picks a free port (port() tells which); with udp the datagram socket binds the same
    // port. False with errorString() when an address cannot be bound.
    bool listen(const QHostAddress &address, quint16 port, bool udp);
    void close();
    QString errorString() const { return _errorString; }
    QHostAddress address() const;
    quint16 port() const;
    const ListenerStats &stats() const { return _stats; }
    qint64 openConnections() const { return static_cast<qint64>(_readers.size()); }

Q_SIGNALS:
    void frameReceived(const QByteArray &frame);
    void connectionOpened(const QString &peer);
    void connectionClosed(const QString &peer);

private:
    void _onNewConnection();
    void _onReadyRead(QTcpSocket *socket);
    void _onDisconnected(QTcpSocket *socket);
    void _onDatagrams();
    // The reply to write back, or nothing for a datagram.
    QByteArray _handleFrame(const QByteArray &frame, bool answer);

    AckBuilder _acks;
    ListenerStats _stats;
    QTcpServer *_server;
    QUdpSocket *_udpSocket = nullptr;
    std::unordered_map<QTcpSocket *, MllpFrameReader> _readers;
    QString _errorString;
};
