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

// The encoding characters a message declares in MSH-2, and the translation of its text into the
// standard ones.
class Delimiters
{
public:
    // The field separator cannot stand inside a field; the encoding characters come from MSH-2.
    explicit Delimiters(QByteArrayView encoding)
        : _component(encoding.size() > 0 ? encoding[0] : '^'),
          _repetition(encoding.size() > 1 ? encoding[1] : '~'),
          _escape(encoding.size() > 2 ? encoding[2] : '\\'),
          _subcomponent(encoding.size() > 3 ? encoding[3] : '&')
    { }

    QByteArray toStandard(QByteArrayView text) const
    {
        QByteArray out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == _component) {
                out += '^';
            } else if (c == _repetition) {
                out += '~';
            } else if (c == _subcomponent) {
                out += '&';
            } else if (c == _escape) {
                // An escape sequence of the message keeps its meaning in the standard form.
                const qsizetype close = text.indexOf(_escape, i + 1);
                if (close < 0) {
                    out += "\\E\\";
                    continue;
                }
                out += '\\';
                out += text.sliced(i + 1, close - i - 1);
                out += '\\';
                i = close;
            } else {
                out += standardEscape(c);
            }
        }
        return out;
    }

private:
    // A standard delimiter that is plain text here, escaped; any other byte as it is.
    static QByteArray standardEscape(char c)
    {
        switch (c) {
        case '|':
            return "\\F\\";
        case '^':
            return "\\S\\";
        case '~':
            return "\\R\\";
        case '\\':
            return "\\E\\";
        case '&':
            return "\\T\\";
        default:
            return QByteArray(1, c);
        }
    }

    char _component;
    char _repetition;
    char _escape;
    char _subcomponent;
};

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
    const Delimiters delimiters(fields.value(1));
    const auto field = [&](qsizetype number) {
        return delimiters.toStandard(fields.value(number - 1));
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
    result.processingId = field(11);
    result.versionId = field(12);
    return result;
}
