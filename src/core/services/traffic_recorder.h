#pragma once

#include "sender_service.h"
#include "traffic_entry.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

struct DeviceMessage;

// Follows the messages that the sender takes, from hand-over to the end, and reports each as a
// TrafficEntry: once when recorded and once when it has ended. Whoever hands a message to the
// sender records it with the ticket that sendMessage returned.
class TrafficRecorder final : public QObject
{
    Q_OBJECT

public:
    explicit TrafficRecorder(SenderService &sender, QObject *parent = nullptr);
    ~TrafficRecorder() override;
    Q_DISABLE_COPY_MOVE(TrafficRecorder)

    // A message that the sender took under the ticket. It may have ended already, before
    // sendMessage returned.
    void record(quint64 ticket, const DeviceMessage &message, const QString &patientName);
    // Messages recorded that have not ended.
    qsizetype pendingCount() const { return _pending.size(); }
    // Reports of messages not recorded (yet) that are held: at most those of one message.
    qsizetype heldEarly() const { return _early.size() + _earlyWritten.size(); }

Q_SIGNALS:
    // A message was recorded; it has an outcome when it ended as it was handed over.
    void entryAdded(const TrafficEntry &entry);
    // A recorded message has ended.
    void entryEnded(const TrafficEntry &entry);

private:
    void _onWritten(quint64 ticket);
    void _onSettled(const Settlement &settlement);
    struct Pending
    {
        TrafficEntry entry;
        qint64 writtenAt = -1; // ns on _clock
    };
    void _end(Pending &pending, const Settlement &settlement);

    QElapsedTimer _clock;
    QHash<quint64, Pending> _pending;
    quint64 _lastRecorded = 0;
    // What the sender said of the message being handed over, before it was recorded; only the
    // newest ticket is kept.
    QHash<quint64, Settlement> _early;
    QHash<quint64, qint64> _earlyWritten;
};
