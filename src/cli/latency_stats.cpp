#include "latency_stats.h"

#include <algorithm>
#include <cmath>

void LatencyStats::add(qint64 nanoseconds)
{
    if (!_samples.empty() && nanoseconds < _samples.back())
        _sorted = false;
    _samples.push_back(nanoseconds);
}

qint64 LatencyStats::percentile(double percent) const
{
    if (_samples.empty())
        return 0;
    _sort();
    const double rank
        = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(_samples.size()));
    const auto index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
    return _samples[std::min(index, _samples.size() - 1)];
}

qint64 LatencyStats::max() const
{
    if (_samples.empty())
        return 0;
    _sort();
    return _samples.back();
}

void LatencyStats::_sort() const
{
    if (_sorted)
        return;
    std::sort(_samples.begin(), _samples.end());
    _sorted = true;
}
