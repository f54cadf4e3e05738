#include "send_command.h"

#include "common/console.h"
#include "hl7/device_message.h"
#include "models/patient.h"
#include "services/sender_service.h"

#include <QTcpSocket>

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

    _report.target = _options.target();
    _report.protocol = _options.protocol();
    _report.kind = _options.kind;
    _report.count = _options.count;
    _report.window = _options.window;
    _report.waitAck = _options.waitAck && !_options.udp;

    QObject::connect(_sender, &SenderService::connectionChanged, this,
                     &SendCommand::_onConnectionChanged);
    QObject::connect(_sender, &SenderService::replyReceived, this, &SendCommand::_onReply);
    QObject::connect(_sender, &SenderService::outstandingDropped, this, &SendCommand::_onDropped);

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
    _sender->connect(_options.host, _options.port, _options.protocol(), _options.waitAck,
                     [this](bool connected) { _onConnected(connected); });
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

void SendCommand::_onConnected(bool connected)
{
    if (_phase != Phase::connecting)
        return;
    if (!connected) {
        _finish();
        return;
    }
    _report.connected = true;
    _awaits = _sender->awaitsReplies();
    _report.waitAck = _awaits;
    if (QTcpSocket *socket = _sender->tcpSocket()) {
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            _lastProgress = _clock.nsecsElapsed();
            if (std::exchange(_waitingForWrite, false))
                _pump();
            else if (!_awaits)
                _checkComplete();
        });
    }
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

void SendCommand::_onReply(const QString &controlId, bool positive)
{
    const qint64 now = _clock.nsecsElapsed();
    if (const auto sentAt = _sentAt.find(controlId); sentAt != _sentAt.end()) {
        _report.latency.add(now - *sentAt);
        _sentAt.erase(sentAt);
    }
    if (positive)
        ++_report.acknowledged;
    else
        ++_report.negative;
    _lastEvent = now;
    if (_phase != Phase::sending)
        return;
    _lastProgress = now;
    _pump();
}

void SendCommand::_onDropped(const QStringList &controlIds)
{
    _report.unanswered += controlIds.size();
    for (const QString &controlId : controlIds)
        _sentAt.remove(controlId);
}

qint64 SendCommand::_inFlight() const
{
    return _awaits ? _report.sent - _report.acknowledged - _report.negative - _report.unanswered
                   : 0;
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
    QTcpSocket *socket = _sender->tcpSocket();
    int built = 0;
    while (_issued() < _report.count) {
        if (_awaits && _options.window > 0 && _inFlight() >= _options.window)
            break;
        if (socket && socket->bytesToWrite() > highWater) {
            _waitingForWrite = true; // bytesWritten brings us back
            break;
        }
        if (built == batchSize) {
            _queuePump();
            break;
        }
        ++built;
        const QString message = _nextMessage.isEmpty()
            ? generateHL7Message(*_device, *_patient).text
            : std::exchange(_nextMessage, {});
        const qint64 now = _clock.nsecsElapsed();
        const QString controlId = _awaits ? SenderService::messageControlId(message) : QString();
        if (_awaits)
            _sentAt.insert(controlId, now);
        if (!_sender->sendMessage(message)) {
            _sentAt.remove(controlId);
            if (_phase != Phase::sending)
                break; // the connection was lost and the run has ended
            ++_report.sendErrors;
            continue;
        }
        ++_report.sent;
        _lastEvent = now;
        _lastProgress = now;
    }
    _pumping = false;
    if (_phase != Phase::sending)
        return;
    // Out now rather than at the next turn of the loop: the reply cannot come any sooner.
    if (socket)
        socket->flush();
    // The next message is built while this one's reply is on its way, not after it came.
    if (_issued() < _report.count && _nextMessage.isEmpty())
        _nextMessage = generateHL7Message(*_device, *_patient).text;
    _checkComplete();
}

void SendCommand::_checkComplete()
{
    if (_phase != Phase::sending || _issued() < _report.count || _inFlight() > 0)
        return;
    if (!_awaits) {
        // Done when the system has taken every byte; a stalled peer runs into the time-out.
        if (QTcpSocket *socket = _sender->tcpSocket(); socket && socket->bytesToWrite() > 0)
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
    // Replies still awaited are dropped here and counted as unanswered.
    _sender->disconnect();
    Q_EMIT finished(_report.exitCode());
}

void SendCommand::_printProgress()
{
    const qint64 now = _clock.nsecsElapsed();
    const double span = static_cast<double>(now - _progressTime) / 1e9;
    const double rate = span > 0 ? static_cast<double>(_report.sent - _progressSent) / span : 0;
    _progressSent = _report.sent;
    _progressTime = now;
    QString line = QStringLiteral("sent ") % QString::number(_report.sent) % u'/'
        % QString::number(_report.count);
    if (_awaits)
        line += QStringLiteral(", acknowledged ") % QString::number(_report.acknowledged);
    line += QStringLiteral(", failed ") % QString::number(_report.failed()) % QStringLiteral(", ")
        % QString::number(rate, 'f', 0) % QStringLiteral(" msg/s");
    _console.progress(line);
}
