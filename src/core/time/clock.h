#pragma once

#include <QDateTime>

#include <limits>

// One reading of the local wall clock: the instant and its local calendar fields.
struct ClockReading
{
    qint64 msecsSinceEpoch = 0;
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Local time minus UTC at the instant, in seconds (3600 for UTC+01:00).
    int utcOffsetSeconds = 0;

    static ClockReading fromDateTime(const QDateTime &localTime);
};

// The local wall clock with milliseconds, and the numbering of messages derived from it.
// Tests use a clock of their own with a fixed time, so each test starts with clean numbering.
class Clock
{
public:
    Clock() = default;
    virtual ~Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)

    virtual ClockReading read() const = 0;

    // Milliseconds since the epoch of the reading, unless that is not above the last number
    // issued by this clock: then the last plus one. Receivers drop repeated control ids.
    virtual qint64 issueMessageNumber(const ClockReading &reading);

    // The clock of the running program.
    static Clock &system();

private:
    qint64 _lastMessageNumber = std::numeric_limits<qint64>::min();
};

// The clock of the running program; its message numbers are shared with every other program of
// this user on this machine (MessageNumbers).
class SystemClock final : public Clock
{
public:
    ClockReading read() const override;
    qint64 issueMessageNumber(const ClockReading &reading) override;

private:
    // The calendar fields of the last second read: thousands of messages a second share them.
    mutable qint64 _lastSecond = std::numeric_limits<qint64>::min();
    mutable ClockReading _lastReading;
};
