#include "blood_gas_device.h"

#include "patient.h"

void BloodGasDevice::updateValues()
{
    const auto random = _newRandomSource();
    ph = random->real() * 0.1 + 7.35;
    pco2 = random->bounded(10) + 35;
    po2 = random->bounded(20) + 80;
    hco3 = random->bounded(4) + 22;
    lactate = random->real() * 1.7 + 0.5;
}

QString BloodGasDevice::generateHL7Message(const Patient &patient)
{
    updateValues();
    const MessageTime time = hl7::readMessageTime(clock());
    const QChar cr = hl7::segmentSeparator;
    return _messageHeader(QStringLiteral("BLOODGAS"), QStringLiteral("LAB"),
                          QStringLiteral("ORU^R01"), time, patient)
        % cr % QStringLiteral("OBR|1||") % QString::number(time.number)
        % QStringLiteral("|ABG^Arterial Blood Gas") % cr % QStringLiteral("OBX|1|NM|PH^pH||")
        % hl7::fixed(ph, 2) % QStringLiteral("||7.35-7.45|N") % cr
        % QStringLiteral("OBX|2|NM|PCO2^pCO2||") % QString::number(pco2)
        % QStringLiteral("|mmHg|35-45|N") % cr % QStringLiteral("OBX|3|NM|PO2^pO2||")
        % QString::number(po2) % QStringLiteral("|mmHg|80-100|N") % cr
        % QStringLiteral("OBX|4|NM|HCO3^HCO3||") % QString::number(hco3)
        % QStringLiteral("|mEq/L|22-26|N") % cr % QStringLiteral("OBX|5|NM|LAC^Lactate||")
        % hl7::fixed(lactate, 1) % QStringLiteral("|mmol/L|0.5-2.2|N");
}
