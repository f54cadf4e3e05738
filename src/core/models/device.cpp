#include "device.h"

#include "clock.h"
#include "patient.h"

Device::Device(DeviceType kind)
    : type(kind), interval(defaultInterval(kind)), _clock(&Clock::system()),
      _randomSourceFactory(makeSystemRandomSource)
{ }

Device::~Device() = default;

void Device::setClock(Clock *clock)
{
    _clock = clock ? clock : &Clock::system();
}

void Device::setRandomSourceFactory(RandomSourceFactory factory)
{
    _randomSourceFactory
        = factory ? std::move(factory) : RandomSourceFactory(makeSystemRandomSource);
}

std::unique_ptr<RandomSource> Device::_newRandomSource() const
{
    return _randomSourceFactory();
}

QString Device::_getBirthDate(qint64 age) const
{
    // Unsigned arithmetic wraps where the signed subtraction would overflow.
    const auto year = static_cast<quint64>(_clock->read().year);
    const auto birthYear = static_cast<qint64>(year - static_cast<quint64>(age));
    return QString::number(birthYear) + QStringLiteral("0101");
}

QString Device::_messageHeader(const QString &sendingApplication, const QString &sendingFacility,
                               const QString &messageType, const MessageTime &time,
                               const Patient &patient) const
{
    return QStringLiteral("MSH|^~\\&|") % sendingApplication % u'|' % sendingFacility
        % QStringLiteral("|MORLENT|HOSPITAL|") % time.timestamp % QStringLiteral("||") % messageType
        % QStringLiteral("|MSG") % QString::number(time.number) % QStringLiteral("|P|2.5")
        % hl7::segmentSeparator % QStringLiteral("PID|1||") % hl7::escape(patient.id)
        % QStringLiteral("||") % hl7::personName(patient.name) % QStringLiteral("||")
        % _getBirthDate(patient.age) % u'|' % hl7::escape(patient.gender);
}
