#include "time_scale.h"

#include <algorithm>
#include <cmath>

Result<TimeScale> TimeScale::fromText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return TimeScale();
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0 || factor > 1000)
        return Result<TimeScale>::failure(
            QStringLiteral("TESSALY_TIME_SCALE needs a number above 0 and up to 1000, not '") % text
            % u'\'');
    return TimeScale(factor);
}

Result<TimeScale> TimeScale::fromEnvironment()
{
    return fromText(qEnvironmentVariable("TESSALY_TIME_SCALE"));
}

std::chrono::milliseconds TimeScale::scaled(std::chrono::milliseconds delay) const
{
    const double ms = std::round(static_cast<double>(delay.count()) * _factor);
    return std::chrono::milliseconds(static_cast<qint64>(std::clamp(ms, 1.0, 2147483647.0)));
}

double TimeScale::scaledSeconds(std::chrono::nanoseconds real) const
{
    return static_cast<double>(real.count()) / 1e9 / _factor;
}
