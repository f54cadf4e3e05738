#pragma once

#include "hl7/acknowledgement.h"
#include "hl7/message_header.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <functional>
#include <optional>

// The listener's replies: one HL7 ACK per message, every n-th one an error when asked to.
class AckBuilder final
{
public:
    using TimeSource = std::function<QDateTime()>;

    struct Reply
    {
        QByteArray frame; // the ACK in an MLLP frame, ready to write
        AckCode code = AckCode::applicationAccept;
        std::optional<MessageHeader> header; // none for a frame that is not an HL7 message
    };

    // nakEvery 0: every message is accepted. The time source defaults to the local clock.
    explicit AckBuilder(qint64 nakEvery = 0, TimeSource now = {});

    // Accepts a message (AA), answers every nakEvery-th one with AE, and rejects (AR) a frame
    // that does not begin with an MSH segment; only messages count towards nakEvery.
    Reply replyTo(QByteArrayView message);

private:
    QByteArrayView _timestamp();

    qint64 _nakEvery;
    TimeSource _now;
    qint64 _messages = 0;
    qint64 _replies = 0;
    qint64 _timestampSecond = -1;
    QByteArray _timestampText;
};
