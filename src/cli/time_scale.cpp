#include "time_scale.h"

#include <algorithm>
#include <cmath>

std::optional<TimeScale> TimeScale::fromText(const QString &text, QString *error)
{
    if (text.trimmed().isEmpty())
        return TimeScale();
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0 || factor > 1000) {
        *error = QStringLiteral("TESSALY_TIME_SCALE needs a number above 0 and up to 1000, not '")
            % text % u'\'';
        return std::nullopt;
    }
    return TimeScale(factor);
}

std::optional<TimeScale> TimeScale::fromEnvironment(QString *error)
{
    return fromText(qEnvironmentVariable("TESSALY_TIME_SCALE"), error);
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
