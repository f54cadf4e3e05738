#include "ventilator_device.h"

void VentilatorDevice::updateValues()
{
    const auto random = _newRandomSource();
    tidalVolume = random->bounded(200) + 400;
    respiratoryRate = random->bounded(8) + 12;
    peep = random->bounded(10) + 5;
    fio2 = random->bounded(79) + 21;
    peakPressure = random->bounded(20) + 15;
    _noteReadingsDrawn();
}
