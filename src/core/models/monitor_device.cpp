#include "monitor_device.h"

#include "patient.h"

void MonitorDevice::updateValues()
{
    const auto random = _newRandomSource();
    heartRate = random->bounded(40) + 60;
    const qint64 systolic = random->bounded(40) + 100;
    const qint64 diastolic = random->bounded(30) + 60;
    bloodPressure = QString::number(systolic) % u'/' % QString::number(diastolic);
    spo2 = random->bounded(5) + 95;
    respiratoryRate = random->bounded(8) + 12;
    temperature = random->real() * 1.5 + 36.0;
}

QString MonitorDevice::generateHL7Message(const Patient &patient)
{
    updateValues();
    const MessageTime time = hl7::readMessageTime(clock());
    const QChar cr = hl7::segmentSeparator;
    return _messageHeader(QStringLiteral("MONITOR"), QStringLiteral("ICU"),
                          QStringLiteral("ORU^R01"), time, patient)
        % cr % QStringLiteral("OBR|1||") % QString::number(time.number)
        % QStringLiteral("|VITALS^Vital Signs") % cr % QStringLiteral("OBX|1|NM|HR^Heart Rate||")
        % QString::number(heartRate) % QStringLiteral("|bpm|60-100|N") % cr
        % QStringLiteral("OBX|2|NM|BP^Blood Pressure||") % hl7::escape(bloodPressure)
        % QStringLiteral("|mmHg|90/60-140/90|N") % cr
        % QStringLiteral("OBX|3|NM|SPO2^Oxygen Saturation||") % QString::number(spo2)
        % QStringLiteral("|%|95-100|N") % cr % QStringLiteral("OBX|4|NM|RR^Respiratory Rate||")
        % QString::number(respiratoryRate) % QStringLiteral("|/min|12-20|N") % cr
        % QStringLiteral("OBX|5|NM|TEMP^Temperature||") % hl7::fixed(temperature, 1)
        % QStringLiteral("|C|36-37.5|N");
}
