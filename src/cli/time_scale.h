#pragma once

#include "result.h"

#include <QString>

#include <chrono>

// The test seam of the runner's delays: every delay is multiplied by one factor, read from
// TESSALY_TIME_SCALE. 1 in normal use; tests shrink a 5-second reconnection to milliseconds.
class TimeScale final
{
public:
    explicit TimeScale(double factor = 1.0) : _factor(factor) { }

    // Unset or empty: 1. The reason, in one line, for a text that is not a number above 0.
    static Result<TimeScale> fromText(const QString &text);
    static Result<TimeScale> fromEnvironment();

    double factor() const { return _factor; }
    // At least 1 ms, so that no timer turns into a busy loop.
    std::chrono::milliseconds scaled(std::chrono::milliseconds delay) const;
    // Seconds of the scaled clock that a real duration stands for.
    double scaledSeconds(std::chrono::nanoseconds real) const;

private:
    double _factor;
};
