#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The MSH fields that an acknowledgement and the listener's counts need, read from the bytes of
// one message. Component separators other than "^" are turned into "^", so the fields can be
// copied into a reply that uses the standard delimiters.
struct MessageHeader
{
    QByteArray sendingApplication; // MSH-3
    QByteArray sendingFacility; // MSH-4
    QByteArray receivingApplication; // MSH-5
    QByteArray receivingFacility; // MSH-6
    QByteArray messageType; // MSH-9, its first two components: "ORU^R01"
    QByteArray triggerEvent; // the second component of MSH-9: "R01"
    QByteArray controlId; // MSH-10

    // Nothing when the message does not begin with an MSH segment.
    static std::optional<MessageHeader> parse(QByteArrayView message);
};
