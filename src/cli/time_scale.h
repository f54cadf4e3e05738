#pragma once

#include <QString>

#include <chrono>
#include <optional>

// The test seam of the runner's delays: every delay is multiplied by one factor, read from
// TESSALY_TIME_SCALE. 1 in normal use; tests shrink a 5-second reconnection to milliseconds.
class TimeScale final
{
public:
    explicit TimeScale(double factor = 1.0) : _factor(factor) { }

    // Unset or empty: 1. Nothing, with an error line, for a text that is not a number above 0.
    static std::optional<TimeScale> fromText(const QString &text, QString *error);
    static std::optional<TimeScale> fromEnvironment(QString *error);

    double factor() const { return _factor; }
    // At least 1 ms, so that no timer turns into a busy loop.
    std::chrono::milliseconds scaled(std::chrono::milliseconds delay) const;
    // Seconds of the scaled clock that a real duration stands for.
    double scaledSeconds(std::chrono::nanoseconds real) const;

private:
    double _factor;
};
