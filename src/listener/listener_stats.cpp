#include "listener_stats.h"

void ListenerStats::addMessage(const QByteArray &messageType)
{
    ++_messages;
    ++_messageTypes[messageType.isEmpty() ? QByteArrayLiteral("(none)") : messageType];
}

void ListenerStats::addReply(AckCode code)
{
    switch (code) {
    case AckCode::applicationAccept:
        ++_accepted;
        break;
    case AckCode::applicationError:
        ++_errors;
        break;
    case AckCode::applicationReject:
        ++_rejected;
        break;
    default:
        // The listener answers at the application level only.
        break;
    }
}

qint64 ListenerStats::replies(AckCode code) const
{
    switch (code) {
    case AckCode::applicationAccept:
        return _accepted;
    case AckCode::applicationError:
        return _errors;
    case AckCode::applicationReject:
        return _rejected;
    default:
        return 0;
    }
}

QStringList ListenerStats::summaryLines() const
{
    QStringList lines;
    lines.append(QStringLiteral("Summary: ") % QString::number(_messages)
                 % QStringLiteral(" messages, ") % QString::number(_connections)
                 % QStringLiteral(" connections, ") % QString::number(_datagrams)
                 % QStringLiteral(" datagrams"));
    for (const auto &[type, count] : _messageTypes)
        lines.append(QStringLiteral("  ") % QString::fromLatin1(type) % QStringLiteral(": ")
                     % QString::number(count));
    lines.append(QStringLiteral("Replies: ") % QString::number(_accepted) % QStringLiteral(" AA, ")
                 % QString::number(_errors) % QStringLiteral(" AE, ") % QString::number(_rejected)
                 % QStringLiteral(" AR"));
    lines.append(QStringLiteral("Unreadable frames: ") % QString::number(_unreadable));
    return lines;
}
