#include "device_message.h"

#include "classic_messages.h"
#include "models/device.h"
#include "models/patient.h"
#include "time/clock.h"

#include "hl7_text.h"

MessageTime readMessageTime(Clock &clock)
{
    const ClockReading reading = clock.read();
    return MessageTime {hl7::timestamp(reading), clock.issueMessageNumber(reading),
                        reading.msecsSinceEpoch};
}

DeviceMessage generateHL7Message(Device &device, const Patient &patient, CharacterSet characterSet)
{
    // Readings first: the message carries the values drawn for it and no others.
    device.updateValues();
    const MessageTime time = readMessageTime(device.clock());
    DeviceMessage message;
    message.text = hl7::withCharacterSet(classic::messageText(device, patient, time), characterSet);
    message.characterSet = characterSet;
    message.controlId = u"MSG" % QString::number(time.number);
    message.messageType = classic::messageType(device.type);
    message.patientId = patient.id;
    message.deviceType = device.type;
    message.msecsSinceEpoch = time.msecsSinceEpoch;
    return message;
}
