#pragma once

#include <QString>

#include <array>
#include <optional>

// The four device kinds; the order is the enumerators' index and the order of the default set.
enum class DeviceType { monitor, ventilator, bloodGas, infusion };

inline constexpr std::array<DeviceType, 4> allDeviceTypes
    = {DeviceType::monitor, DeviceType::ventilator, DeviceType::bloodGas, DeviceType::infusion};

// The kind's user-visible name (not localized): "Monitor", "Ventilator", "Blood Gas", "Infusion
// Pump".
QString displayName(DeviceType type);
// The key of the kind's name in the translation catalogues ("deviceMonitor", ...), for the screens;
// the messages keep displayName.
const char *displayNameKey(DeviceType type);
// The kind's pictogram, one character outside the Basic Multilingual Plane.
QString symbol(DeviceType type);
// Sending period in seconds of a newly constructed device of the kind.
qint64 defaultInterval(DeviceType type);
// The kind whose display name is exactly the text, if any.
std::optional<DeviceType> deviceTypeFromDisplayName(const QString &name);
