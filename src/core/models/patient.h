#pragma once

#include "device.h"

#include <QString>

#include <memory>
#include <vector>

// One simulated patient; owns its devices.
class Patient
{
public:
    Patient();
    ~Patient();
    Q_DISABLE_COPY_MOVE(Patient)

    QString id = QStringLiteral("P001");
    QString name = QStringLiteral("John Doe");
    qint64 age = 45;
    QString gender = QStringLiteral("M");
    QString service = QStringLiteral("ICU");
    bool isSelected = true;
    std::vector<std::unique_ptr<Device>> devices;

    // True while at least one of the patient's devices runs.
    bool isRunningAnyDevice() const;
    // The figures of the patient's devices, summed.
    DeliveryCounts counts() const;
};

using PatientList = std::vector<std::unique_ptr<Patient>>;

// A newly constructed device of the kind: disabled, idle, counters at zero, initial readings.
std::unique_ptr<Device> createDevice(DeviceType type);

// The default patient: "P001" "John Doe", 45, "M", "ICU", selected, with monitor, ventilator,
// blood gas and infusion pump, in that order, all enabled.
std::unique_ptr<Patient> createDefaultPatient();

// Appends the default patient set to the list; the list is not cleared first.
void createDefaultPatients(PatientList &patients);
