#include "udp_test_receiver.h"

#include <QNetworkDatagram>

UdpTestReceiver::UdpTestReceiver(QObject *parent) : QObject(parent)
{
    QObject::connect(&_socket, &QUdpSocket::readyRead, this, &UdpTestReceiver::_read);
}

bool UdpTestReceiver::bind()
{
    return _socket.bind(QHostAddress::LocalHost, 0);
}

void UdpTestReceiver::_read()
{
    while (_socket.hasPendingDatagrams()) {
        const QByteArray data = _socket.receiveDatagram().data();
        _datagrams.append(data);
        Q_EMIT datagramReceived(data);
    }
}
