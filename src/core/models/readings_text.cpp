#include "readings_text.h"

#include "blood_gas_device.h"
#include "hl7/hl7_text.h"
#include "infusion_device.h"
#include "monitor_device.h"
#include "ventilator_device.h"

#include <QStringList>

namespace {

QString joined(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QStringLiteral(" \u00B7 "));
}

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

QString readingsText(const Device &device)
{
    switch (device.type) {
    case DeviceType::monitor:
        return readingsText(static_cast<const MonitorDevice &>(device));
    case DeviceType::ventilator:
        return readingsText(static_cast<const VentilatorDevice &>(device));
    case DeviceType::bloodGas:
        return readingsText(static_cast<const BloodGasDevice &>(device));
    case DeviceType::infusion:
        return readingsText(static_cast<const InfusionDevice &>(device));
    }
    return {};
}

QString readingsText(const MonitorDevice &monitor)
{
    if (monitor.readingsDrawn() == 0)
        return {};
    return joined({u"HR " % number(monitor.heartRate), u"SpO2 " % number(monitor.spo2),
                   u"BP " % monitor.bloodPressure});
}

QString readingsText(const VentilatorDevice &ventilator)
{
    if (ventilator.readingsDrawn() == 0)
        return {};
    return joined({u"TV " % number(ventilator.tidalVolume),
                   u"RR " % number(ventilator.respiratoryRate), u"PEEP " % number(ventilator.peep),
                   u"FiO2 " % number(ventilator.fio2)});
}

QString readingsText(const BloodGasDevice &bloodGas)
{
    if (bloodGas.readingsDrawn() == 0)
        return {};
    return joined({u"pH " % hl7::fixed(bloodGas.ph, 2), u"pCO2 " % number(bloodGas.pco2),
                   u"pO2 " % number(bloodGas.po2)});
}

QString readingsText(const InfusionDevice &infusion)
{
    if (infusion.readingsDrawn() == 0)
        return {};
    return joined(
        {infusion.drugName % u' ' % hl7::fixed(infusion.rate, 1) % u" ml/h",
         number(infusion.remainingVolume) % u'/' % number(infusion.totalVolume) % u" ml"});
}
