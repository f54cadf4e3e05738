#include "device.h"

#include "time/clock.h"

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
