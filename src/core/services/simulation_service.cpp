#include "simulation_service.h"

#include "diagnostics.h"
#include "hl7/device_message.h"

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
    QObject::connect(_sender, &SenderService::messageSettled, this, &SimulationService::_onSettled);
    _drainTimer.setSingleShot(true);
    QObject::connect(&_drainTimer, &QTimer::timeout, this, [this] {
        if (_isFinishing)
            stopSimulation();
    });
}

SimulationService::~SimulationService() = default;

void SimulationService::setPatients(PatientList patients)
{
    if (_isRunning || _isFinishing)
        stopSimulation();
    _cancelStartTasks();
    // Their replies, should any still come, belong to devices that are gone.
    _awaited.clear();
    _patients = std::move(patients);
    Q_EMIT statisticsChanged();
}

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

qint64 SimulationService::deviceCount() const
{
    qint64 count = 0;
    for (const auto &patient : _patients)
        count += qint64(patient->devices.size());
    return count;
}

void SimulationService::connect(const ConnectionTarget &target, SenderService::ConnectDone done)
{
    _sender->connect(target, std::move(done));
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
    const DeviceMessage message = generateHL7Message(*device, *patient);
    const Result<SendReceipt> receipt = _sender->sendMessage(message);
    if (!receipt) {
        device->counts.addOutcome(MessageOutcome::sendError);
        _totals.addOutcome(MessageOutcome::sendError);
    } else {
        device->counts.addSent(receipt->awaitsReply);
        _totals.addSent(receipt->awaitsReply);
        if (receipt->awaitsReply)
            _awaited.insert(receipt->ticket, {device, _generation});
    }
    Q_EMIT statisticsChanged();
}

void SimulationService::stopSimulation()
{
    const bool wasRunning = std::exchange(_isRunning, false);
    const bool wasFinishing = std::exchange(_isFinishing, false);
    _drainTimer.stop();
    _stopDevices();
    // Replies still awaited end here as unanswered.
    _sender->disconnect();
    if (wasRunning)
        Q_EMIT runningChanged(false);
    if (wasFinishing)
        Q_EMIT finished();
}

void SimulationService::finishSimulation(std::chrono::milliseconds drainLimit)
{
    if (_isFinishing)
        return;
    if (!_isRunning) {
        stopSimulation();
        Q_EMIT finished();
        return;
    }
    _isFinishing = true;
    // The devices stop; the connection stays for the replies on their way.
    _stopDevices();
    _drainTimer.start(drainLimit);
    _checkFinished();
}

void SimulationService::_stopDevices()
{
    _cancelStartTasks();
    for (const auto &patient : _patients) {
        for (const auto &device : patient->devices) {
            if (device->timer)
                device->timer->stop();
            device->isRunning = false;
        }
    }
}

void SimulationService::_checkFinished()
{
    // Nothing more can arrive once no reply is awaited or the connection has gone.
    if (_isFinishing && (_sender->pendingAcks() == 0 || !_sender->isConnected()))
        stopSimulation();
}

void SimulationService::resetStats()
{
    _totals = {};
    for (const auto &patient : _patients) {
        for (const auto &device : patient->devices)
            device->counts = {};
    }
    // Messages sent before the reset belong to the figures that were just cleared.
    ++_generation;
    Q_EMIT statisticsChanged();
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

void SimulationService::_onSettled(const Settlement &settlement)
{
    const auto found = _awaited.constFind(settlement.ticket);
    if (found == _awaited.cend())
        return;
    const Awaited awaited = *found;
    _awaited.erase(found);
    if (awaited.generation == _generation) {
        awaited.device->counts.addOutcome(settlement.outcome);
        _totals.addOutcome(settlement.outcome);
        Q_EMIT statisticsChanged();
    }
    _checkFinished();
}
