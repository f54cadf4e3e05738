#pragma once

#include "device.h"

// Infusion pump: the running infusion as a pharmacy administration, RAS^O17.
class InfusionDevice final : public Device
{
public:
    InfusionDevice() : Device(DeviceType::infusion) { }

    QString drugName = QStringLiteral("Dopamine");
    double rate = 5.0;
    qint64 totalVolume = 500;
    // Never negative and never refilled.
    qint64 remainingVolume = 250;

    void updateValues() override;
};
