#include "responder.h"

#include "hl7/mllp.h"
#include "hl7/validation.h"

#include <ctime>

namespace {

const QByteArray garbage = QByteArrayLiteral("NOT HL7 \x01\x02\x03 GARBAGE");

// The segment names at which a batch is cut: a message runs from its MSH to the next of these.
bool endsAMessage(QByteArrayView segment)
{
    return segment.startsWith("MSH") || segment.startsWith("BTS") || segment.startsWith("FTS")
        || segment.startsWith("BHS") || segment.startsWith("FHS");
}

// The messages of a batch, each as it stands in the frame.
QList<QByteArrayView> batchMessages(QByteArrayView frame)
{
    QList<QByteArrayView> messages;
    qsizetype messageStart = -1;
    qsizetype lineStart = 0;
    while (lineStart <= frame.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < frame.size() && frame[lineEnd] != '\r' && frame[lineEnd] != '\n')
            ++lineEnd;
        const QByteArrayView line = frame.sliced(lineStart, lineEnd - lineStart);
        if (endsAMessage(line) || lineEnd == frame.size()) {
            const qsizetype end = endsAMessage(line) ? lineStart : frame.size();
            if (messageStart >= 0) {
                QByteArrayView message = frame.sliced(messageStart, end - messageStart);
                while (message.endsWith('\r') || message.endsWith('\n'))
                    message.chop(1);
                messages.append(message);
                messageStart = -1;
            }
            if (line.startsWith("MSH"))
                messageStart = lineStart;
        }
        lineStart = lineEnd + 1;
    }
    return messages;
}

} // namespace

Responder::Responder(ResponderOptions options, TimeSource now)
    : _options(options), _now(std::move(now))
{ }

QList<Response> Responder::respond(QByteArrayView frame, const Result<> &kept)
{
    if (frame.startsWith("FHS") || frame.startsWith("BHS")) {
        QList<Response> responses;
        for (const QByteArrayView message : batchMessages(frame)) {
            if (const std::optional<MessageHeader> header = MessageHeader::parse(message))
                responses.append(_respondToMessage(message, *header, kept));
        }
        return responses;
    }
    const std::optional<MessageHeader> header = MessageHeader::parse(frame);
    if (!header) {
        Response response;
        response.kind = Response::Kind::unreadable;
        response.replies.append(mllp::wrap(
            _acknowledgement(nullptr, AckCode::applicationReject, "Not an HL7 message")));
        response.codes.append(AckCode::applicationReject);
        return {response};
    }
    return {_respondToMessage(frame, *header, kept)};
}

Response Responder::respondTooLarge(qsizetype limit)
{
    Response response;
    response.kind = Response::Kind::tooLarge;
    response.replies.append(mllp::wrap(
        _acknowledgement(nullptr, AckCode::applicationReject,
                         QByteArray("Frame larger than " + QByteArray::number(limit) + " bytes"))));
    response.codes.append(AckCode::applicationReject);
    return response;
}

Response Responder::_respondToMessage(QByteArrayView message, const MessageHeader &header,
                                      const Result<> &kept)
{
    Response response;
    response.header = header;
    // An acknowledgement is not answered: answering it would start an endless exchange with a
    // sender that acknowledges acknowledgements.
    if (header.messageType == "ACK" || header.messageType.startsWith("ACK^")) {
        response.kind = Response::Kind::acknowledgement;
        return response;
    }
    const qint64 number = ++_messages;
    if (_isEvery(_options.resetEvery, number)) {
        response.then = Response::Then::reset;
        return response;
    }
    if (_isEvery(_options.closeEvery, number)) {
        response.then = Response::Then::close;
        return response;
    }
    if (_isEvery(_options.silentEvery, number))
        return response;
    if (_isEvery(_options.garbageEvery, number)) {
        response.replies.append(mllp::wrap(garbage));
        return response;
    }

    AckCode code = AckCode::applicationAccept;
    QByteArray text;
    QByteArrayList errors;
    if (!kept) {
        code = AckCode::applicationError;
        text = "Not saved: " + kept.reason().toUtf8();
    }
    if (_options.validate) {
        for (const ValidationError &error : hl7::validate(message))
            errors.append(hl7::errSegment(error));
        if (!errors.isEmpty())
            code = AckCode::applicationError;
    }
    if (_isEvery(_options.nakEvery, number))
        code = AckCode::applicationError;

    if (_options.enhanced) {
        response.replies.append(mllp::wrap(_acknowledgement(&header, AckCode::commitAccept)));
        response.codes.append(AckCode::commitAccept);
    }
    const QByteArray acknowledgement = mllp::wrap(_acknowledgement(&header, code, text, errors));
    response.replies.append(acknowledgement);
    response.codes.append(code);
    if (_isEvery(_options.duplicateEvery, number) && !_previousAcknowledgement.isEmpty())
        response.replies.append(_previousAcknowledgement);
    _previousAcknowledgement = acknowledgement;
    return response;
}

QByteArray Responder::_acknowledgement(const MessageHeader *header, AckCode code,
                                       QByteArrayView text, const QByteArrayList &errors)
{
    const QByteArray controlId = "ACK" + QByteArray::number(++_replies);
    return hl7::buildAcknowledgement(header, code, _timestamp(), controlId, text, errors);
}

QByteArrayView Responder::_timestamp()
{
    // The text changes once a second; reading the clock must cost less than the reply.
    // QDateTime's local time looks at the zone files on every call, so the default reads the
    // system clock and converts only when the second changes.
    if (_now) {
        const QDateTime now = _now();
        const qint64 second = now.toSecsSinceEpoch();
        if (second != _timestampSecond) {
            _timestampSecond = second;
            _timestampText = now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        }
        return _timestampText;
    }
    const std::time_t second = std::time(nullptr);
    if (second != _timestampSecond) {
        _timestampSecond = second;
        std::tm local {};
        localtime_r(&second, &local);
        char text[16];
        const size_t length = std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
        _timestampText = QByteArray(text, qsizetype(length));
    }
    return _timestampText;
}
