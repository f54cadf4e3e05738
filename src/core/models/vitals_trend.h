#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// A monitor's recent heart rate, SpO2 and blood pressure, one sample per message, for the trend
// on the patient card. Bounded by count and by time so that memory stays flat over a long run; a
// ward may hold thousands of monitors, so a sample takes 16 bytes and the ring is allocated only
// when the first sample arrives.
class VitalsTrend
{
public:
    struct Sample
    {
        qint64 msecsSinceEpoch = 0;
        qint16 heartRate = 0;
        qint16 spo2 = 0;
        qint16 systolic = 0;
        qint16 diastolic = 0;

        friend bool operator==(const Sample &, const Sample &) = default;
    };

    static constexpr std::size_t capacity = 120;
    static constexpr qint64 windowMsecs = 10 * 60 * 1000;

    // A sample earlier than the newest one means the clock was set back: the trend starts afresh
    // rather than drawing a line backwards in time.
    void add(qint64 msecsSinceEpoch, qint64 heartRate, qint64 spo2, qint64 systolic,
             qint64 diastolic);

    // The samples no older than the window before the newest, oldest first.
    std::vector<Sample> samples() const;
    std::optional<Sample> latest() const;
    bool isEmpty() const { return _ring.empty(); }

    // Grows with every sample added, so that a view redraws only when something new arrived.
    quint64 revision() const { return _revision; }

private:
    std::size_t _newestIndex() const;

    std::vector<Sample> _ring;
    std::size_t _next = 0; // where the next sample goes once the ring is full
    quint64 _revision = 0;
};

static_assert(sizeof(VitalsTrend::Sample) == 16);
