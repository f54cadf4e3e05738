#include "ack_builder.h"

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
        reply.code = _nakEvery > 0 && _messages % _nakEvery == 0 ? AckCode::error : AckCode::accept;
    } else {
        reply.code = AckCode::reject;
    }
    ++_replies;
    const QByteArray controlId = "ACK" + QByteArray::number(_replies);
    reply.frame = frame(
        build(reply.header ? &*reply.header : nullptr, reply.code, _timestamp(), controlId));
    return reply;
}

QByteArray AckBuilder::build(const MessageHeader *header, AckCode code, QByteArrayView timestamp,
                             QByteArrayView controlId)
{
    static const MessageHeader none;
    const MessageHeader &h = header ? *header : none;
    QByteArray text;
    text.reserve(128 + h.sendingApplication.size() + h.receivingApplication.size()
                 + h.controlId.size());
    text += "MSH|^~\\&|";
    text += h.receivingApplication;
    text += '|';
    text += h.receivingFacility;
    text += '|';
    text += h.sendingApplication;
    text += '|';
    text += h.sendingFacility;
    text += '|';
    text += timestamp;
    text += "||ACK";
    if (!h.triggerEvent.isEmpty()) {
        text += '^';
        text += h.triggerEvent;
    }
    text += '|';
    text += controlId;
    text += "|P|2.5\rMSA|";
    text += codeText(code);
    // A segment ends with its last non-empty field.
    if (!h.controlId.isEmpty()) {
        text += '|';
        text += h.controlId;
    }
    return text;
}

QByteArray AckBuilder::frame(QByteArrayView message)
{
    QByteArray bytes;
    bytes.reserve(message.size() + 3);
    bytes += '\x0B';
    bytes += message;
    bytes += "\x1C\r";
    return bytes;
}

QByteArrayView AckBuilder::codeText(AckCode code)
{
    switch (code) {
    case AckCode::accept:
        return "AA";
    case AckCode::error:
        return "AE";
    case AckCode::reject:
        return "AR";
    }
    Q_UNREACHABLE();
    return "AR";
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
