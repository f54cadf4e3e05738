#include "delivery_counts.h"

void DeliveryCounts::addSent(bool awaitsReply)
{
    ++sent;
    if (!awaitsReply)
        ++notAwaited;
}

void DeliveryCounts::addOutcome(MessageOutcome outcome)
{
    switch (outcome) {
    case MessageOutcome::acknowledged:
        ++acknowledged;
        break;
    case MessageOutcome::rejected:
        ++rejected;
        break;
    case MessageOutcome::unanswered:
        ++unanswered;
        break;
    case MessageOutcome::timedOut:
        ++timedOut;
        break;
    case MessageOutcome::unreadable:
        ++unreadable;
        break;
    case MessageOutcome::sendError:
        ++sendErrors;
        break;
    case MessageOutcome::dropped:
        ++dropped;
        break;
    case MessageOutcome::notSent:
        ++notSent;
        break;
    case MessageOutcome::notAwaited:
        break;
    }
}

DeliveryCounts &DeliveryCounts::operator+=(const DeliveryCounts &other)
{
    sent += other.sent;
    notAwaited += other.notAwaited;
    acknowledged += other.acknowledged;
    rejected += other.rejected;
    unanswered += other.unanswered;
    timedOut += other.timedOut;
    unreadable += other.unreadable;
    sendErrors += other.sendErrors;
    dropped += other.dropped;
    notSent += other.notSent;
    skipped += other.skipped;
    resends += other.resends;
    unmatchedReplies += other.unmatchedReplies;
    lateReplies += other.lateReplies;
    return *this;
}
