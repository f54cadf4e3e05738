#pragma once

#include "connection_target.h"
#include "hl7/mllp_frame_reader.h"
#include "models/delivery_counts.h"
#include "result.h"
#include "tls_configuration.h"

#include <QByteArrayList>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <vector>

class QSslSocket;
class QTcpSocket;
class QUdpSocket;
struct DeviceMessage;

// How messages are delivered over TCP: how long a reply may take, how often a message is written
// again, how many await a reply at once, and how many may wait their turn.
struct DeliveryOptions
{
    static constexpr std::chrono::milliseconds defaultResponseTimeout {10000};
    // The largest values the settings and the command line take.
    static constexpr std::chrono::seconds mostResponseTimeout {3600};
    static constexpr int mostResends = 100;
    static constexpr int mostWindow = 1000000;

    // A message without a reply after this long has timed out; 0: never.
    std::chrono::milliseconds responseTimeout = defaultResponseTimeout;
    // How often a timed-out message is written again, with the same MSH-10, before it fails.
    int resends = 0;
    // Messages awaiting a reply at once; 0: no limit. One is HL7's original mode: each message
    // waits for the reply to the one before it.
    int window = 1;
    // Messages waiting for the window or for the transport; beyond it they are dropped.
    int queueLimit = 1000;
    // Bytes written but not yet taken by the system, above which nothing more is written.
    qint64 highWater = qint64(1) << 20;
    // Keep messages handed over while disconnected, and write them once connected again.
    bool queueWhileDisconnected = false;
    // The most disconnect() waits for written bytes to leave before the socket is closed hard.
    std::chrono::milliseconds closeGrace {2000};
    // The most a TLS handshake may take once the TCP connection is open.
    std::chrono::milliseconds handshakeTimeout {10000};
};

// How a message ended.
struct Settlement
{
    quint64 ticket = 0;
    QString controlId; // MSH-10 of the message
    MessageOutcome outcome = MessageOutcome::unanswered;
    QString ackCode; // MSA-1 of the reply that decided it, empty without one
    QString text; // MSA-3 of that reply
    QByteArrayList errors; // its ERR segments
    QByteArray reply; // that reply as it came, without its framing
    QString reason; // why a message failed without a reply
    int attempts = 1; // writes of the message: one, plus its resends
};

// A reply that credits no message.
struct StrayReply
{
    enum class Kind {
        unmatched, // it names no message that awaits a reply
        late, // it names a message that timed out
    };
    Kind kind = Kind::unmatched;
    QString controlId; // MSA-2
};

// Delivers messages to one target: MLLP frames over a TCP connection (plain or inside TLS), or
// one frame per UDP datagram. On TCP with wait-for-ACK on it matches each reply to the message that
// its MSA-2 names, keeps at most a window of messages awaiting a reply, queues the rest in order,
// times out messages whose reply does not come, and reconnects on its own after a failed attempt or
// a lost connection. Every message handed over ends in exactly one Settlement.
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

    void setDeliveryOptions(const DeliveryOptions &options);
    // The passphrase of an encrypted client key, for TLS. Held in memory only, for the next
    // connection attempts; an empty one forgets it.
    void setKeyPassphrase(const QByteArray &passphrase);
    bool hasKeyPassphrase() const { return !_keyPassphrase.isEmpty(); }
    // Whether the passphrase held opens this key file.
    bool passphraseOpens(const QString &keyFile) const;
    // Why the last attempt failed or the last connection was lost, as the diagnostic line said.
    const QString &lastFailure() const { return _lastFailure; }
    const DeliveryOptions &deliveryOptions() const { return _options; }

    // The target as last given to connect(); automatic attempts reuse it.
    const ConnectionTarget &target() const { return _target; }
    bool isConnected() const { return _isConnected; }
    bool shouldReconnect() const { return _shouldReconnect; }
    bool isReconnecting() const { return _isReconnecting; }
    // Messages written that await a reply (those a CA has committed included).
    qint64 pendingAcks() const { return qint64(_outstanding.size()); }
    // Messages waiting to be written.
    qint64 queuedMessages() const { return qint64(_queue.size()); }
    // The ticket that the next message handed over will get.
    quint64 nextTicket() const { return _nextTicket + 1; }
    // Whether a message sent now would await a reply.
    bool awaitsReplies() const;
    // Whether a message handed over now would be written at once rather than wait.
    bool isReady() const;
    // The open sockets, for tests; none while disconnected.
    QTcpSocket *tcpSocket() const { return _tcpSocket; }
    QUdpSocket *udpSocket() const { return _udpSocket; }

    // Closes a transport that is still open and runs one connection attempt to the target; done
    // receives its result when it ends (an attempt abandoned by disconnect() or a newer
    // connect() fails with "Connection attempt abandoned"). Failed attempts and lost
    // connections are retried every reconnectDelay() until disconnect().
    void connect(const ConnectionTarget &target, ConnectDone done = {});
    // Takes a message for delivery: it is written at once, or waits its turn. Its ticket names it
    // in messageWritten and in its one Settlement, which may come before this returns (a message
    // that cannot be encoded, or a full queue). Fails, taking nothing, when there is no
    // connection and messages are not queued while disconnected.
    Result<quint64> sendMessage(const DeviceMessage &message);
    // Closes everything and ends automatic reconnection. Written bytes get closeGrace to leave,
    // and the peer's last replies are read, so that closing does not reset the connection and
    // cost the peer what it had not read yet; closed() says when that has ended. Messages
    // awaiting a reply end as unanswered, those not yet written as not sent. Any state, any
    // number of times.
    void disconnect();
    // A close of disconnect() is still under way.
    bool isClosing() const { return !_closing.empty(); }
    // Ends the closes under way at once.
    void cutClosing();

    void setReconnectDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds reconnectDelay() const;

