#include "send_command.h"

#include "common/console.h"
#include "hl7/device_message.h"
#include "models/patient.h"
#include "services/sender_service.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

SendCommand::SendCommand(const CliOptions &options, TimeScale timeScale, Console &console,
                         QObject *parent)
    : QObject(parent), _options(options), _timeScale(timeScale), _console(console),
      _sender(new SenderService(this)), _patient(std::make_unique<Patient>())
{
    auto device = createDevice(_options.kind);
    device->isEnabled = true;
    _device = device.get();
    _patient->devices.push_back(std::move(device));

    _report.target = _options.target.address();
    _report.protocol = transportText(_options.target.transport);
    _report.kind = _options.kind;
    _report.count = _options.count;
    _report.window = _options.window;
    _report.waitAck = _options.target.awaitsReplies();

    QObject::connect(_sender, &SenderService::connectionChanged, this,
                     &SendCommand::_onConnectionChanged);
    QObject::connect(_sender, &SenderService::messageSettled, this, &SendCommand::_onSettled);
    QObject::connect(_sender, &SenderService::bytesWritten, this, &SendCommand::_onBytesWritten);

    // A watchdog that looks at the time of the last progress, so that no timer is restarted per
    // message: the time-out ends the run when nothing moved for that long.
    _timeout = _timeScale.scaled(std::chrono::seconds(_options.timeoutSeconds));
    _watchdog.setInterval(std::max(_timeout / 8, std::chrono::milliseconds(1)));
    QObject::connect(&_watchdog, &QTimer::timeout, this, [this] {
        const std::chrono::nanoseconds quiet(_clock.nsecsElapsed() - _lastProgress);
        if (_phase != Phase::sending || quiet < _timeout)
            return;
        _report.timedOut = true;
        _finish();
    });
    _progressTimer.setInterval(_timeScale.scaled(1000ms));
    QObject::connect(&_progressTimer, &QTimer::timeout, this, &SendCommand::_printProgress);
}

SendCommand::~SendCommand() = default;

void SendCommand::start()
{
    if (_phase != Phase::idle)
        return;
    _phase = Phase::connecting;
    // No reconnection in the load mode: a failed attempt ends the run.
    _sender->connect(_options.target, [this](const Result<> &result) { _onConnected(result); });
}

void SendCommand::interrupt()
{
    if (_phase == Phase::connecting) {
        _sender->disconnect();
        return;
    }
    if (_phase == Phase::sending) {
        _report.interrupted = true;
        _finish();
        return;
    }
    if (_phase == Phase::idle)
        _finish();
}

void SendCommand::_onConnected(const Result<> &result)
{
    if (_phase != Phase::connecting)
        return;
    if (!result) {
        _finish();
        return;
    }
    _report.connected = true;
    _awaits = _sender->awaitsReplies();
    _report.waitAck = _awaits;
    _phase = Phase::sending;
    _clock.start();
    _progressTimer.start();
    _watchdog.start();
    _pump();
}

void SendCommand::_onConnectionChanged(bool connected)
{
    if (_phase != Phase::sending || connected)
        return;
    _report.connectionLost = true;
    _finish();
}

void SendCommand::_onSettled(const Settlement &settlement)
{
    const qint64 now = _clock.nsecsElapsed();
    const auto sentAt = _sentAt.find(settlement.ticket);
    if (sentAt == _sentAt.end())
        return;
    const bool answered = settlement.outcome != MessageOutcome::unanswered;
    if (answered)
        _report.latency.add(now - *sentAt);
    _sentAt.erase(sentAt);
    _report.counts.addOutcome(settlement.outcome);
    if (!answered)
        return;
    _lastEvent = now;
    if (_phase != Phase::sending)
        return;
    _lastProgress = now;
    _pump();
}

void SendCommand::_onBytesWritten()
{
    if (_phase != Phase::sending)
        return;
    _lastProgress = _clock.nsecsElapsed();
    if (std::exchange(_waitingForWrite, false))
        _pump();
    else if (!_awaits)
        _checkComplete();
}

void SendCommand::_queuePump()
{
    if (_pumpQueued)
        return;
    _pumpQueued = true;
    QTimer::singleShot(0, this, [this] {
        _pumpQueued = false;
        _pump();
    });
}

void SendCommand::_pump()
{
    // A reply read while a send is under way would otherwise start a second loop inside this one.
    if (_pumping || _phase != Phase::sending)
        return;
    _pumping = true;
    int built = 0;
    while (_report.issued() < _report.count) {
        if (_awaits && _options.window > 0 && _report.counts.inFlight() >= _options.window)
            break;
        if (_sender->bytesToWrite() > highWater) {
            _waitingForWrite = true; // bytesWritten brings us back
            break;
        }
        if (built == batchSize) {
            _queuePump();
            break;
        }
        ++built;
        const DeviceMessage message = _nextMessage ? *std::exchange(_nextMessage, std::nullopt)
                                                   : generateHL7Message(*_device, *_patient);
        const qint64 now = _clock.nsecsElapsed();
        const Result<SendReceipt> receipt = _sender->sendMessage(message);
        if (!receipt) {
            if (_phase != Phase::sending)
                break; // the connection was lost and the run has ended
            _report.counts.addOutcome(MessageOutcome::sendError);
            continue;
        }
        _report.counts.addSent(receipt->awaitsReply);
        if (receipt->awaitsReply)
            _sentAt.insert(receipt->ticket, now);
        _lastEvent = now;
        _lastProgress = now;
    }
    _pumping = false;
    if (_phase != Phase::sending)
        return;
    // Out now rather than at the next turn of the loop: the reply cannot come any sooner.
    _sender->flush();
    // The next message is built while this one's reply is on its way, not after it came.
    if (_report.issued() < _report.count && !_nextMessage)
        _nextMessage = generateHL7Message(*_device, *_patient);
    _checkComplete();
}

void SendCommand::_checkComplete()
{
    if (_phase != Phase::sending || _report.issued() < _report.count
        || _report.counts.inFlight() > 0)
        return;
    if (!_awaits) {
        // Done when the system has taken every byte; a stalled peer runs into the time-out.
        if (_sender->bytesToWrite() > 0)
            return;
        _lastEvent = _clock.nsecsElapsed();
    }
    _finish();
}

void SendCommand::_finish()
{
    if (_phase == Phase::done)
        return;
    const bool wasSending = _phase == Phase::sending;
    _phase = Phase::done;
    _watchdog.stop();
    _progressTimer.stop();
    if (wasSending)
        _report.seconds = static_cast<double>(_lastEvent) / 1e9;
    // Replies still awaited end here as unanswered.
    _sender->disconnect();
    if (_report.connected)
        _report.counts.notSent = _report.count - _report.issued();
    Q_EMIT finished(_report.exitCode());
}

void SendCommand::_printProgress()
{
    const qint64 now = _clock.nsecsElapsed();
    const double span = static_cast<double>(now - _progressTime) / 1e9;
    const double rate
        = span > 0 ? static_cast<double>(_report.counts.sent - _progressSent) / span : 0;
    _progressSent = _report.counts.sent;
    _progressTime = now;
    const DeliveryCounts &counts = _report.counts;
    QString line = QStringLiteral("sent ") % QString::number(counts.sent) % u'/'
        % QString::number(_report.count);
    if (_awaits)
        line += QStringLiteral(", acknowledged ") % QString::number(counts.acknowledged);
    line += QStringLiteral(", failed ") % QString::number(counts.failed()) % QStringLiteral(", ")
        % QString::number(rate, 'f', 0) % QStringLiteral(" msg/s");
    _console.progress(line);
}
