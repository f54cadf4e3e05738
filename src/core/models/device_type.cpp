#include "device_type.h"

QString displayName(DeviceType type)
{
    switch (type) {
    case DeviceType::monitor:
        return QStringLiteral("Monitor");
    case DeviceType::ventilator:
        return QStringLiteral("Ventilator");
    case DeviceType::bloodGas:
        return QStringLiteral("Blood Gas");
    case DeviceType::infusion:
        return QStringLiteral("Infusion Pump");
    }
    Q_UNREACHABLE();
    return QString();
}

const char *displayNameKey(DeviceType type)
{
    switch (type) {
    case DeviceType::monitor:
        return QT_TRID_NOOP("deviceMonitor");
    case DeviceType::ventilator:
        return QT_TRID_NOOP("deviceVentilator");
    case DeviceType::bloodGas:
        return QT_TRID_NOOP("deviceBloodGas");
    case DeviceType::infusion:
        return QT_TRID_NOOP("deviceInfusionPump");
    }
    Q_UNREACHABLE();
    return {};
}

QString symbol(DeviceType type)
{
    switch (type) {
    case DeviceType::monitor:
        return QStringLiteral("\U0001F4CA");
    case DeviceType::ventilator:
        return QStringLiteral("\U0001FAC1");
    case DeviceType::bloodGas:
        return QStringLiteral("\U0001FA78");
    case DeviceType::infusion:
        return QStringLiteral("\U0001F489");
    }
    Q_UNREACHABLE();
    return QString();
}

qint64 defaultInterval(DeviceType type)
{
    switch (type) {
    case DeviceType::monitor:
        return 10;
    case DeviceType::ventilator:
        return 30;
    case DeviceType::bloodGas:
        return 300;
    case DeviceType::infusion:
        return 60;
    }
    Q_UNREACHABLE();
    return 0;
}

std::optional<DeviceType> deviceTypeFromDisplayName(const QString &name)
{
    for (DeviceType type : allDeviceTypes) {
        if (displayName(type) == name)
            return type;
    }
    return std::nullopt;
}
