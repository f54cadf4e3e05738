#include "run_command.h"

#include "common/console.h"
#include "services/sender_service.h"
#include "services/simulation_service.h"

#include <algorithm>

using namespace std::chrono_literals;

RunCommand::RunCommand(const CliOptions &options, PatientList patients, TimeScale timeScale,
                       Console &console, QObject *parent)
    : QObject(parent), _options(options), _timeScale(timeScale), _console(console),
      _simulation(new SimulationService(this))
{
    _simulation->patients() = std::move(patients);
    _simulation->setIntervalSecond(_timeScale.scaled(SimulationService::defaultIntervalSecond));
    _simulation->setStartStagger(_timeScale.scaled(SimulationService::defaultStartStagger));
    SenderService &sender = _simulation->sender();
    sender.setReconnectDelay(_timeScale.scaled(SenderService::defaultReconnectDelay));

    _report.target = _options.target();
    _report.protocol = _options.protocol();
    _report.waitAck = _options.waitAck && !_options.udp;
    _report.patients = _simulation->activePatients();
    for (const auto &patient : _simulation->patients()) {
        if (patient->isSelected)
            _report.devices += std::count_if(patient->devices.begin(), patient->devices.end(),
                                             [](const auto &device) { return device->isEnabled; });
    }

    QObject::connect(&sender, &SenderService::connectionChanged, this,
                     &RunCommand::_onConnectionChanged);
    QObject::connect(&sender, &SenderService::replyReceived, this,
                     [this](const QString &, bool positive) {
                         if (!positive)
                             ++_report.negative;
                         _checkDrained();
                     });
    QObject::connect(&sender, &SenderService::outstandingDropped, this,
                     [this](const QStringList &controlIds) {
                         _report.unanswered += controlIds.size();
                         _checkDrained();
                     });

    // Coarse timers may fire up to 5 % early, which would cut a scaled run visibly short.
    _statusTimer.setTimerType(Qt::PreciseTimer);
    _durationTimer.setTimerType(Qt::PreciseTimer);
    _statusTimer.setInterval(_timeScale.scaled(1000ms));
    QObject::connect(&_statusTimer, &QTimer::timeout, this, &RunCommand::_printStatus);
    _durationTimer.setSingleShot(true);
    QObject::connect(&_durationTimer, &QTimer::timeout, this, [this] { _endRun(false); });
    _drainTimer.setSingleShot(true);
    QObject::connect(&_drainTimer, &QTimer::timeout, this, &RunCommand::_complete);
}

RunCommand::~RunCommand() = default;

void RunCommand::start()
{
    if (_phase != Phase::idle)
        return;
    _phase = Phase::connecting;
    _simulation->connect(_options.host, _options.port, _options.protocol(), _options.waitAck,
                         [this](bool connected) { _onConnected(connected); });
}

void RunCommand::_onConnected(bool connected)
{
    if (_phase != Phase::connecting)
        return;
    if (!connected) {
        // Unlike the desktop program, a runner without its target stops instead of retrying.
        _simulation->sender().disconnect();
        _complete();
        return;
    }
    _report.connected = true;
    _phase = Phase::running;
    _clock.start();
    _simulation->startSimulation();
    _statusTimer.start();
    if (_options.durationSeconds)
        _durationTimer.start(_timeScale.scaled(std::chrono::seconds(*_options.durationSeconds)));
}

void RunCommand::_onConnectionChanged(bool connected)
{
    if (_phase != Phase::running && _phase != Phase::draining)
        return;
    if (!connected) {
        _lost = true;
        if (_phase == Phase::draining)
            _complete();
        return;
    }
    if (_lost) {
        _lost = false;
        ++_report.reconnections;
    }
}

void RunCommand::interrupt()
{
    switch (_phase) {
    case Phase::idle:
        _complete();
        break;
    case Phase::connecting:
        // The attempt reports false once abandoned, which completes the run.
        _simulation->sender().disconnect();
        break;
    case Phase::running:
        _endRun(true);
        break;
    case Phase::draining:
        _complete();
        break;
    case Phase::done:
        break;
    }
}

void RunCommand::_endRun(bool interrupted)
{
    if (_phase != Phase::running)
        return;
    _report.interrupted = interrupted;
    _report.seconds = _elapsedSeconds();
    _statusTimer.stop();
    _durationTimer.stop();
    const SenderService &sender = _simulation->sender();
    if (!sender.awaitsReplies() || sender.pendingAcks() == 0) {
        _complete();
        return;
    }
    // Devices stop sending; their timers see this at their next tick and stop themselves.
    _phase = Phase::draining;
    for (const auto &patient : _simulation->patients()) {
        for (const auto &device : patient->devices)
            device->isRunning = false;
    }
    _drainTimer.start(std::max(_timeScale.scaled(drainLimit), std::chrono::milliseconds(200)));
}

void RunCommand::_checkDrained()
{
    if (_phase == Phase::draining && _simulation->sender().pendingAcks() == 0)
        _complete();
}

void RunCommand::_complete()
{
    if (_phase == Phase::done)
        return;
    const bool ran = _phase == Phase::running || _phase == Phase::draining;
    if (_phase == Phase::running)
        _report.seconds = _elapsedSeconds();
    _phase = Phase::done;
    _statusTimer.stop();
    _durationTimer.stop();
    _drainTimer.stop();
    _report.connectedAtEnd = ran && _simulation->sender().isConnected();

    // Replies still awaited are dropped here and counted as unanswered.
    _simulation->stopSimulation();

    _report.sent = _simulation->totalSent();
    _report.acknowledged = _simulation->totalAck();
    _report.sendErrors = std::max<qint64>(0, _simulation->totalFailed() - _report.negative);
    _report.sentByKind.fill(0);
    for (const auto &patient : _simulation->patients()) {
        for (const auto &device : patient->devices)
            _report.sentByKind[static_cast<size_t>(device->type)] += device->sentCount;
    }
    Q_EMIT finished(_report.exitCode());
}

void RunCommand::_printStatus()
{
    const double seconds = _elapsedSeconds();
    const qint64 sent = _simulation->totalSent();
    const double span = seconds - _statusSeconds;
    const double rate = span > 0 ? static_cast<double>(sent - _statusSent) / span : 0;
    _statusSent = sent;
    _statusSeconds = seconds;
    const qint64 failed = _simulation->totalFailed() + _report.unanswered;
    _console.progress(
        QString::number(seconds, 'f', 0) % QStringLiteral(" s: sent ") % QString::number(sent)
        % QStringLiteral(", acknowledged ") % QString::number(_simulation->totalAck())
        % QStringLiteral(", failed ") % QString::number(failed) % QStringLiteral(", rate ")
        % QString::number(rate, 'f', 1) % QStringLiteral(" msg/s, ") % _connectionState());
}

QString RunCommand::_connectionState() const
{
    const SenderService &sender = _simulation->sender();
    if (sender.isConnected())
        return QStringLiteral("connected");
    if (sender.isReconnecting())
        return QStringLiteral("reconnecting");
    return QStringLiteral("connecting");
}

double RunCommand::_elapsedSeconds() const
{
    return _clock.isValid()
        ? _timeScale.scaledSeconds(std::chrono::nanoseconds(_clock.nsecsElapsed()))
        : 0.0;
}
