#include "clock.h"

#include "message_numbers.h"

#include <ctime>

ClockReading ClockReading::fromDateTime(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return ClockReading {localTime.toMSecsSinceEpoch(),
                         date.year(),
                         date.month(),
                         date.day(),
                         time.hour(),
                         time.minute(),
                         time.second(),
                         localTime.offsetFromUtc()};
}

ClockReading SystemClock::read() const
{
    // One conversion to local time per reading; QDateTime would convert two or three times.
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    const std::time_t seconds = std::time_t(msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000);
    if (seconds != _lastSecond) {
        std::tm local {};
        localtime_r(&seconds, &local);
        _lastSecond = seconds;
        _lastReading = ClockReading {msecs,         local.tm_year + 1900, local.tm_mon + 1,
                                     local.tm_mday, local.tm_hour,        local.tm_min,
                                     local.tm_sec,  int(local.tm_gmtoff)};
    }
    ClockReading reading = _lastReading;
    reading.msecsSinceEpoch = msecs;
    return reading;
}

qint64 Clock::issueMessageNumber(const ClockReading &reading)
{
    qint64 number = reading.msecsSinceEpoch;
    if (_lastMessageNumber != std::numeric_limits<qint64>::min() && number <= _lastMessageNumber)
        number = _lastMessageNumber + 1;
    _lastMessageNumber = number;
    return number;
}

qint64 SystemClock::issueMessageNumber(const ClockReading &reading)
{
    return MessageNumbers::system().issue(reading.msecsSinceEpoch);
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
