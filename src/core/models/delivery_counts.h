#pragma once

#include <QtGlobal>

// How one message ended. Every message built for sending ends in exactly one of these.
enum class MessageOutcome {
    acknowledged, // a positive reply: MSA-1 AA or CA
    rejected, // a negative reply: MSA-1 AE, AR, CE or CR
    unanswered, // a reply was awaited, but the connection was lost or closed first
    sendError, // the message could not be handed to the transport
    notSent, // the run ended before the message's turn came
    notAwaited, // handed to the transport with no reply to wait for (UDP, wait-for-ACK off)
};

// The figures of a device, a patient or a run, defined once for the desktop and the command line.
// Messages that await a reply keep: sent - notAwaited = acknowledged + rejected + unanswered +
// inFlight.
struct DeliveryCounts
{
    qint64 sent = 0; // handed to the transport, awaited or not
    qint64 notAwaited = 0; // of those, sent with no reply to wait for
    qint64 acknowledged = 0;
    qint64 rejected = 0;
    qint64 unanswered = 0;
    qint64 sendErrors = 0;
    qint64 notSent = 0;

    // Sent and awaiting a reply, or answered.
    qint64 awaited() const { return sent - notAwaited; }
    // Awaiting a reply right now.
    qint64 inFlight() const { return awaited() - acknowledged - rejected - unanswered; }
    qint64 failed() const { return rejected + unanswered + sendErrors; }

    // A message was handed to the transport.
    void addSent(bool awaitsReply);
    // A message ended: a reply or its loss for one that was sent, a send error or "not sent"
    // for one that never was. notAwaited is counted by addSent.
    void addOutcome(MessageOutcome outcome);

    DeliveryCounts &operator+=(const DeliveryCounts &other);
    bool operator==(const DeliveryCounts &other) const = default;
};
