#pragma once

#include "time/clock.h"

// A clock that stands still at a time the test sets.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(const QDateTime &time = {}) : _reading(ClockReading::fromDateTime(time)) { }
    ClockReading read() const override { return _reading; }
    void setTime(const QDateTime &time) { _reading = ClockReading::fromDateTime(time); }

private:
    ClockReading _reading;
};
