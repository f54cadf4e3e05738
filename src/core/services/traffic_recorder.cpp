#include "traffic_recorder.h"

#include "hl7/device_message.h"
#include "sender_service.h"

namespace {

template<typename Map> void dropBefore(Map &map, quint64 ticket)
{
    for (auto item = map.begin(); item != map.end();)
        item = item.key() < ticket ? map.erase(item) : std::next(item);
}

// Only the message being handed over can be reported before it is recorded, and tickets grow:
// what an earlier ticket left was never recorded and is forgotten, so that a sender whose
// messages nobody records costs nothing.
template<typename Map, typename Value> void keepEarly(Map &map, quint64 ticket, const Value &value)
{
    dropBefore(map, ticket);
    map.insert(ticket, value);
}

} // namespace

TrafficRecorder::TrafficRecorder(SenderService &sender, QObject *parent) : QObject(parent)
{
    _clock.start();
    QObject::connect(&sender, &SenderService::messageWritten, this,
                     [this](quint64 ticket, bool) { _onWritten(ticket); });
    QObject::connect(&sender, &SenderService::messageSettled, this, &TrafficRecorder::_onSettled);
}

TrafficRecorder::~TrafficRecorder() = default;

void TrafficRecorder::record(quint64 ticket, const DeviceMessage &message,
                             const QString &patientName)
{
    _lastRecorded = std::max(_lastRecorded, ticket);
    // Events of earlier tickets that were never recorded belong to no entry.
    dropBefore(_early, ticket);
    dropBefore(_earlyWritten, ticket);

    Pending pending;
    TrafficEntry &entry = pending.entry;
    entry.ticket = ticket;
    entry.time = message.msecsSinceEpoch;
    entry.patientId = message.patientId;
    entry.patientName = patientName;
    entry.deviceType = message.deviceType;
    entry.messageType = message.messageType;
    entry.controlId = message.controlId;
    entry.message = message.text;
    entry.characterSet = message.characterSet;
    entry.size = message.characterSet == CharacterSet::utf8 ? message.text.toUtf8().size()
                                                            : message.text.size();
    if (const auto written = _earlyWritten.find(ticket); written != _earlyWritten.end()) {
        pending.writtenAt = *written;
        _earlyWritten.erase(written);
    }
    if (const auto early = _early.find(ticket); early != _early.end()) {
        const Settlement settlement = *early;
        _early.erase(early);
        _end(pending, settlement);
        Q_EMIT entryAdded(entry);
        Q_EMIT entryEnded(entry);
        return;
    }
    Q_EMIT entryAdded(_pending.insert(ticket, std::move(pending))->entry);
}

void TrafficRecorder::_onWritten(quint64 ticket)
{
    const qint64 now = _clock.nsecsElapsed();
    if (const auto pending = _pending.find(ticket); pending != _pending.end())
        pending->writtenAt = now;
    else if (ticket > _lastRecorded)
        keepEarly(_earlyWritten, ticket, now);
}

void TrafficRecorder::_onSettled(const Settlement &settlement)
{
    const auto found = _pending.find(settlement.ticket);
    if (found == _pending.end()) {
        if (settlement.ticket > _lastRecorded)
            keepEarly(_early, settlement.ticket, settlement);
        return;
    }
    Pending pending = std::move(*found);
    _pending.erase(found);
    _end(pending, settlement);
    Q_EMIT entryEnded(pending.entry);
}

void TrafficRecorder::_end(Pending &pending, const Settlement &settlement)
{
    TrafficEntry &entry = pending.entry;
    entry.outcome = settlement.outcome;
    entry.ackCode = settlement.ackCode;
    entry.ackText = settlement.text;
    entry.errors = settlement.errors;
    entry.reason = settlement.reason;
    entry.reply = settlement.reply;
    entry.attempts = settlement.attempts;
    if (pending.writtenAt >= 0 && !settlement.reply.isEmpty())
        entry.latencyMs = double(_clock.nsecsElapsed() - pending.writtenAt) / 1e6;
}
