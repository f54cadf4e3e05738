#pragma once

#include "device.h"
#include "vitals_trend.h"

// Patient monitor: vital signs as ORU^R01.
class MonitorDevice final : public Device
{
public:
    MonitorDevice() : Device(DeviceType::monitor) { }

    qint64 heartRate = 75;
    QString bloodPressure = QStringLiteral("120/80");
    qint64 spo2 = 98;
    qint64 respiratoryRate = 16;
    double temperature = 36.8;

    void updateValues() override;

    // The readings of the recent messages; the statistics reset leaves it, as it leaves readings.
    const VitalsTrend &trend() const { return _trend; }

private:
    VitalsTrend _trend;
};
