#pragma once

#include <QString>

class BloodGasDevice;
class Device;
class InfusionDevice;
class MonitorDevice;
class VentilatorDevice;

// One line of a device's last readings for the home page, in clinical notation and with the
// digits its message carried, e.g. "HR 72 · SpO2 97 · BP 118/76". Empty before the device's first
// message: its initial values were never sent.
QString readingsText(const Device &device);
QString readingsText(const MonitorDevice &monitor);
QString readingsText(const VentilatorDevice &ventilator);
QString readingsText(const BloodGasDevice &bloodGas);
QString readingsText(const InfusionDevice &infusion);
