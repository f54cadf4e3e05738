#include "simulation_service.h"

#include "hl7/device_message.h"
#include "sender_service.h"

#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

std::chrono::milliseconds devicePeriod(qint64 interval, std::chrono::milliseconds second)
{
    const qint64 unit = std::max<qint64>(second.count(), 1);
    const qint64 most = std::numeric_limits<int>::max() / unit;
    return std::chrono::milliseconds(std::clamp<qint64>(interval, 1, most) * unit);
}

} // namespace

SimulationService::SimulationService(QObject *parent)
    : QObject(parent), _sender(new SenderService(this))
{
    QObject::connect(_sender, &SenderService::replyReceived, this, &SimulationService::_onReply);
    QObject::connect(_sender, &SenderService::outstandingDropped, this,
                     &SimulationService::_onOutstandingDropped);
}

SimulationService::~SimulationService() = default;

qint64 SimulationService::activePatients() const
{
    return std::count_if(_patients.begin(), _patients.end(),
                         [](const auto &patient) { return patient->isSelected; });
}

qint64 SimulationService::activeDevices() const
{
    qint64 count = 0;
    for (const auto &patient : _patients) {
        count += std::count_if(patient->devices.begin(), patient->devices.end(),
                               [](const auto &device) { return device->isEnabled; });
    }
    return count;
}

void SimulationService::connect(const QString &host, qint64 port, const QString &protocol,
                                bool waitForAck, std::function<void(bool)> done)
{
    _sender->connect(host, port, protocol, waitForAck, std::move(done));
}

void SimulationService::startSimulation()
{
    if (_isRunning)
        return;
    _isRunning = true;
    std::chrono::milliseconds patientStartDelay {0};
    for (const auto &patient : _patients) {
        if (!patient->isSelected)
            continue;
        Patient *started = patient.get();
        _scheduleStartTask(patientStartDelay, [this, started] { _startPatient(started); });
        patientStartDelay += _startStagger;
    }
    Q_EMIT runningChanged(true);
}

void SimulationService::_startPatient(Patient *patient)
{
    if (!_hasPatient(patient))
        return;
    std::chrono::milliseconds deviceStartDelay {0};
    for (const auto &device : patient->devices) {
        if (!device->isEnabled || device->isRunning)
            continue;
        // Running from now on, so that a second start of the patient skips it.
        device->isRunning = true;
        Device *started = device.get();
        _scheduleStartTask(deviceStartDelay,
                           [this, patient, started] { _scheduleDeviceMessage(patient, started); });
        deviceStartDelay += _startStagger;
    }
}

void SimulationService::_scheduleDeviceMessage(Patient *patient, Device *device)
{
    if (!_hasDevice(device))
        return;
    if (device->timer)
        device->timer->stop();
    _sendDeviceMessage(patient, device);

    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(devicePeriod(device->interval, _intervalSecond));
    QTimer *ticking = timer.get();
    QObject::connect(ticking, &QTimer::timeout, this, [this, patient, device, ticking] {
        if (device->isRunning && _isRunning)
            _sendDeviceMessage(patient, device);
        else
            ticking->stop();
    });
    device->timer = std::move(timer);
    device->timer->start();
}

void SimulationService::_sendDeviceMessage(Patient *patient, Device *device)
{
    // While disconnected nothing is built, so the readings stay as they are.
    if (!_sender->isConnected())
        return;
    const QString message = generateHL7Message(*device, *patient).text;
    const bool awaited = _sender->awaitsReplies();
    if (!_sender->sendMessage(message)) {
        ++device->failedCount;
        ++_totalFailed;
        Q_EMIT statisticsChanged();
        return;
    }
    ++device->sentCount;
    ++_totalSent;
    if (awaited)
        _awaitedReplies.push_back({SenderService::messageControlId(message), device});
    Q_EMIT statisticsChanged();
}

void SimulationService::stopSimulation()
{
    const bool wasRunning = std::exchange(_isRunning, false);
    _cancelStartTasks();
    for (const auto &patient : _patients) {
        for (const auto &device : patient->devices) {
            if (device->timer)
                device->timer->stop();
            device->isRunning = false;
        }
    }
    _sender->disconnect();
    if (wasRunning)
        Q_EMIT runningChanged(false);
}

void SimulationService::resetStats()
{
    _totalSent = 0;
    _totalAck = 0;
    _totalFailed = 0;
    for (const auto &patient : _patients) {
        for (const auto &device : patient->devices) {
            device->sentCount = 0;
            device->ackCount = 0;
            device->failedCount = 0;
        }
    }
    Q_EMIT statisticsChanged();
}

void SimulationService::disconnect()
{
    stopSimulation();
    _sender->disconnect();
}

void SimulationService::dispose()
{
    disconnect();
    _sender->disconnect();
}

void SimulationService::_scheduleStartTask(std::chrono::milliseconds delay,
                                           std::function<void()> task)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, this, [this, timer, task = std::move(task)] {
        std::erase(_startTasks, timer);
        timer->deleteLater();
        task();
    });
    _startTasks.push_back(timer);
    timer->start(delay);
}

void SimulationService::_cancelStartTasks()
{
    for (QTimer *timer : std::exchange(_startTasks, {})) {
        timer->stop();
        timer->deleteLater();
    }
}

void SimulationService::_onReply(const QString &controlId, bool positive)
{
    Device *device = _takeAwaitingDevice(controlId);
    if (device && !_hasDevice(device))
        device = nullptr;
    if (positive) {
        ++_totalAck;
        if (device)
            ++device->ackCount;
    } else {
        ++_totalFailed;
        if (device)
            ++device->failedCount;
    }
    Q_EMIT statisticsChanged();
}

void SimulationService::_onOutstandingDropped(const QStringList &controlIds)
{
    for (const QString &controlId : controlIds)
        _takeAwaitingDevice(controlId);
}

Device *SimulationService::_takeAwaitingDevice(const QString &controlId)
{
    const auto found
        = std::find_if(_awaitedReplies.begin(), _awaitedReplies.end(),
                       [&](const AwaitedReply &r) { return r.controlId == controlId; });
    if (found == _awaitedReplies.end())
        return nullptr;
    Device *device = found->device;
    _awaitedReplies.erase(found);
    return device;
}

bool SimulationService::_hasPatient(const Patient *patient) const
{
    return std::any_of(_patients.begin(), _patients.end(),
                       [patient](const auto &p) { return p.get() == patient; });
}

bool SimulationService::_hasDevice(const Device *device) const
{
    return std::any_of(_patients.begin(), _patients.end(), [device](const auto &p) {
        return std::any_of(p->devices.begin(), p->devices.end(),
                           [device](const auto &d) { return d.get() == device; });
    });
}
