#include "blood_gas_device.h"

void BloodGasDevice::updateValues()
{
    const auto random = _newRandomSource();
    ph = random->real() * 0.1 + 7.35;
    pco2 = random->bounded(10) + 35;
    po2 = random->bounded(20) + 80;
    hco3 = random->bounded(4) + 22;
    lactate = random->real() * 1.7 + 0.5;
    _noteReadingsDrawn();
}
