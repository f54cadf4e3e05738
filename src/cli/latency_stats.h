#pragma once

#include <QtGlobal>

#include <vector>

// Acknowledgement latencies of a load run, in nanoseconds.
class LatencyStats final
{
public:
    void add(qint64 nanoseconds);
    qint64 count() const { return static_cast<qint64>(_samples.size()); }
    // Nearest rank: the smallest sample with at least percent % of the samples at or below it.
    // 0 without samples.
    qint64 percentile(double percent) const;
    qint64 max() const;

private:
    void _sort() const;

    mutable std::vector<qint64> _samples;
    mutable bool _sorted = true;
};
