#include "message_header.h"

#include <QList>

namespace {

QByteArrayView firstSegment(QByteArrayView message)
{
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' || message[i] == '\n')
            return message.first(i);
    }
    return message;
}

} // namespace

std::optional<MessageHeader> MessageHeader::parse(QByteArrayView message)
{
    const QByteArrayView header = firstSegment(message);
    if (header.size() < 4 || !header.startsWith("MSH"))
        return std::nullopt;
    const char fieldSeparator = header[3];
    if (fieldSeparator == '\r' || fieldSeparator == '\n')
        return std::nullopt;

    // The separator right after "MSH" is MSH-1, so the n-th piece of the split is MSH-(n+1).
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype i = 3; i <= header.size(); ++i) {
        if (i == header.size() || header[i] == fieldSeparator) {
            fields.append(header.sliced(start, i - start));
            start = i + 1;
        }
    }
    const QByteArrayView encoding = fields.value(1);
    const char componentSeparator = encoding.isEmpty() ? '^' : encoding[0];
    const auto field = [&](qsizetype number) {
        QByteArray text = fields.value(number - 1).toByteArray();
        if (componentSeparator != '^')
            text.replace(componentSeparator, '^');
        return text;
    };

    MessageHeader result;
    result.sendingApplication = field(3);
    result.sendingFacility = field(4);
    result.receivingApplication = field(5);
    result.receivingFacility = field(6);
    const QList<QByteArray> type = field(9).split('^');
    result.messageType = type.value(0);
    if (type.size() > 1) {
        result.triggerEvent = type.at(1);
        result.messageType += '^' + result.triggerEvent;
    }
    result.controlId = field(10);
    return result;
}
