#include "delivery_counts.h"

QString outcomeName(MessageOutcome outcome)
{
    switch (outcome) {
    case MessageOutcome::acknowledged:
        return QStringLiteral("acknowledged");
    case MessageOutcome::rejected:
        return QStringLiteral("rejected");
    case MessageOutcome::unanswered:
        return QStringLiteral("unanswered");
    case MessageOutcome::sendError:
        return QStringLiteral("send error");
    case MessageOutcome::notSent:
        return QStringLiteral("not sent");
    case MessageOutcome::notAwaited:
        return QStringLiteral("not awaited");
    }
    Q_UNREACHABLE();
    return {};
}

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
    case MessageOutcome::sendError:
        ++sendErrors;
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
    sendErrors += other.sendErrors;
    notSent += other.notSent;
    return *this;
}
