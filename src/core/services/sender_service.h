#pragma once

#include "hl7/mllp_frame_reader.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimer>

#include <chrono>
#include <functional>

class QTcpSocket;
class QUdpSocket;

// Delivers message texts to one target: MLLP frames in ISO-8859-1 over a TCP connection, or one
// frame per UDP datagram. On TCP with wait-for-ACK on it matches reply frames to the messages
// still awaiting one; it reconnects on its own after a failed attempt or a lost connection.
class SenderService final : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(bool)>;

    static constexpr std::chrono::milliseconds defaultReconnectDelay {5000};

    explicit SenderService(QObject *parent = nullptr);
    ~SenderService() override;
    Q_DISABLE_COPY_MOVE(SenderService)

    // Called once per counted reply: true for an acknowledgement, false for a negative one.
    Callback onAckReceived;
    // Called with the connection state whenever it is reported; also by every disconnect().
    Callback onConnectionChanged;

    QTcpSocket *tcpSocket() const { return _tcpSocket; }
    QUdpSocket *udpSocket() const { return _udpSocket; }
    QString host() const { return _host; }
    qint64 port() const { return _port; }
    QString protocol() const { return _protocol; }
    bool waitForAck() const { return _waitForAck; }
    bool isConnected() const { return _isConnected; }
    bool shouldReconnect() const { return _shouldReconnect; }
    // Messages written on the current TCP connection that no reply has answered yet.
    qint64 pendingAcks() const { return _outstanding.size(); }
    bool isReconnecting() const { return _isReconnecting; }
    // Control ids of the messages counted in pendingAcks, oldest first.
    QStringList outstandingControlIds() const { return _outstanding; }
    // Whether a message sent now would await a reply.
    bool awaitsReplies() const;

    // Stores the four values, closes a transport that is still open and runs one connection
    // attempt; done receives its result when it ends (an attempt abandoned by disconnect() or a
    // newer connect() gives false). Later automatic attempts reuse the stored values.
    void connect(const QString &host, qint64 port, const QString &protocol, bool waitForAck,
                 Callback done = {});
    // Frames, encodes and writes the message; true once the bytes are handed to the transport.
    bool sendMessage(const QString &message);
    // Closes everything and ends automatic reconnection. Any state, any number of times.
    void disconnect();

    void setReconnectDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds reconnectDelay() const;

    // MSH-10 of a message text, or an empty text when the message does not begin with MSH.
    static QString messageControlId(QStringView message);

Q_SIGNALS:
    void connectionChanged(bool connected);
    // A reply frame answered the outstanding message with this control id.
    void replyReceived(const QString &controlId, bool positive);
    // These outstanding messages will not be answered any more (connection lost or closed).
    void outstandingDropped(const QStringList &controlIds);

private:
    void _connectInternal();
    void _openTcp();
    void _openUdp(quint64 attempt);
    void _bindUdp(const QHostAddress &address);
    void _attemptSucceeded();
    void _attemptFailed(const QString &reason);
    void _finishAttempt(bool connected);
    void _abandonAttempt();
    bool _sendMessageInternal(const QString &message);
    static QString _wrapMLLP(const QString &message);
    void _sendFailed(const QString &reason);
    void _onTcpConnected();
    void _onTcpData();
    void _onTcpEndOfStream();
    void _onTcpError();
    void _onReplyFrame(const QByteArray &frame);
    void _handleDisconnection();
    void _scheduleReconnect();
    void _cleanupSocket();
    void _closeUdpSocket();
    void _releaseTransport();
    void _dropOutstanding();
    void _reportConnection(bool connected);

    QTcpSocket *_tcpSocket = nullptr;
    QUdpSocket *_udpSocket = nullptr;
    QString _host;
    qint64 _port = 0;
    QString _protocol = QStringLiteral("TCP");
    bool _waitForAck = true;
    bool _isConnected = false;
    bool _shouldReconnect = false;
    QStringList _outstanding;
    bool _isReconnecting = false;

    QHostAddress _udpTarget;
    MllpFrameReader _replyReader;
    QTimer _reconnectTimer;
    // Bumped whenever an attempt is abandoned, so that a late host lookup result is ignored.
    quint64 _attempt = 0;
    bool _attemptUnderWay = false;
    Callback _attemptDone;
};
