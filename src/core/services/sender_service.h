#pragma once

#include "connection_target.h"
#include "hl7/mllp_frame_reader.h"
#include "models/delivery_counts.h"
#include "result.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

class QTcpSocket;
class QUdpSocket;
struct DeviceMessage;

// What sendMessage gives for a message handed to the transport.
struct SendReceipt
{
    quint64 ticket = 0; // names the message in its Settlement
    bool awaitsReply = false; // it ends later in a Settlement; otherwise it has ended as sent
};

// How a message that awaited a reply ended: answered (acknowledged or rejected), or unanswered
// when the connection went before the reply came.
struct Settlement
{
    quint64 ticket = 0;
    QString controlId; // MSH-10 of the message
    MessageOutcome outcome = MessageOutcome::unanswered;
    QString ackCode; // MSA-1 of the reply, empty without one
    QString reason; // why a message is unanswered
};

// Delivers messages to one target: MLLP frames in ISO-8859-1 over a TCP connection, or one frame
// per UDP datagram. On TCP with wait-for-ACK on it matches reply frames to the messages still
// awaiting one; it reconnects on its own after a failed attempt or a lost connection.
class SenderService final : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(bool)>;
    using ConnectDone = std::function<void(const Result<> &)>;

    static constexpr std::chrono::milliseconds defaultReconnectDelay {5000};

    explicit SenderService(QObject *parent = nullptr);
    ~SenderService() override;
    Q_DISABLE_COPY_MOVE(SenderService)

    // Called once per reply that settled a message: true for an acknowledgement, false for a
    // negative one.
    Callback onAckReceived;
    // Called with the connection state whenever it is reported; also by every disconnect().
    Callback onConnectionChanged;

    // The target as last given to connect(); automatic attempts reuse it.
    const ConnectionTarget &target() const { return _target; }
    bool isConnected() const { return _isConnected; }
    bool shouldReconnect() const { return _shouldReconnect; }
    bool isReconnecting() const { return _isReconnecting; }
    // Messages written on the current TCP connection that no reply has answered yet.
    qint64 pendingAcks() const { return qint64(_outstanding.size()); }
    // Whether a message sent now would await a reply.
    bool awaitsReplies() const;
    // The open sockets, for tests; none while disconnected.
    QTcpSocket *tcpSocket() const { return _tcpSocket; }
    QUdpSocket *udpSocket() const { return _udpSocket; }

    // Closes a transport that is still open and runs one connection attempt to the target; done
    // receives its result when it ends (an attempt abandoned by disconnect() or a newer
    // connect() fails with "Connection attempt abandoned"). Failed attempts and lost
    // connections are retried every reconnectDelay() until disconnect().
    void connect(const ConnectionTarget &target, ConnectDone done = {});
    // Frames, encodes and writes the message. A receipt once the bytes are handed to the
    // transport; otherwise the reason, and the message has ended as a send error.
    Result<SendReceipt> sendMessage(const DeviceMessage &message);
    // Closes everything and ends automatic reconnection; messages still awaiting a reply end as
    // unanswered. Any state, any number of times.
    void disconnect();

    // Flow control for whoever writes faster than the network takes it: bytes written to the
    // TCP connection that the system has not taken yet, and a push of them towards it.
    qint64 bytesToWrite() const;
    void flush();

    void setReconnectDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds reconnectDelay() const;

Q_SIGNALS:
    void connectionChanged(bool connected);
    // A message that awaited a reply has ended.
    void messageSettled(const Settlement &settlement);
    // The system took bytes from the TCP connection's queue.
    void bytesWritten();

private:
    struct Outstanding
    {
        quint64 ticket;
        QString controlId;
    };

    void _connectInternal();
    void _openTcp();
    void _openUdp(quint64 attempt);
    void _bindUdp(const QHostAddress &address);
    void _attemptSucceeded();
    void _attemptFailed(const QString &reason);
    void _finishAttempt(const Result<> &result);
    void _abandonAttempt();
    Result<SendReceipt> _sendMessageInternal(const DeviceMessage &message);
    static QString _wrapMLLP(const QString &message);
    Result<SendReceipt> _sendFailed(const QString &reason, bool dropConnection);
    void _onTcpConnected();
    void _onTcpData();
    void _onTcpEndOfStream();
    void _onTcpError();
    void _onReplyFrame(const QByteArray &frame);
    void _handleDisconnection();
    void _scheduleReconnect();
    void _cleanupSocket();
    void _closeUdpSocket();
    void _releaseTransport(const QString &reason);
    void _dropOutstanding(const QString &reason);
    void _reportConnection(bool connected);

    QTcpSocket *_tcpSocket = nullptr;
    QUdpSocket *_udpSocket = nullptr;
    ConnectionTarget _target;
    bool _isConnected = false;
    bool _shouldReconnect = false;
    std::deque<Outstanding> _outstanding;
    bool _isReconnecting = false;

    QHostAddress _udpTarget;
    MllpFrameReader _replyReader;
    QTimer _reconnectTimer;
    quint64 _nextTicket = 0;
    // Bumped whenever an attempt is abandoned, so that a late host lookup result is ignored.
    quint64 _attempt = 0;
    bool _attemptUnderWay = false;
    ConnectDone _attemptDone;
};
