#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The two sides of the seam between a transport and the tracker of its messages.
//
// What delivery needs of the connection beneath it: a way to hand over frames and a measure of
// what the system has not taken yet. DeliveryTransport implements it on a socket; a test can
// implement it on a list.
class FrameLink
{
public:
    // How a connection ends.
    enum class Closing {
        keepQueue, // a lost connection or a failed attempt: reconnection follows
        dropQueue, // delivery goes to a new target
        graceful, // an asked-for close: written bytes get their time to leave
    };

    // When gathered frames leave.
    enum class Flush {
        now, // at once: one message at a time waits for nothing else
        soon, // at once for the first write of this turn of the event loop, else at its end
    };

    virtual ~FrameLink() = default;

    // Takes the frame of a message; it leaves with the next flush. ticket names the message in
    // the report that the system took its frame; 0 for a frame of which no report is wanted (one
    // written again).
    virtual void writeFrame(quint64 ticket, const QByteArray &frame) = 0;
    virtual void flush(Flush when) = 0;
    // Bytes handed over that the system has not taken yet.
    virtual qint64 heldBytes() const = 0;
    // Whether frames can be handed over: false while a lost connection is being reported.
    virtual bool isOpen() const = 0;
};

// What the connection tells delivery, in the order it happens. DeliveryTracker implements it;
// a test calls it directly.
class FrameEvents
{
public:
    virtual ~FrameEvents() = default;

    // A connection is open: frames go through the link; they await replies when so asked.
    virtual void attach(FrameLink *link, bool awaitsReplies) = 0;
    // The link is going, for the reason given; what it reported taken has been reported.
    virtual void detach(const QString &reason, FrameLink::Closing closing) = 0;
    // The system took the frame of the message.
    virtual void frameTaken(quint64 ticket) = 0;
    // After a graceful close: the message's frame did not leave before the socket was closed.
    virtual void frameUnsent(quint64 ticket, const QString &reason) = 0;
    // A write failed: these messages' frames did not leave.
    virtual void framesFailed(const QList<quint64> &tickets, const QString &reason) = 0;
    // Frames read from the connection, in order.
    virtual void repliesReceived(const QList<QByteArray> &frames) = 0;
    // The link is open or has room again.
    virtual void resume() = 0;
};
