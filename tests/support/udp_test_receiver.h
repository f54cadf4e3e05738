#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

// A loopback UDP peer for tests: records every datagram it receives, one entry per datagram.
class UdpTestReceiver final : public QObject
{
    Q_OBJECT

public:
    explicit UdpTestReceiver(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(UdpTestReceiver)

    // Binds 127.0.0.1 on a port that the system picks.
    bool bind();
    quint16 port() const { return _socket.localPort(); }
    const QList<QByteArray> &datagrams() const { return _datagrams; }

Q_SIGNALS:
    void datagramReceived(const QByteArray &datagram);

private:
    void _read();

    QUdpSocket _socket;
    QList<QByteArray> _datagrams;
};
