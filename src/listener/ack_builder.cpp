#include "ack_builder.h"

#include "hl7/mllp.h"

AckBuilder::AckBuilder(qint64 nakEvery, TimeSource now)
    : _nakEvery(nakEvery),
      _now(now ? std::move(now) : TimeSource([] { return QDateTime::currentDateTime(); }))
{ }

AckBuilder::Reply AckBuilder::replyTo(QByteArrayView message)
{
    Reply reply;
    reply.header = MessageHeader::parse(message);
    if (reply.header) {
        ++_messages;
        reply.code = _nakEvery > 0 && _messages % _nakEvery == 0 ? AckCode::applicationError
                                                                 : AckCode::applicationAccept;
    } else {
        reply.code = AckCode::applicationReject;
    }
    ++_replies;
    const QByteArray controlId = "ACK" + QByteArray::number(_replies);
    reply.frame = mllp::wrap(hl7::buildAcknowledgement(reply.header ? &*reply.header : nullptr,
                                                       reply.code, _timestamp(), controlId));
    return reply;
}

QByteArrayView AckBuilder::_timestamp()
{
    // Formatting a date costs more than the rest of a reply; it changes once a second.
    const QDateTime now = _now();
    const qint64 second = now.toSecsSinceEpoch();
    if (second != _timestampSecond) {
        _timestampSecond = second;
        _timestampText = now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    }
    return _timestampText;
}
