#pragma once

#include "device_type.h"
#include "hl7/hl7_text.h"
#include "random_source.h"

#include <QString>
#include <QTimer>

#include <memory>

class Clock;
class Patient;

// Abstract base of the four device kinds: its kind, period, switches, run state, counters.
class Device
{
public:
    virtual ~Device();
    Q_DISABLE_COPY_MOVE(Device)

    const DeviceType type;
    qint64 interval;
    bool isEnabled = false;
    bool isRunning = false;
    // Owned by the device, created and cancelled by the scheduler; a stopped timer stays here
    // until the next start replaces it.
    std::unique_ptr<QTimer> timer;
    qint64 sentCount = 0;
    qint64 ackCount = 0;
    qint64 failedCount = 0;

    // Draws fresh readings and returns the complete message of this device for the patient.
    virtual QString generateHL7Message(const Patient &patient) = 0;
    // Overwrites the readings with new draws; called only from generateHL7Message.
    virtual void updateValues() = 0;

    // Seams: where time and random draws come from. Both default to the system's.
    void setClock(Clock *clock);
    Clock &clock() const { return *_clock; }
    void setRandomSourceFactory(RandomSourceFactory factory);

protected:
    explicit Device(DeviceType kind);

    std::unique_ptr<RandomSource> _newRandomSource() const;
    // "<year - age>0101"; the subtraction wraps modulo 2^64.
    QString _getBirthDate(qint64 age) const;
    // The MSH and PID segments that every kind's message begins with.
    QString _messageHeader(const QString &sendingApplication, const QString &sendingFacility,
                           const QString &messageType, const MessageTime &time,
                           const Patient &patient) const;

private:
    Clock *_clock;
    RandomSourceFactory _randomSourceFactory;
};
