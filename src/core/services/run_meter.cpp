#include "run_meter.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// A burst right after a start must not read as thousands per second.
constexpr std::chrono::milliseconds shortestSpan {1000};

} // namespace

RunMeter::RunMeter(Clock clock)
{
    setClock(std::move(clock));
}

void RunMeter::setClock(Clock clock)
{
    _clock = clock ? std::move(clock) : Clock(steadyNow);
}

void RunMeter::start(qint64 sent)
{
    if (_isRunning)
        return;
    _isRunning = true;
    _startedAt = _clock();
    _stoppedTime = {};
    _samples.clear();
    _samples.push_back({_startedAt, sent});
}

void RunMeter::stop()
{
    if (!_isRunning)
        return;
    _stoppedTime = _clock() - _startedAt;
    _isRunning = false;
}

void RunMeter::reset()
{
    const std::chrono::milliseconds now = _clock();
    _startedAt = now;
    _stoppedTime = {};
    _samples.clear();
    _samples.push_back({now, 0});
}

std::chrono::milliseconds RunMeter::runningTime() const
{
    if (!_isRunning)
        return _stoppedTime;
    return std::max(_clock() - _startedAt, std::chrono::milliseconds(0));
}

double RunMeter::messagesPerSecond(qint64 sent)
{
    const std::chrono::milliseconds now = _clock();
    // A total below the last sample means the figures were cleared elsewhere: start over.
    if (!_samples.empty() && (sent < _samples.back().sent || now < _samples.back().at))
        _samples.clear();
    _samples.push_back({now, sent});
    // The base is the newest sample at or before the window's start, else the oldest one.
    while (_samples.size() > 1 && _samples[1].at <= now - _window)
        _samples.pop_front();
    const Sample &base = _samples.front();
    const std::chrono::milliseconds span = std::max(now - base.at, shortestSpan);
    return double(sent - base.sent) * 1000.0 / double(span.count());
}

QString RunMeter::runningTimeText(std::chrono::milliseconds time)
{
    const qint64 seconds = std::max<qint64>(time.count(), 0) / 1000;
    return QString::number(seconds / 3600) + u':'
        + QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')) + u':'
        + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString RunMeter::rateText(double messagesPerSecond)
{
    if (!std::isfinite(messagesPerSecond) || messagesPerSecond < 0)
        messagesPerSecond = 0;
    return QString::number(messagesPerSecond, 'f', 1);
}
