#pragma once

#include "connection_target.h"
#include "delivery_options.h"
#include "delivery_tracker.h"
#include "delivery_transport.h"
#include "result.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QTcpSocket;
class QUdpSocket;
struct DeviceMessage;

// Delivers messages to one target: MLLP frames over a TCP connection (plain or inside TLS), or
// one frame per UDP datagram. On TCP with wait-for-ACK on it matches each reply to the message that
// its MSA-2 names, keeps at most a window of messages awaiting a reply, queues the rest in order,
// times out messages whose reply does not come, and reconnects on its own after a failed attempt or
// a lost connection. Every message handed over ends in exactly one Settlement.
//
// Two parts do the work: a DeliveryTransport carries frames and replies and keeps the connection,
// and a DeliveryTracker follows every message from its hand-over to its end. This class joins
// them and turns a message into its frame.
class SenderService final : public QObject
{
    Q_OBJECT

public:
    using ConnectDone = std::function<void(const Result<> &)>;

    static constexpr std::chrono::milliseconds defaultReconnectDelay
        = DeliveryTransport::defaultReconnectDelay;

    explicit SenderService(QObject *parent = nullptr);
    ~SenderService() override;
    Q_DISABLE_COPY_MOVE(SenderService)

    void setDeliveryOptions(const DeliveryOptions &options);
    const DeliveryOptions &deliveryOptions() const;
    // The passphrase of an encrypted client key, for TLS. Held in memory only, for the next
    // connection attempts; an empty one forgets it.
    void setKeyPassphrase(const QByteArray &passphrase);
    bool hasKeyPassphrase() const;
    // Whether the passphrase held opens this key file.
    bool passphraseOpens(const QString &keyFile) const;
    // Why the last attempt failed or the last connection was lost, as the diagnostic line said.
    const QString &lastFailure() const;

    // The target as last given to connect(); automatic attempts reuse it.
    const ConnectionTarget &target() const;
    bool isConnected() const;
    bool shouldReconnect() const;
    bool isReconnecting() const;
    // Messages written that await a reply (those a CA has committed included).
    qint64 pendingAcks() const;
    // Messages waiting to be written.
    qint64 queuedMessages() const;
    // The ticket that the next message handed over will get.
    quint64 nextTicket() const;
    // Whether a message sent now would await a reply.
    bool awaitsReplies() const;
    // Whether a message handed over now would be written at once rather than wait.
    bool isReady() const;
    // The open sockets, for tests; none while disconnected.
    QTcpSocket *tcpSocket() const;
    QUdpSocket *udpSocket() const;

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
    // Reads the replies that have come, without waiting for the event loop to report them: a
    // sender that has just finished other work may find the reply it waits for. Whether any
    // bytes came.
    bool readReplies();
    // Closes everything and ends automatic reconnection. Written bytes get closeGrace to leave,
    // and the peer's last replies are read, so that closing does not reset the connection and
    // cost the peer what it had not read yet; closed() says when that has ended. Messages
    // awaiting a reply end as unanswered, those not yet written as not sent. Any state, any
    // number of times.
    void disconnect();
    // A close of disconnect() is still under way.
    bool isClosing() const;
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
    DeliveryTransport *_transport;
    DeliveryTracker *_tracker;
};
