#include "ventilator_device.h"

#include "patient.h"

void VentilatorDevice::updateValues()
{
    const auto random = _newRandomSource();
    tidalVolume = random->bounded(200) + 400;
    respiratoryRate = random->bounded(8) + 12;
    peep = random->bounded(10) + 5;
    fio2 = random->bounded(79) + 21;
    peakPressure = random->bounded(20) + 15;
}

QString VentilatorDevice::generateHL7Message(const Patient &patient)
{
    updateValues();
    const MessageTime time = hl7::readMessageTime(clock());
    const QChar cr = hl7::segmentSeparator;
    return _messageHeader(QStringLiteral("VENTILATOR"), QStringLiteral("ICU"),
                          QStringLiteral("ORU^R01"), time, patient)
        % cr % QStringLiteral("OBR|1||") % QString::number(time.number)
        % QStringLiteral("|VENT^Ventilator Settings") % cr
        % QStringLiteral("OBX|1|NM|TV^Tidal Volume||") % QString::number(tidalVolume)
        % QStringLiteral("|ml|400-600|N") % cr % QStringLiteral("OBX|2|NM|RR^Respiratory Rate||")
        % QString::number(respiratoryRate) % QStringLiteral("|/min|12-20|N") % cr
        % QStringLiteral("OBX|3|NM|PEEP^PEEP||") % QString::number(peep)
        % QStringLiteral("|cmH2O|5-15|N") % cr % QStringLiteral("OBX|4|NM|FIO2^FiO2||")
        % QString::number(fio2) % QStringLiteral("|%|21-100|N") % cr
        % QStringLiteral("OBX|5|NM|PPEAK^Peak Pressure||") % QString::number(peakPressure)
        % QStringLiteral("|cmH2O|15-35|N");
}
