#pragma once

#include "message_header.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <functional>
#include <optional>

// MSA-1 of a reply.
enum class AckCode { accept, error, reject };

// The listener's replies: one HL7 ACK per message, every n-th one an error when asked to.
class AckBuilder final
{
public:
    using TimeSource = std::function<QDateTime()>;

    struct Reply
    {
        QByteArray frame; // the ACK in an MLLP frame, ready to write
        AckCode code = AckCode::accept;
        std::optional<MessageHeader> header; // none for a frame that is not an HL7 message
    };

    // nakEvery 0: every message is accepted. The time source defaults to the local clock.
    explicit AckBuilder(qint64 nakEvery = 0, TimeSource now = {});

    // Accepts a message, answers every nakEvery-th one with AE, and rejects (AR) a frame that
    // does not begin with an MSH segment; only messages count towards nakEvery.
    Reply replyTo(QByteArrayView message);

    // "MSH|^~\&|<MSH-5>|<MSH-6>|<MSH-3>|<MSH-4>|<time>||ACK^<trigger>|<id>|P|2.5" CR
    // "MSA|<code>|<MSH-10>"; without a header the sender's fields and MSA-2 stay empty.
    static QByteArray build(const MessageHeader *header, AckCode code, QByteArrayView timestamp,
                            QByteArrayView controlId);
    static QByteArray frame(QByteArrayView message);
    static QByteArrayView codeText(AckCode code);

private:
    QByteArrayView _timestamp();

    qint64 _nakEvery;
    TimeSource _now;
    qint64 _messages = 0;
    qint64 _replies = 0;
    qint64 _timestampSecond = -1;
    QByteArray _timestampText;
};
