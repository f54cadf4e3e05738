#pragma once

#include "hl7/acknowledgement.h"
#include "hl7/message_header.h"
#include "result.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>

#include <chrono>
#include <functional>
#include <optional>

// How the listener answers, and the faults it injects for testing senders. Every count runs
// over the messages of all connections; 0 turns a fault off.
struct ResponderOptions
{
    qint64 nakEvery = 0; // answer every K-th message AE
    std::chrono::milliseconds delay {0}; // answer this late
    qint64 silentEvery = 0; // never answer every K-th message
    qint64 closeEvery = 0; // close the connection instead of answering every K-th message
    qint64 resetEvery = 0; // reset the connection (RST) instead of answering every K-th message
    bool enhanced = false; // a commit acknowledgement (CA) first, then the application one
    qint64 duplicateEvery = 0; // after every K-th answer, repeat the answer before it
    qint64 garbageEvery = 0; // answer every K-th message with a frame that is not HL7
    bool validate = false; // answer AE with ERR segments for each structural fault
};

// What to do with one message, or with one frame that is no message.
struct Response
{
    enum class Kind {
        message, // an HL7 message (its header is set)
        acknowledgement, // an ACK received: counted, never answered
        unreadable, // a frame that is not HL7
        tooLarge, // a frame over the size limit
    };
    enum class Then { keepOpen, close, reset };

    Kind kind = Kind::message;
    std::optional<MessageHeader> header;
    // The replies to write, framed, in order; empty for no answer.
    QByteArrayList replies;
    // MSA-1 of each reply that is an acknowledgement, for the summary.
    QList<AckCode> codes;
    Then then = Then::keepOpen;
};

// The listener's answers: one HL7 ACK per message, and the injected faults. A batch
// (FHS/BHS ... BTS/FTS) is answered message by message.
class Responder final
{
public:
    using TimeSource = std::function<QDateTime()>;

    // The time source defaults to the local clock, read cheaply.
    explicit Responder(ResponderOptions options = {}, TimeSource now = {});

    // The responses to one received frame: one per message it holds (a batch holds several),
    // one for a frame that is not HL7. kept says whether the frame was saved; a message that
    // could not be saved is answered AE, saying why.
    QList<Response> respond(QByteArrayView frame, const Result<> &kept = Result<>::success());
    // The response to a frame over the size limit.
    Response respondTooLarge(qsizetype limit);

    const ResponderOptions &options() const { return _options; }

private:
    Response _respondToMessage(QByteArrayView message, const MessageHeader &header,
                               const Result<> &kept);
    QByteArray _acknowledgement(const MessageHeader *header, AckCode code, QByteArrayView text = {},
                                const QByteArrayList &errors = {});
    QByteArrayView _timestamp();
    static bool _isEvery(qint64 every, qint64 count) { return every > 0 && count % every == 0; }

    ResponderOptions _options;
    TimeSource _now;
    qint64 _messages = 0;
    qint64 _replies = 0;
    qint64 _timestampSecond = -1;
    QByteArray _timestampText;
    // The last acknowledgement sent, for --duplicate-every.
    QByteArray _previousAcknowledgement;
};
