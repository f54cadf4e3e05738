#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a Qt signal on the event loop. The handler only writes one byte
// to a socket pair (async-signal-safe); the loop reads it. One instance at a time; the previous
// handlers come back when it is destroyed.
class TerminationSignals final : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TerminationSignals)

    // False when the socket pair or the handlers could not be set up.
    bool isActive() const { return _notifier != nullptr; }

Q_SIGNALS:
    // The signal's number; a second Ctrl+C gives a second call.
    void received(int signalNumber);

private:
    void _onReadable();

    QSocketNotifier *_notifier = nullptr;
};
