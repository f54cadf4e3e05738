#include "classic_messages.h"

#include "device_message.h"
#include "hl7_text.h"
#include "models/blood_gas_device.h"
#include "models/infusion_device.h"
#include "models/monitor_device.h"
#include "models/patient.h"
#include "models/ventilator_device.h"
#include "time/clock.h"

namespace classic {
namespace {

constexpr QChar cr = hl7::segmentSeparator;

// The MSH and PID segments that every kind's message begins with.
QString _messageHeader(const Device &device, const QString &sendingApplication,
                       const QString &sendingFacility, const MessageTime &time,
                       const Patient &patient)
{
    return QStringLiteral("MSH|^~\\&|") % sendingApplication % u'|' % sendingFacility
        % QStringLiteral("|MORLENT|HOSPITAL|") % time.timestamp % QStringLiteral("||")
        % messageType(device.type) % QStringLiteral("|MSG") % QString::number(time.number)
        % QStringLiteral("|P|2.5") % cr % QStringLiteral("PID|1||") % hl7::escape(patient.id)
        % QStringLiteral("||") % hl7::personName(patient.name) % QStringLiteral("||")
        % _getBirthDate(device, patient.age) % u'|' % hl7::escape(patient.gender);
}

QString monitorMessage(const MonitorDevice &d, const Patient &patient, const MessageTime &time)
{
    return _messageHeader(d, QStringLiteral("MONITOR"), QStringLiteral("ICU"), time, patient) % cr
        % QStringLiteral("OBR|1||") % QString::number(time.number)
        % QStringLiteral("|VITALS^Vital Signs") % cr % QStringLiteral("OBX|1|NM|HR^Heart Rate||")
        % QString::number(d.heartRate) % QStringLiteral("|bpm|60-100|N") % cr
        % QStringLiteral("OBX|2|NM|BP^Blood Pressure||") % hl7::escape(d.bloodPressure)
        % QStringLiteral("|mmHg|90/60-140/90|N") % cr
        % QStringLiteral("OBX|3|NM|SPO2^Oxygen Saturation||") % QString::number(d.spo2)
        % QStringLiteral("|%|95-100|N") % cr % QStringLiteral("OBX|4|NM|RR^Respiratory Rate||")
        % QString::number(d.respiratoryRate) % QStringLiteral("|/min|12-20|N") % cr
        % QStringLiteral("OBX|5|NM|TEMP^Temperature||") % hl7::fixed(d.temperature, 1)
        % QStringLiteral("|C|36-37.5|N");
}

QString ventilatorMessage(const VentilatorDevice &d, const Patient &patient,
                          const MessageTime &time)
{
    return _messageHeader(d, QStringLiteral("VENTILATOR"), QStringLiteral("ICU"), time, patient)
        % cr % QStringLiteral("OBR|1||") % QString::number(time.number)
        % QStringLiteral("|VENT^Ventilator Settings") % cr
        % QStringLiteral("OBX|1|NM|TV^Tidal Volume||") % QString::number(d.tidalVolume)
        % QStringLiteral("|ml|400-600|N") % cr % QStringLiteral("OBX|2|NM|RR^Respiratory Rate||")
        % QString::number(d.respiratoryRate) % QStringLiteral("|/min|12-20|N") % cr
        % QStringLiteral("OBX|3|NM|PEEP^PEEP||") % QString::number(d.peep)
        % QStringLiteral("|cmH2O|5-15|N") % cr % QStringLiteral("OBX|4|NM|FIO2^FiO2||")
        % QString::number(d.fio2) % QStringLiteral("|%|21-100|N") % cr
        % QStringLiteral("OBX|5|NM|PPEAK^Peak Pressure||") % QString::number(d.peakPressure)
        % QStringLiteral("|cmH2O|15-35|N");
}

QString bloodGasMessage(const BloodGasDevice &d, const Patient &patient, const MessageTime &time)
{
    return _messageHeader(d, QStringLiteral("BLOODGAS"), QStringLiteral("LAB"), time, patient) % cr
        % QStringLiteral("OBR|1||") % QString::number(time.number)
        % QStringLiteral("|ABG^Arterial Blood Gas") % cr % QStringLiteral("OBX|1|NM|PH^pH||")
        % hl7::fixed(d.ph, 2) % QStringLiteral("||7.35-7.45|N") % cr
        % QStringLiteral("OBX|2|NM|PCO2^pCO2||") % QString::number(d.pco2)
        % QStringLiteral("|mmHg|35-45|N") % cr % QStringLiteral("OBX|3|NM|PO2^pO2||")
        % QString::number(d.po2) % QStringLiteral("|mmHg|80-100|N") % cr
        % QStringLiteral("OBX|4|NM|HCO3^HCO3||") % QString::number(d.hco3)
        % QStringLiteral("|mEq/L|22-26|N") % cr % QStringLiteral("OBX|5|NM|LAC^Lactate||")
        % hl7::fixed(d.lactate, 1) % QStringLiteral("|mmol/L|0.5-2.2|N");
}

QString infusionMessage(const InfusionDevice &d, const Patient &patient, const MessageTime &time)
{
    const QString drug = hl7::escape(d.drugName);
    return _messageHeader(d, QStringLiteral("INFUSION"), QStringLiteral("ICU"), time, patient) % cr
        % QStringLiteral("ORC|NW|") % QString::number(time.number) % cr % QStringLiteral("RXA|1|1|")
        % time.timestamp % QStringLiteral("||") % drug % u'^' % drug % QStringLiteral("||")
        % hl7::fixed(d.rate, 1) % QStringLiteral("|ml/h") % cr
        % QStringLiteral("RXR|IV^Intravenous") % cr % QStringLiteral("OBX|1|NM|TVOL^Total Volume||")
        % QString::number(d.totalVolume) % QStringLiteral("|ml") % cr
        % QStringLiteral("OBX|2|NM|RVOL^Remaining Volume||") % QString::number(d.remainingVolume)
        % QStringLiteral("|ml");
}

} // namespace

QString messageType(DeviceType type)
{
    return type == DeviceType::infusion ? QStringLiteral("RAS^O17") : QStringLiteral("ORU^R01");
}

QString messageText(const Device &device, const Patient &patient, const MessageTime &time)
{
    // The kind decides the concrete class: createDevice makes one of each.
    switch (device.type) {
    case DeviceType::monitor:
        return monitorMessage(static_cast<const MonitorDevice &>(device), patient, time);
    case DeviceType::ventilator:
        return ventilatorMessage(static_cast<const VentilatorDevice &>(device), patient, time);
    case DeviceType::bloodGas:
        return bloodGasMessage(static_cast<const BloodGasDevice &>(device), patient, time);
    case DeviceType::infusion:
        return infusionMessage(static_cast<const InfusionDevice &>(device), patient, time);
    }
    Q_UNREACHABLE();
    return {};
}

QString _getBirthDate(const Device &device, qint64 age)
{
    // Unsigned arithmetic wraps where the signed subtraction would overflow.
    const auto year = static_cast<quint64>(device.clock().read().year);
    const auto birthYear = static_cast<qint64>(year - static_cast<quint64>(age));
    return QString::number(birthYear) + QStringLiteral("0101");
}

} // namespace classic
