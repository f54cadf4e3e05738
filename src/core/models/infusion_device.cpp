#include "infusion_device.h"

#include "patient.h"

void InfusionDevice::updateValues()
{
    const auto random = _newRandomSource();
    rate = random->real() * 10.0 + 0.1;
    if (remainingVolume > 0)
        remainingVolume = std::max<qint64>(remainingVolume - random->bounded(10), 0);
}

QString InfusionDevice::generateHL7Message(const Patient &patient)
{
    updateValues();
    const MessageTime time = hl7::readMessageTime(clock());
    const QChar cr = hl7::segmentSeparator;
    const QString drug = hl7::escape(drugName);
    return _messageHeader(QStringLiteral("INFUSION"), QStringLiteral("ICU"),
                          QStringLiteral("RAS^O17"), time, patient)
        % cr % QStringLiteral("ORC|NW|") % QString::number(time.number) % cr
        % QStringLiteral("RXA|1|1|") % time.timestamp % QStringLiteral("||") % drug % u'^' % drug
        % QStringLiteral("||") % hl7::fixed(rate, 1) % QStringLiteral("|ml/h") % cr
        % QStringLiteral("RXR|IV^Intravenous") % cr % QStringLiteral("OBX|1|NM|TVOL^Total Volume||")
        % QString::number(totalVolume) % QStringLiteral("|ml") % cr
        % QStringLiteral("OBX|2|NM|RVOL^Remaining Volume||") % QString::number(remainingVolume)
        % QStringLiteral("|ml");
}
