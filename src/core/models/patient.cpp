#include "patient.h"

#include "blood_gas_device.h"
#include "infusion_device.h"
#include "monitor_device.h"
#include "ventilator_device.h"

#include <algorithm>

Patient::Patient() = default;
Patient::~Patient() = default;

bool Patient::isRunningAnyDevice() const
{
    return std::any_of(devices.begin(), devices.end(), [](const auto &d) { return d->isRunning; });
}

DeliveryCounts Patient::counts() const
{
    DeliveryCounts sum;
    for (const auto &device : devices)
        sum += device->counts;
    return sum;
}

std::unique_ptr<Device> createDevice(DeviceType type)
{
    switch (type) {
    case DeviceType::monitor:
        return std::make_unique<MonitorDevice>();
    case DeviceType::ventilator:
        return std::make_unique<VentilatorDevice>();
    case DeviceType::bloodGas:
        return std::make_unique<BloodGasDevice>();
    case DeviceType::infusion:
        return std::make_unique<InfusionDevice>();
    }
    Q_UNREACHABLE();
    return nullptr;
}

std::unique_ptr<Patient> createDefaultPatient()
{
    auto patient = std::make_unique<Patient>();
    for (DeviceType type : allDeviceTypes) {
        auto device = createDevice(type);
        device->isEnabled = true;
        patient->devices.push_back(std::move(device));
    }
    return patient;
}

void createDefaultPatients(PatientList &patients)
{
    patients.push_back(createDefaultPatient());
}
