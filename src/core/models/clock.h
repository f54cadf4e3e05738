#pragma once

#include <QDateTime>

#include <limits>

// The local wall clock with milliseconds, and the numbering of messages derived from it.
// Tests use their own instance with a fixed time, so each test starts with clean numbering.
class Clock
{
public:
    Clock() = default;
    virtual ~Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)

    // The local date and time, with milliseconds.
    virtual QDateTime now() const = 0;

    // Milliseconds since the epoch of the reading, unless that is not above the last number
    // issued by this clock: then the last plus one. Receivers drop repeated control ids.
    qint64 issueMessageNumber(const QDateTime &reading);

    // The clock of the running program.
    static Clock &system();

private:
    qint64 _lastMessageNumber = std::numeric_limits<qint64>::min();
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still at a time the test sets.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime time = {}) : _time(std::move(time)) {}
    QDateTime now() const override { return _time; }
    void setTime(const QDateTime &time) { _time = time; }

private:
    QDateTime _time;
};
