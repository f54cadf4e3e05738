#include "clock.h"

qint64 Clock::issueMessageNumber(const QDateTime &reading)
{
    qint64 number = reading.toMSecsSinceEpoch();
    if (_lastMessageNumber != std::numeric_limits<qint64>::min() && number <= _lastMessageNumber)
        number = _lastMessageNumber + 1;
    _lastMessageNumber = number;
    return number;
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