Q_SIGNALS:
    void connectionChanged(bool connected);
    // The message's bytes were taken by the system: it counts as sent.
    void messageWritten(quint64 ticket, bool awaitsReply);
    // The message has ended.
    void messageSettled(const Settlement &settlement);
    // A timed-out message was written again.
    void messageResent(quint64 ticket, int attempt);
    void strayReply(const StrayReply &reply);
    // Room came free: isReady() may have become true.
    void ready();
    // The closes of disconnect() have ended.
    void closed();

private:
    class ClosingSocket;
    // A message waiting to be written.
    struct Queued
    {
        quint64 ticket;
        QString controlId;
        QByteArray frame;
        bool awaitsReply;
    };
    // A message written and awaiting its reply.
    struct Outstanding
    {
        quint64 ticket = 0;
        QString controlId;
        QByteArray frame; // kept for a resend
        qint64 deadline = 0; // ms on the monotonic clock; 0: none
        int attempts = 1;
        bool committed = false; // a CA came; the application reply may follow
        QString commitCode;
        QByteArray commitReply;
    };
    // A message written whose bytes the system has not taken yet.
    struct Writing
    {
        quint64 ticket;
        qint64 endOffset; // in the connection's stream of written bytes
        bool awaitsReply;
    };

    void _connectInternal();
    void _openTcp();
    void _openUdp(quint64 attempt);
    void _bindUdp(const QHostAddress &address);
    void _attemptSucceeded();
    void _attemptFailed(const QString &reason);
    void _finishAttempt(const Result<> &result);
    void _abandonAttempt();
    static QString _wrapMLLP(const QString &message);
    void _pump();
    void _reportQueueRoom();
    // Makes a message written: awaited when it awaits a reply, counted once the system has it.
    void _register(Queued message);
    void _failWrittenSince(qint64 offset, const QString &reason);
    void _writeUnwritten();
    void _onTcpConnected();
    void _openTls(QSslSocket *socket);
    // Bytes the socket holds that the system has not taken (encrypted ones included).
    qint64 _heldBytes() const;
    // What a socket error means for the user, with the TLS handshake's own reason where known.
    QString _errorReason() const;
    // Whether a lost connection is a handshake refused late: an alert, or a close right after it
    // with nothing said.
    bool _lostInHandshake();
    void _onTcpData();
    void _onTcpBytesWritten();
    void _noteTaken();
    void _onTcpEndOfStream();
    void _onTcpError();
    void _onReplyFrame(const QByteArray &frame);
    void _onTimeout();
    void _armTimeout();
    void _settle(Settlement settlement);
    void _settleOutstanding(std::list<Outstanding>::iterator message, MessageOutcome outcome,
                            const QString &ackCode = {}, const QString &text = {},
                            const QByteArrayList &errors = {}, const QString &reason = {},
                            const QByteArray &reply = {});
    qint64 _awaitingWindow() const;
    std::deque<Writing>::iterator _writingOf(quint64 ticket);
    void _handleDisconnection();
    void _scheduleReconnect();
    void _closeTcp(bool graceful);
    void _closeUdpSocket();
    enum class Closing {
        keepQueue, // a lost connection or a failed attempt: reconnection follows
        dropQueue, // the sender goes to a new target
        graceful, // disconnect(): written bytes get their time to leave
    };
    void _releaseTransport(const QString &reason, Closing closing);
    void _endOutstanding(const QString &reason);
    void _endQueue(const QString &reason);
    void _reportConnection(bool connected);
    static qint64 _now();

    QTcpSocket *_tcpSocket = nullptr;
    QUdpSocket *_udpSocket = nullptr;
    ConnectionTarget _target;
    DeliveryOptions _options;
    bool _isConnected = false;
    bool _shouldReconnect = false;
    bool _isReconnecting = false;

    std::deque<Queued> _queue;
    qint64 _dropped = 0; // since the queue last overflowed
    std::list<Outstanding> _outstanding; // in the order of their deadlines
    QHash<QString, std::list<Outstanding>::iterator> _outstandingById;
    qint64 _committed = 0; // outstanding messages that a CA has committed
    std::deque<Writing> _writing;
    qint64 _writtenOffset = 0; // bytes handed to the socket on this connection
    qint64 _takenOffset = 0; // bytes the system took
    // Control ids that timed out lately, so that their replies are known as late.
    std::deque<QString> _timedOutOrder;
    QSet<QString> _timedOut;

    QHostAddress _udpTarget;
    MllpFrameReader _replyReader;
    QByteArray _readBuffer;
    QTimer _reconnectTimer;
    QTimer _timeoutTimer;
    QTimer _handshakeTimer;
    tls::HandshakeTrouble _handshake;
    qint64 _handshakeDone = 0; // when this connection's TLS handshake ended, on _now()
    bool _heardFromPeer = false; // bytes came on this connection
    QByteArray _keyPassphrase;
    QString _lastFailure;
    // Frames of this turn of the event loop not yet handed to the socket, and whether a write
    // was made in this turn.
    QByteArray _unwritten;
    bool _wroteThisTurn = false;
    QTimer _flushTimer;
    quint64 _nextTicket = 0;
    // Bumped whenever an attempt is abandoned, so that a late host lookup result is ignored.
    quint64 _attempt = 0;
    bool _attemptUnderWay = false;
    ConnectDone _attemptDone;
    std::vector<ClosingSocket *> _closing;
};
