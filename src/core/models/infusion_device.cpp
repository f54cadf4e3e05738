#include "infusion_device.h"

void InfusionDevice::updateValues()
{
    const auto random = _newRandomSource();
    rate = random->real() * 10.0 + 0.1;
    if (remainingVolume > 0)
        remainingVolume = std::max<qint64>(remainingVolume - random->bounded(10), 0);
    _noteReadingsDrawn();
}
