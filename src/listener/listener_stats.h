#pragma once

#include "hl7/acknowledgement.h"

#include <QByteArray>
#include <QStringList>

#include <map>

// What the listener has received and answered, for its summary.
class ListenerStats final
{
public:
    void addConnection() { ++_connections; }
    void addDatagram() { ++_datagrams; }
    // A message of this MSH-9 type (first two components); an empty type counts as "(none)".
    void addMessage(const QByteArray &messageType);
    // A frame that is not an HL7 message.
    void addUnreadable() { ++_unreadable; }
    void addReply(AckCode code);

    qint64 messages() const { return _messages; }
    qint64 connections() const { return _connections; }
    qint64 datagrams() const { return _datagrams; }
    qint64 unreadable() const { return _unreadable; }
    qint64 replies(AckCode code) const;
    // Message counts by type, in the order of the type texts.
    const std::map<QByteArray, qint64> &messageTypes() const { return _messageTypes; }

    // "Summary: <n> messages, <c> connections, <d> datagrams", one indented line per type,
    // "Replies: <a> AA, <e> AE, <r> AR" and "Unreadable frames: <u>".
    QStringList summaryLines() const;

private:
    qint64 _messages = 0;
    qint64 _connections = 0;
    qint64 _datagrams = 0;
    qint64 _unreadable = 0;
    qint64 _accepted = 0;
    qint64 _errors = 0;
    qint64 _rejected = 0;
    std::map<QByteArray, qint64> _messageTypes;
};
