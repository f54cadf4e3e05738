#include "vitals_trend.h"

#include <algorithm>
#include <limits>

namespace {

qint16 narrowed(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(),
                                     std::numeric_limits<qint16>::max()));
}

} // namespace

void VitalsTrend::add(qint64 msecsSinceEpoch, qint64 heartRate, qint64 spo2, qint64 systolic,
                      qint64 diastolic)
{
    if (!_ring.empty() && msecsSinceEpoch < _ring[_newestIndex()].msecsSinceEpoch) {
        _ring.clear();
        _next = 0;
    }
    const Sample sample {msecsSinceEpoch, narrowed(heartRate), narrowed(spo2), narrowed(systolic),
                         narrowed(diastolic)};
    if (_ring.size() < capacity) {
        // Exactly the ring's size, never the doubling growth of a vector.
        if (_ring.capacity() < capacity)
            _ring.reserve(capacity);
        _ring.push_back(sample);
    } else {
        _ring[_next] = sample;
        _next = (_next + 1) % capacity;
    }
    ++_revision;
}

std::size_t VitalsTrend::_newestIndex() const
{
    return _ring.size() < capacity ? _ring.size() - 1 : (_next + capacity - 1) % capacity;
}

std::optional<VitalsTrend::Sample> VitalsTrend::latest() const
{
    if (_ring.empty())
        return std::nullopt;
    return _ring[_newestIndex()];
}

std::vector<VitalsTrend::Sample> VitalsTrend::samples() const
{
    std::vector<Sample> inOrder;
    if (_ring.empty())
        return inOrder;
    const qint64 oldestKept = _ring[_newestIndex()].msecsSinceEpoch - windowMsecs;
    inOrder.reserve(_ring.size());
    // Until the ring is full _next stays 0, so the oldest sample is always at _next.
    for (std::size_t i = 0; i < _ring.size(); ++i) {
        const Sample &sample = _ring[(_next + i) % _ring.size()];
        if (sample.msecsSinceEpoch >= oldestKept)
            inOrder.push_back(sample);
    }
    return inOrder;
}
