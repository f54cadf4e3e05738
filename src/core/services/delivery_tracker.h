#pragma once

#include "delivery_options.h"
#include "frame_link.h"
#include "models/delivery_counts.h"

#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <deque>
#include <list>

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

// What happens to the messages of one target, whatever carries them: which wait their turn,
// which are written and await a reply, when each is due, what a reply settles, and how each ends.
// It writes through a FrameLink while one is attached and learns from the transport what the
// system took, what failed and which replies came. Every message handed over ends in exactly one
// Settlement.
class DeliveryTracker final : public QObject, public FrameEvents
{
    Q_OBJECT

public:
    explicit DeliveryTracker(QObject *parent = nullptr);
    ~DeliveryTracker() override;
    Q_DISABLE_COPY_MOVE(DeliveryTracker)

    void setOptions(const DeliveryOptions &options);
    const DeliveryOptions &options() const { return _options; }

    // --- The sending side
    // Takes the frame of a message: written at once when the link and the window allow,
    // otherwise queued, or dropped when the queue is full. Returns its ticket.
    quint64 submit(const QString &controlId, QByteArray frame, bool awaitsReply);
    // A message that cannot be sent at all ends at once as a send error.
    quint64 refuse(const QString &controlId, const QString &reason);
    // Whether a message submitted now would be written at once rather than wait.
    bool isReady() const;
    bool isAttached() const { return _link != nullptr; }
    // Messages written that await a reply (those a CA has committed included).
    qint64 pendingAcks() const { return qint64(_outstanding.size()); }
    // Messages waiting to be written.
    qint64 queuedMessages() const { return qint64(_queue.size()); }
    // The ticket that the next message will get.
    quint64 nextTicket() const { return _nextTicket + 1; }

    // --- The transport's side (FrameEvents)
    // Queued messages go with the next resume().
    void attach(FrameLink *link, bool awaitsReplies) override;
    // Messages written on the link that await a reply can no longer be answered; queued ones wait
    // for the next link when the options keep them and the closing allows it. In a graceful close
    // the frames of messages that await no reply may still leave: the transport reports each
    // later as taken or unsent.
    void detach(const QString &reason, FrameLink::Closing closing) override;
    void frameTaken(quint64 ticket) override;
    void frameUnsent(quint64 ticket, const QString &reason) override;
    // Each of these messages ends as a send error.
    void framesFailed(const QList<quint64> &tickets, const QString &reason) override;
    void repliesReceived(const QList<QByteArray> &frames) override;
    // Waiting messages go, in order, as far as the window and the link allow.
    void resume() override;

Q_SIGNALS:
    // The message's bytes were taken by the system: it counts as sent.
    void messageWritten(quint64 ticket, bool awaitsReply);
    // The message has ended.
    void messageSettled(const Settlement &settlement);
    // A timed-out message was written again.
    void messageResent(quint64 ticket, int attempt);
    void strayReply(const StrayReply &reply);
    // Room came free: isReady() may have become true.
    void ready();

private:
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
    // A message written whose frame the system has not taken yet.
    struct Writing
    {
        quint64 ticket;
        bool awaitsReply;
    };
    using OutstandingList = std::list<Outstanding>;

    void _pump();
    void _reportQueueRoom();
    void _register(const Queued &message);
    void _onReply(const QByteArray &frame);
    void _onTimeout();
    void _armTimeout();
    void _rememberTimedOut(const QString &controlId);
    void _settle(Settlement settlement);
    void _settleOutstanding(OutstandingList::iterator message, MessageOutcome outcome,
                            const QString &ackCode = {}, const QString &text = {},
                            const QByteArrayList &errors = {}, const QString &reason = {},
                            const QByteArray &reply = {});
    void _forget(OutstandingList::iterator message);
    qint64 _awaitingWindow() const;
    static std::deque<Writing>::iterator _find(std::deque<Writing> &list, quint64 ticket);
    void _endOutstanding(const QString &reason);
    void _endQueue(const QString &reason);
    static qint64 _now();

    DeliveryOptions _options;
    FrameLink *_link = nullptr;
    bool _awaitsReplies = false;

    std::deque<Queued> _queue;
    qint64 _dropped = 0; // since the queue last overflowed
    OutstandingList _outstanding; // in the order of their deadlines
    QHash<QString, OutstandingList::iterator> _outstandingById;
    qint64 _committed = 0; // outstanding messages that a CA has committed
    // Written on the attached link, and not yet taken by the system; in ticket order.
    std::deque<Writing> _writing;
    // Written on links closed gracefully, whose frames may still leave; in ticket order.
    std::deque<Writing> _leaving;
    // Control ids that timed out lately, so that their replies are known as late.
    std::deque<QString> _timedOutOrder;
    QSet<QString> _timedOut;
    QTimer _timeoutTimer;
    quint64 _nextTicket = 0;
};
