#pragma once

#include <QtGlobal>

// How one message ended. Every message handed to the sender ends in exactly one of these.
enum class MessageOutcome {
    acknowledged, // a positive reply: MSA-1 AA, or a CA that no application reply followed
    rejected, // a negative reply: MSA-1 AE, AR, CE or CR
    unanswered, // written, but the connection went before a reply came
    timedOut, // written, and no reply came within the response timeout (and its resends)
    unreadable, // the reply that answered it is not HL7 or has no readable MSA
    sendError, // it could not be encoded or written
    dropped, // the queue of messages waiting to be written was full
    notSent, // it was still waiting to be written when the run stopped or the connection went
    notAwaited, // written, with no reply to wait for (UDP, wait-for-ACK off)
};

// The figures of a device, a patient or a run, defined once for the desktop and the command line.
// Messages that await a reply keep: sent - notAwaited = acknowledged + rejected + unanswered +
// timedOut + unreadable + inFlight.
struct DeliveryCounts
{
    qint64 sent = 0; // written: taken by the system, awaited or not
    qint64 notAwaited = 0; // of those, sent with no reply to wait for
    qint64 acknowledged = 0;
    qint64 rejected = 0;
    qint64 unanswered = 0;
    qint64 timedOut = 0;
    qint64 unreadable = 0;
    qint64 sendErrors = 0;
    qint64 dropped = 0;
    qint64 notSent = 0;
    // Sends that were due while there was no connection: nothing was built for them.
    qint64 skipped = 0;
    // Messages written again after a timeout, with their own MSH-10.
    qint64 resends = 0;
    // Replies that named no message awaiting one, and replies to messages that had timed out.
    qint64 unmatchedReplies = 0;
    qint64 lateReplies = 0;

    // Sent and awaiting a reply, or answered.
    qint64 awaited() const { return sent - notAwaited; }
    // Awaiting a reply right now.
    qint64 inFlight() const
    {
        return awaited() - acknowledged - rejected - unanswered - timedOut - unreadable;
    }
    qint64 failed() const
    {
        return rejected + unanswered + timedOut + unreadable + sendErrors + dropped;
    }

    // A message was written.
    void addSent(bool awaitsReply);
    // A message ended. notAwaited is counted by addSent.
    void addOutcome(MessageOutcome outcome);

    DeliveryCounts &operator+=(const DeliveryCounts &other);
    bool operator==(const DeliveryCounts &other) const = default;
};
