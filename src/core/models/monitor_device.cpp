#include "monitor_device.h"

#include "time/clock.h"

void MonitorDevice::updateValues()
{
    const auto random = _newRandomSource();
    heartRate = random->bounded(40) + 60;
    const qint64 systolic = random->bounded(40) + 100;
    const qint64 diastolic = random->bounded(30) + 60;
    bloodPressure = QString::number(systolic) % u'/' % QString::number(diastolic);
    spo2 = random->bounded(5) + 95;
    respiratoryRate = random->bounded(8) + 12;
    temperature = random->real() * 1.5 + 36.0;
    // The halves of the pressure are kept here, where they are still numbers.
    _trend.add(clock().read().msecsSinceEpoch, heartRate, spo2, systolic, diastolic);
    _noteReadingsDrawn();
}
