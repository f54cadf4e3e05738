#include "sender_service.h"

#include "diagnostics.h"
#include "hl7/acknowledgement.h"
#include "hl7/device_message.h"
#include "hl7/mllp.h"

#include <QElapsedTimer>

#include <QHostInfo>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUdpSocket>
#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString abandonedText = QStringLiteral("Connection attempt abandoned");
const QString notConnectedText = QStringLiteral("Not connected");
const QString lostText = QStringLiteral("Connection lost");
const QString closedText = QStringLiteral("Connection closed");
// How many timed-out control ids are remembered, to tell a late reply from an unmatched one.
constexpr qsizetype rememberedTimeouts = 4096;

void call(const SenderService::Callback &callback, bool value)
{
    // A copy, so that a callback that replaces itself is not destroyed while it runs.
    if (const SenderService::Callback copy = callback)
        copy(value);
}

Settlement settlementOf(quint64 ticket, const QString &controlId, MessageOutcome outcome,
                        const QString &reason = {}, int attempts = 1)
{
    Settlement settlement;
    settlement.ticket = ticket;
    settlement.controlId = controlId;
    settlement.outcome = outcome;
    settlement.reason = reason;
    settlement.attempts = attempts;
    return settlement;
}

void diagnostic(const QString &line)
{
    qCInfo(lcSender).noquote() << line;
}

// Bytes a socket holds that the system has not taken. Inside TLS they are first encrypted and
// then held by the connection beneath.
qint64 heldBytes(const QTcpSocket *socket)
{
    qint64 held = socket->bytesToWrite();
    if (const auto *secure = qobject_cast<const QSslSocket *>(socket))
        held += secure->encryptedBytesToWrite();
    return held;
}

// How far the system has taken a stream of which writtenOffset bytes were written. Encrypted
// bytes waiting are at least as many as the plain ones they carry, so it never runs ahead.
qint64 takenOffset(const QTcpSocket *socket, qint64 writtenOffset)
{
    return writtenOffset - heldBytes(socket);
}

// ISO-8859-1 that refuses what it cannot represent; QString::toLatin1 would write '?' instead.
Result<QByteArray> encodeLatin1(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() <= 0xFF)
            continue;
        char32_t codePoint = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        return Result<QByteArray>::failure(
            QStringLiteral("Cannot encode character U+")
            % QString::number(codePoint, 16).toUpper().rightJustified(4, u'0')
            % QStringLiteral(" as ISO-8859-1 (choose UTF-8 to send it)"));
    }
    return text.toLatin1();
}

} // namespace

// A socket closed by disconnect(): what was written goes on leaving for a while, and the messages
// whose bytes leave in that time count as sent; the rest were not. Once everything is with the
// system the sending side is shut down and the peer's replies are read until it closes too:
// closing a socket with unread bytes would reset the connection, and the peer would lose what
// it had not read yet.
class SenderService::ClosingSocket final : public QObject
{
public:
    struct Entry
    {
        quint64 ticket;
        qint64 endOffset;
    };
    using Written = std::function<void(quint64)>;
    using Unsent = std::function<void(quint64)>;
    using Done = std::function<void(ClosingSocket *)>;

    ClosingSocket(QTcpSocket *socket, std::deque<Entry> entries, qint64 writtenOffset,
                  std::chrono::milliseconds grace, Written written, Unsent unsent, Done done,
                  QObject *parent)
        : QObject(parent), _socket(socket), _entries(std::move(entries)),
          _writtenOffset(writtenOffset), _written(std::move(written)), _unsent(std::move(unsent)),
          _done(std::move(done))
    {
        _socket->setParent(this);
        QObject::connect(_socket, &QTcpSocket::bytesWritten, this, &ClosingSocket::_onTaken);
        if (auto *secure = qobject_cast<QSslSocket *>(_socket))
            QObject::connect(secure, &QSslSocket::encryptedBytesWritten, this,
                             &ClosingSocket::_onTaken);
        QObject::connect(_socket, &QTcpSocket::readyRead, this, &ClosingSocket::_drain);
        QObject::connect(_socket, &QTcpSocket::disconnected, this, &ClosingSocket::_finish);
        QObject::connect(_socket, &QTcpSocket::errorOccurred, this, &ClosingSocket::_finish);
        QTimer::singleShot(grace, this, &ClosingSocket::_finish);
        // Reported from the event loop: the sender is in the middle of closing.
        QTimer::singleShot(0, this, [this] {
            _onTaken();
            _drain();
        });
    }

    // Ends the close now: what has not left by now was not sent.
    void cut() { _finish(); }

private:
    void _countTaken()
    {
        if (_socket->state() == QAbstractSocket::UnconnectedState)
            return;
        const qint64 taken = takenOffset(_socket, _writtenOffset);
        while (!_entries.empty() && _entries.front().endOffset <= taken) {
            _written(_entries.front().ticket);
            _entries.pop_front();
        }
    }

    void _onTaken()
    {
        if (_finished)
            return;
        _countTaken();
        if (heldBytes(_socket) == 0 && !_shutDown) {
            _shutDown = true;
            ::shutdown(int(_socket->socketDescriptor()), SHUT_WR);
        }
    }

    void _drain()
    {
        char bytes[16384];
        while (!_finished) {
            const qint64 read = _socket->read(bytes, sizeof bytes);
            if (read < 0) {
                // The peer has closed its side: everything it was sent, it has.
                _finish();
                return;
            }
            if (read == 0)
                return;
        }
    }

    void _finish()
    {
        if (std::exchange(_finished, true))
            return;
        QObject::disconnect(_socket, nullptr, this, nullptr);
        _countTaken();
        for (const Entry &entry : std::exchange(_entries, {}))
            _unsent(entry.ticket);
        _socket->abort();
        deleteLater();
        _done(this);
    }

    QTcpSocket *_socket;
    std::deque<Entry> _entries;
    qint64 _writtenOffset;
    Written _written;
    Unsent _unsent;
    Done _done;
    bool _shutDown = false;
    bool _finished = false;
};

SenderService::SenderService(QObject *parent) : QObject(parent)
{
    _reconnectTimer.setSingleShot(true);
    _reconnectTimer.setInterval(defaultReconnectDelay);
    QObject::connect(&_reconnectTimer, &QTimer::timeout, this, [this] {
        if (!_shouldReconnect) {
            _isReconnecting = false;
            return;
        }
        _connectInternal();
    });
    _flushTimer.setSingleShot(true);
    _flushTimer.setInterval(0);
    QObject::connect(&_flushTimer, &QTimer::timeout, this, [this] {
        _wroteThisTurn = false;
        _writeUnwritten();
    });
    _timeoutTimer.setSingleShot(true);
    _timeoutTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&_timeoutTimer, &QTimer::timeout, this, &SenderService::_onTimeout);
    _handshakeTimer.setSingleShot(true);
    QObject::connect(&_handshakeTimer, &QTimer::timeout, this, [this] {
        if (!_tcpSocket || _isConnected || !_attemptUnderWay)
            return;
        _attemptFailed(QStringLiteral("TLS handshake failed: no handshake within ")
                       % QString::number(_options.handshakeTimeout.count() / 1000.0)
                       % QStringLiteral(" s (does the target speak TLS on this port?)"));
    });
}

// Quiet on purpose: the owners of the callbacks may be gone already. The sockets are children.
SenderService::~SenderService()
{
    _keyPassphrase.fill('\0');
}

void SenderService::setKeyPassphrase(const QByteArray &passphrase)
{
    // Overwritten rather than only released, so that it lingers in memory as little as it can.
    _keyPassphrase.fill('\0');
    _keyPassphrase = passphrase;
}

void SenderService::setDeliveryOptions(const DeliveryOptions &options)
{
    _options = options;
    _pump();
}

bool SenderService::awaitsReplies() const
{
    return _isConnected && _target.awaitsReplies() && _tcpSocket;
}

bool SenderService::isReady() const
{
    if (!_isConnected)
        return false;
    if (_udpSocket)
        return true;
    if (!_tcpSocket || !_queue.empty() || _heldBytes() + _unwritten.size() > _options.highWater)
        return false;
    return !_target.awaitsReplies() || _options.window <= 0 || _awaitingWindow() < _options.window;
}

void SenderService::setReconnectDelay(std::chrono::milliseconds delay)
{
    _reconnectTimer.setInterval(delay);
}

std::chrono::milliseconds SenderService::reconnectDelay() const
{
    return _reconnectTimer.intervalAsDuration();
}

qint64 SenderService::_now()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // Never 0, which stands for "no deadline".
    return clock.elapsed() + 1;
}

void SenderService::connect(const ConnectionTarget &target, ConnectDone done)
{
    _target = target;
    _shouldReconnect = true;
    // This attempt replaces a pending reconnection, an attempt under way and an open transport.
    _reconnectTimer.stop();
    _isReconnecting = false;
    _abandonAttempt();
    _releaseTransport(closedText, Closing::dropQueue);
    _isConnected = false;
    _attemptDone = std::move(done);
    _connectInternal();
}

void SenderService::_connectInternal()
{
    _releaseTransport(closedText, Closing::keepQueue);
    _attemptUnderWay = true;
    const quint64 attempt = ++_attempt;
    diagnostic(QStringLiteral("Attempting to connect to ") % _target.host % u':'
               % QString::number(_target.port) % QStringLiteral("..."));
    if (_target.isStream())
        _openTcp();
    else
        _openUdp(attempt);
}

void SenderService::_openTcp()
{
    QSslSocket *secure = nullptr;
    if (_target.transport == Transport::tls)
        secure = new QSslSocket(this);
    QTcpSocket *socket = secure ? secure : new QTcpSocket(this);
    _tcpSocket = socket;
    _handshake.clear();
    _heardFromPeer = false;
    _handshakeDone = 0;
    QObject::connect(socket, &QTcpSocket::readyRead, this, &SenderService::_onTcpData);
    QObject::connect(socket, &QTcpSocket::bytesWritten, this, &SenderService::_onTcpBytesWritten);
    QObject::connect(socket, &QTcpSocket::disconnected, this, &SenderService::_onTcpEndOfStream);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, &SenderService::_onTcpError);
    if (secure) {
        _openTls(secure);
        return;
    }
    QObject::connect(socket, &QTcpSocket::connected, this, &SenderService::_onTcpConnected);
    // Unbuffered: a write goes to the system at once, not on the next turn of the event loop,
    // which would add a wait to every message of HL7's one-at-a-time mode. What the system does
    // not take is still held by the socket.
    socket->connectToHost(_target.host, _target.port, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void SenderService::_openTls(QSslSocket *socket)
{
    const Result<QSslConfiguration> configuration
        = tls::clientConfiguration(_target.tls, _keyPassphrase);
    if (!configuration) {
        // A file that cannot be used fails the attempt as a refused connection would, and is
        // tried again with the next one: it may have been put right in the meantime.
        _attemptFailed(configuration.reason());
        return;
    }
    _handshake.offeredCertificate = !configuration->localCertificate().isNull();
    _handshake.peerName = _target.tls.serverName.isEmpty() ? _target.host : _target.tls.serverName;
    socket->setSslConfiguration(configuration.value());
    QObject::connect(socket, &QSslSocket::connected, this, [this] {
        _tcpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _handshakeTimer.start(_options.handshakeTimeout);
    });
    QObject::connect(socket, &QSslSocket::encrypted, this, &SenderService::_onTcpConnected);
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, this,
                     &SenderService::_onTcpBytesWritten);
    QObject::connect(socket, &QSslSocket::sslErrors, this,
                     [this, socket](const QList<QSslError> &errors) {
                         _handshake.errors = errors;
                         _handshake.peerCertificate = socket->peerCertificate();
                     });
    QObject::connect(socket, &QSslSocket::alertReceived, this,
                     [this](QSsl::AlertLevel level, QSsl::AlertType type, const QString &text) {
                         if (level != QSsl::AlertLevel::Fatal)
                             return;
                         _handshake.alertReceived = type;
                         _handshake.alertDescription = text;
                     });
    QObject::connect(socket, &QSslSocket::alertSent, this,
                     [this](QSsl::AlertLevel level, QSsl::AlertType type, const QString &text) {
                         if (level != QSsl::AlertLevel::Fatal || _handshake.alertReceived)
                             return;
                         _handshake.alertSent = type;
                         _handshake.alertDescription = text;
                     });
    // Buffered: the TLS layer encrypts what is written on the next turn of the event loop in
    // any case.
    socket->connectToHostEncrypted(_target.host, _target.port, _handshake.peerName);
}

bool SenderService::passphraseOpens(const QString &keyFile) const
{
    return tls::openKey(keyFile, _keyPassphrase).isOk();
}

qint64 SenderService::_heldBytes() const
{
    return _tcpSocket ? heldBytes(_tcpSocket) : 0;
}

QString SenderService::_errorReason() const
{
    const QString text = _tcpSocket->errorString();
    if (!qobject_cast<const QSslSocket *>(_tcpSocket))
        return text;
    switch (_tcpSocket->error()) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return tls::failureReason(_handshake, text);
    default:
        // A peer that ends the handshake with an alert may close the connection first.
        return _handshake.alertReceived || !_handshake.errors.isEmpty()
            ? tls::failureReason(_handshake, text)
            : text;
    }
}

void SenderService::_openUdp(quint64 attempt)
{
    QHostAddress address;
    if (address.setAddress(_target.host)) {
        _bindUdp(address);
        return;
    }
    // A name is resolved now, as TCP does, so that an unknown name fails the attempt instead of
    // every later send.
    // An abandoned lookup is left to finish and its result ignored: aborting it would leak the
    // functor that Qt holds for it.
    QHostInfo::lookupHost(_target.host, this, [this, attempt](const QHostInfo &info) {
        if (attempt != _attempt)
            return;
        const QList<QHostAddress> addresses = info.addresses();
        if (info.error() != QHostInfo::NoError || addresses.isEmpty()) {
            _attemptFailed(info.error() != QHostInfo::NoError ? info.errorString()
                                                              : QStringLiteral("Host not found"));
            return;
        }
        // The IPv4 address when there is one, as the socket binds the IPv4 wildcard address.
        const auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const auto &a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol;
        });
        _bindUdp(ipv4 != addresses.end() ? *ipv4 : addresses.first());
    });
}

void SenderService::_bindUdp(const QHostAddress &address)
{
    auto *socket = new QUdpSocket(this);
    const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (!socket->bind(
            ipv6 ? QHostAddress(QHostAddress::AnyIPv6) : QHostAddress(QHostAddress::AnyIPv4), 0)) {
        const QString reason = socket->errorString();
        delete socket;
        _attemptFailed(reason);
        return;
    }
    _udpSocket = socket;
    _udpTarget = address;
    _attemptSucceeded();
    // A callback may have disconnected again in the meantime.
    _finishAttempt(_isConnected ? Result<>::success() : Result<>::failure(abandonedText));
}

bool SenderService::_lostInHandshake()
{
    // How soon after the handshake a silent close still counts as its refusal.
    static constexpr qint64 refusalWindowMs = 2000;
    if (!qobject_cast<QSslSocket *>(_tcpSocket))
        return false;
    if (!_heardFromPeer && _handshakeDone != 0 && _now() - _handshakeDone < refusalWindowMs)
        _handshake.peerClosed = true;
    return _handshake.alertReceived || _handshake.peerClosed;
}

void SenderService::_onTcpConnected()
{
    _handshakeTimer.stop();
    _handshakeDone = _now();
    _lastFailure.clear();
    // Without it the replies wait on Nagle's algorithm and every message stalls for tens of ms.
    _tcpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _attemptSucceeded();
    diagnostic(QStringLiteral("Connected successfully!"));
    // A callback may have disconnected again in the meantime.
    _finishAttempt(_isConnected ? Result<>::success() : Result<>::failure(abandonedText));
}

void SenderService::_attemptSucceeded()
{
    _isConnected = true;
    _isReconnecting = false;
    _attemptUnderWay = false;
    _reportConnection(true);
    // Messages kept while disconnected go out now, in order.
    if (_isConnected && _tcpSocket)
        _pump();
    if (_isConnected)
        Q_EMIT ready();
}

void SenderService::_attemptFailed(const QString &reason)
{
    diagnostic(QStringLiteral("Connection failed: ") % reason);
    _lastFailure = reason;
    _handshakeTimer.stop();
    _releaseTransport(closedText, Closing::keepQueue);
    _isConnected = false;
    _isReconnecting = false;
    _attemptUnderWay = false;
    _reportConnection(false);
    if (_shouldReconnect) {
        diagnostic(QStringLiteral("Scheduling reconnect..."));
        _scheduleReconnect();
    }
    _finishAttempt(Result<>::failure(reason));
}

void SenderService::_finishAttempt(const Result<> &result)
{
    _attemptUnderWay = false;
    if (const ConnectDone done = std::exchange(_attemptDone, {}))
        done(result);
}

void SenderService::_abandonAttempt()
{
    ++_attempt;
    if (!_attemptUnderWay)
        return;
    _attemptUnderWay = false;
    // Reported from the event loop: the caller is in the middle of changing the state.
    if (ConnectDone done = std::exchange(_attemptDone, {}))
        QTimer::singleShot(0, this,
                           [done = std::move(done)] { done(Result<>::failure(abandonedText)); });
}

QString SenderService::_wrapMLLP(const QString &message)
{
    return QChar(mllp::startBlock) % message % QChar(mllp::endBlock) % QChar(mllp::carriageReturn);
}

Result<quint64> SenderService::sendMessage(const DeviceMessage &message)
{
    const bool keep = _options.queueWhileDisconnected && _shouldReconnect && _target.isStream();
    if (!_isConnected && !keep)
        return Result<quint64>::failure(notConnectedText);

    const quint64 ticket = ++_nextTicket;
    const Result<QByteArray> frame = message.characterSet == CharacterSet::utf8
        ? Result<QByteArray>(_wrapMLLP(message.text).toUtf8())
        : encodeLatin1(_wrapMLLP(message.text));
    if (!frame) {
        // The message's own fault: the connection stays.
        diagnostic(QStringLiteral("Send error: ") % frame.reason());
        _settle(settlementOf(ticket, message.controlId, MessageOutcome::sendError, frame.reason()));
        return ticket;
    }

    if (_target.transport == Transport::udp) {
        if (_udpSocket->writeDatagram(frame.value(), _udpTarget, _target.port) < 0) {
            const QString reason = _udpSocket->errorString();
            // A frame too large for one datagram is the message's fault, not the socket's.
            const bool tooLarge = _udpSocket->error() == QAbstractSocket::DatagramTooLargeError;
            diagnostic(QStringLiteral("Send error: ") % reason);
            _settle(settlementOf(ticket, message.controlId, MessageOutcome::sendError, reason));
            if (!tooLarge)
                _handleDisconnection();
            return ticket;
        }
        Q_EMIT messageWritten(ticket, false);
        _settle(settlementOf(ticket, message.controlId, MessageOutcome::notAwaited));
        return ticket;
    }

    if (qsizetype(_queue.size()) >= _options.queueLimit && !isReady()) {
        // One line when the queue overflows and one when it has room again, not one per message.
        if (_dropped++ == 0)
            diagnostic(QStringLiteral("Queue of ") % QString::number(_options.queueLimit)
                       % QStringLiteral(" messages full: message ") % message.controlId
                       % QStringLiteral(" dropped"));
        _settle(settlementOf(ticket, message.controlId, MessageOutcome::dropped,
                             QStringLiteral("Queue full")));
        return ticket;
    }
    _queue.push_back({ticket, message.controlId, frame.value(), _target.waitForAck});
    _pump();
    return ticket;
}

qint64 SenderService::_awaitingWindow() const
{
    // A message that a CA has committed leaves the window: the receiver has it.
    return qint64(_outstanding.size()) - _committed;
}

std::deque<SenderService::Writing>::iterator SenderService::_writingOf(quint64 ticket)
{
    // Written in the order of their tickets.
    const auto found = std::lower_bound(
        _writing.begin(), _writing.end(), ticket,
        [](const Writing &writing, quint64 wanted) { return writing.ticket < wanted; });
    return found != _writing.end() && found->ticket == ticket ? found : _writing.end();
}

void SenderService::_pump()
{
    bool added = false;
    while (!_queue.empty() && _isConnected && _tcpSocket) {
        const Queued &next = _queue.front();
        if (next.awaitsReply && _options.window > 0 && _awaitingWindow() >= _options.window)
            break;
        if (_heldBytes() + _unwritten.size() > _options.highWater)
            break;
        Queued message = std::move(_queue.front());
        _queue.pop_front();
        _unwritten += message.frame;
        _register(std::move(message));
        added = true;
    }
    _reportQueueRoom();
    if (!added)
        return;
    // One message at a time leaves at once. Otherwise the first write of a turn of the event
    // loop leaves at once, so that a message that waited for room loses no time, and what
    // follows in the same turn is gathered into one write at its end: one system call a burst.
    if (_options.window == 1 && _target.awaitsReplies()) {
        _writeUnwritten();
        return;
    }
    if (_wroteThisTurn) {
        if (!_flushTimer.isActive())
            _flushTimer.start();
        return;
    }
    _wroteThisTurn = true;
    _flushTimer.start();
    _writeUnwritten();
}

void SenderService::_writeUnwritten()
{
    if (!_tcpSocket || _unwritten.isEmpty())
        return;
    const QByteArray bytes = std::exchange(_unwritten, {});
    const qint64 start = _writtenOffset - bytes.size();
    if (_tcpSocket->write(bytes) != bytes.size()) {
        const QString reason = _tcpSocket->errorString();
        diagnostic(QStringLiteral("Send error: ") % reason);
        _failWrittenSince(start, reason);
        _handleDisconnection();
        return;
    }
    // Written straight to the system as far as it takes them (the socket is unbuffered).
    _noteTaken();
}

void SenderService::_failWrittenSince(qint64 offset, const QString &reason)
{
    // The messages of a write that failed did not leave; they were registered last.
    std::vector<Settlement> failed;
    while (!_writing.empty() && _writing.back().endOffset > offset) {
        const Writing writing = _writing.back();
        _writing.pop_back();
        QString controlId;
        if (writing.awaitsReply) {
            const auto message
                = std::find_if(_outstanding.rbegin(), _outstanding.rend(),
                               [&](const Outstanding &o) { return o.ticket == writing.ticket; });
            if (message != _outstanding.rend()) {
                controlId = message->controlId;
                const auto at = std::prev(message.base());
                if (const auto found = _outstandingById.find(controlId);
                    found != _outstandingById.end() && *found == at)
                    _outstandingById.erase(found);
                _outstanding.erase(at);
            }
        }
        failed.push_back(
            settlementOf(writing.ticket, controlId, MessageOutcome::sendError, reason));
    }
    for (auto settlement = failed.rbegin(); settlement != failed.rend(); ++settlement)
        _settle(std::move(*settlement));
}

void SenderService::_reportQueueRoom()
{
    if (_dropped == 0 || qsizetype(_queue.size()) >= _options.queueLimit)
        return;
    diagnostic(QStringLiteral("Queue has room again; messages dropped: ")
               % QString::number(std::exchange(_dropped, 0)));
}

void SenderService::_register(Queued message)
{
    _writtenOffset += message.frame.size();
    _writing.push_back({message.ticket, _writtenOffset, message.awaitsReply});
    if (message.awaitsReply) {
        const qint64 deadline
            = _options.responseTimeout.count() > 0 ? _now() + _options.responseTimeout.count() : 0;
        Outstanding outstanding;
        outstanding.ticket = message.ticket;
        outstanding.controlId = message.controlId;
        // Kept only when it may be written again.
        if (_options.resends > 0)
            outstanding.frame = std::move(message.frame);
        outstanding.deadline = deadline;
        _outstanding.push_back(std::move(outstanding));
        if (!message.controlId.isEmpty() && !_outstandingById.contains(message.controlId))
            _outstandingById.insert(message.controlId, std::prev(_outstanding.end()));
        if (!_timeoutTimer.isActive())
            _armTimeout();
    }
}

void SenderService::_noteTaken()
{
    if (!_tcpSocket)
        return;
    // What the socket and the next write still hold has not been taken by the system; the rest
    // has.
    _takenOffset
        = std::max(_takenOffset, takenOffset(_tcpSocket, _writtenOffset - _unwritten.size()));
    while (!_writing.empty() && _writing.front().endOffset <= _takenOffset) {
        const Writing written = _writing.front();
        _writing.pop_front();
        Q_EMIT messageWritten(written.ticket, written.awaitsReply);
        if (!written.awaitsReply)
            _settle(settlementOf(written.ticket, {}, MessageOutcome::notAwaited));
    }
}

void SenderService::_onTcpBytesWritten()
{
    _noteTaken();
    _pump();
    if (isReady())
        Q_EMIT ready();
}

void SenderService::_onTcpData()
{
    // One read of what is there, not readAll(), which reads again until the system has nothing:
    // a second system call for every reply.
    static constexpr qint64 chunk = 64 * 1024;
    QTcpSocket *socket = _tcpSocket;
    for (;;) {
        if (_readBuffer.size() < chunk)
            _readBuffer.resize(chunk);
        const qint64 read = socket->read(_readBuffer.data(), chunk);
        if (read < 0) {
            // An unbuffered socket learns of the peer's close, or of a reset, only here, and
            // says nothing of it itself.
            _onTcpError();
            return;
        }
        if (!_isConnected || socket != _tcpSocket)
            return;
        if (read == 0)
            break;
        _heardFromPeer = true;
        const QList<QByteArray> frames
            = _replyReader.feed(QByteArrayView(_readBuffer.data(), read));
        for (const QByteArray &frame : frames) {
            // A callback may have closed the connection; what is left belongs to no message.
            if (!_isConnected || socket != _tcpSocket)
                return;
            _onReplyFrame(frame);
        }
        if (read < chunk)
            break;
    }
    _pump();
    if (isReady())
        Q_EMIT ready();
}

void SenderService::_onReplyFrame(const QByteArray &frame)
{
    const std::optional<Acknowledgement> reply = hl7::readAcknowledgement(frame);
    const QString named = reply ? QString::fromLatin1(reply->controlId) : QString();
    // A reply names its message; only a reply without a name answers the oldest one.
    auto answered = _outstanding.end();
    if (named.isEmpty()) {
        if (!_outstanding.empty())
            answered = _outstanding.begin();
    } else if (const auto found = _outstandingById.constFind(named);
               found != _outstandingById.cend()) {
        answered = *found;
    }
    if (answered == _outstanding.end()) {
        StrayReply stray;
        stray.kind
            = _timedOut.contains(named) ? StrayReply::Kind::late : StrayReply::Kind::unmatched;
        stray.controlId = named;
        Q_EMIT strayReply(stray);
        return;
    }
    if (!reply || !reply->code) {
        const QString reason = !reply ? QStringLiteral("The reply is not an HL7 acknowledgement")
                                      : u"The reply's MSA-1 \""
                % QString::fromLatin1(reply->codeText) % u"\" is no acknowledgement code";
        _settleOutstanding(answered, MessageOutcome::unreadable, {}, {}, {}, reason, frame);
        return;
    }
    const AckCode code = *reply->code;
    const QString codeText = QString::fromLatin1(reply->codeText);
    const QString text = QString::fromLatin1(reply->text);
    if (code == AckCode::commitAccept) {
        // The receiver has the message; its application may still refuse it.
        if (!answered->committed) {
            answered->committed = true;
            answered->commitCode = codeText;
            answered->commitReply = frame;
            ++_committed;
        }
        return;
    }
    const bool positive = hl7::isPositive(code);
    _settleOutstanding(answered, positive ? MessageOutcome::acknowledged : MessageOutcome::rejected,
                       codeText, text, reply->errors, {}, frame);
    call(onAckReceived, positive);
}

void SenderService::_armTimeout()
{
    _timeoutTimer.stop();
    for (const Outstanding &message : _outstanding) {
        if (message.deadline != 0) {
            _timeoutTimer.start(int(std::max<qint64>(0, message.deadline - _now())));
            return;
        }
    }
}

void SenderService::_onTimeout()
{
    const qint64 now = _now();
    // Deadlines grow along the list: a resend goes to its end with a new one.
    while (!_outstanding.empty()) {
        auto message = std::find_if(_outstanding.begin(), _outstanding.end(),
                                    [](const Outstanding &o) { return o.deadline != 0; });
        if (message == _outstanding.end() || message->deadline > now)
            break;
        if (message->committed) {
            // A commit acknowledgement that no application reply followed stands.
            _settleOutstanding(message, MessageOutcome::acknowledged, message->commitCode, {}, {},
                               {}, message->commitReply);
            call(onAckReceived, true);
            continue;
        }
        if (message->attempts <= _options.resends && _isConnected && _tcpSocket) {
            Outstanding again = std::move(*message);
            _outstanding.erase(message);
            ++again.attempts;
            again.deadline = now + _options.responseTimeout.count();
            _tcpSocket->write(again.frame);
            _writtenOffset += again.frame.size();
            _outstanding.push_back(std::move(again));
            if (!_outstanding.back().controlId.isEmpty())
                _outstandingById.insert(_outstanding.back().controlId,
                                        std::prev(_outstanding.end()));
            Q_EMIT messageResent(_outstanding.back().ticket, _outstanding.back().attempts);
            continue;
        }
        const QString controlId = message->controlId;
        _settleOutstanding(message, MessageOutcome::timedOut, {}, {}, {},
                           QStringLiteral("No reply within ")
                               % QString::number(_options.responseTimeout.count() / 1000.0)
                               % QStringLiteral(" s"));
        if (!controlId.isEmpty()) {
            _timedOut.insert(controlId);
            _timedOutOrder.push_back(controlId);
            if (qsizetype(_timedOutOrder.size()) > rememberedTimeouts) {
                _timedOut.remove(_timedOutOrder.front());
                _timedOutOrder.pop_front();
            }
        }
    }
    _armTimeout();
    _pump();
    if (isReady())
        Q_EMIT ready();
}

void SenderService::_settleOutstanding(std::list<Outstanding>::iterator message,
                                       MessageOutcome outcome, const QString &ackCode,
                                       const QString &text, const QByteArrayList &errors,
                                       const QString &reason, const QByteArray &reply)
{
    Settlement settlement
        = settlementOf(message->ticket, message->controlId, outcome, reason, message->attempts);
    settlement.reply = reply;
    settlement.ackCode = ackCode;
    settlement.text = text;
    settlement.errors = errors;
    if (const auto found = _outstandingById.find(message->controlId);
        found != _outstandingById.end() && *found == message)
        _outstandingById.erase(found);
    if (message->committed)
        --_committed;
    _outstanding.erase(message);
    _settle(std::move(settlement));
}

void SenderService::_settle(Settlement settlement)
{
    // A reply can overtake the report that its message's bytes left: the message was written.
    if (const auto writing = _writingOf(settlement.ticket);
        writing != _writing.end() && settlement.outcome != MessageOutcome::notSent) {
        const bool awaits = writing->awaitsReply;
        _writing.erase(writing);
        Q_EMIT messageWritten(settlement.ticket, awaits);
    }
    Q_EMIT messageSettled(settlement);
}

void SenderService::_onTcpEndOfStream()
{
    if (!_isConnected) {
        if (_attemptUnderWay)
            _attemptFailed(_errorReason());
        return;
    }
    if (_lostInHandshake()) {
        // TLS 1.3 finishes the handshake on this side before the server has checked the
        // client's certificate: a refusal arrives right after it.
        _lastFailure = tls::failureReason(_handshake, _tcpSocket->errorString());
        diagnostic(QStringLiteral("Connection failed: ") % _lastFailure);
    } else {
        _lastFailure = QStringLiteral("Socket closed by remote");
        diagnostic(_lastFailure);
    }
    _handleDisconnection();
}

void SenderService::_onTcpError()
{
    if (!_isConnected) {
        _attemptFailed(_errorReason());
        return;
    }
    // The peer's orderly close arrives as this error just before the end of stream.
    if (_tcpSocket->error() == QAbstractSocket::RemoteHostClosedError) {
        _onTcpEndOfStream();
        return;
    }
    const bool refused = _lostInHandshake();
    _lastFailure = refused ? tls::failureReason(_handshake, _tcpSocket->errorString())
                           : _tcpSocket->errorString();
    diagnostic((refused ? QStringLiteral("Connection failed: ") : QStringLiteral("Socket error: "))
               % _lastFailure);
    _handleDisconnection();
}

void SenderService::_handleDisconnection()
{
    diagnostic(QStringLiteral("Disconnection detected!"));
    if (!_isConnected)
        return;
    _isConnected = false;
    // Reported while the lost transport is still held, so that a listener can tell the loss
    // (reconnection wanted) from a close it asked for.
    const quint64 attempt = _attempt;
    _reportConnection(false);
    // A callback that connected or disconnected has dealt with the transport already.
    if (attempt != _attempt)
        return;
    // Replies on a new connection cannot answer messages written on this one.
    _releaseTransport(lostText, Closing::keepQueue);
    if (_shouldReconnect && !_isReconnecting) {
        diagnostic(QStringLiteral("Scheduling reconnect in 5 seconds..."));
        _scheduleReconnect();
    }
}

void SenderService::_scheduleReconnect()
{
    if (_isReconnecting)
        return;
    _isReconnecting = true;
    _reconnectTimer.start();
}

void SenderService::_closeTcp(bool graceful)
{
    _replyReader.reset();
    if (!_tcpSocket)
        return;
    QTcpSocket *socket = std::exchange(_tcpSocket, nullptr);
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, this, nullptr);
    std::deque<ClosingSocket::Entry> leaving;
    for (const Writing &written : std::exchange(_writing, {})) {
        if (graceful && !written.awaitsReply)
            leaving.push_back({written.ticket, written.endOffset});
        else if (!written.awaitsReply)
            _settle(settlementOf(written.ticket, {}, MessageOutcome::notSent, closedText));
    }
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        // Bytes written but still queued leave before the socket goes, for a while at most.
        _closing.push_back(new ClosingSocket(
            socket, std::move(leaving), _writtenOffset, _options.closeGrace,
            [this](quint64 ticket) {
                Q_EMIT messageWritten(ticket, false);
                Q_EMIT messageSettled(settlementOf(ticket, {}, MessageOutcome::notAwaited));
            },
            [this](quint64 ticket) {
                Q_EMIT messageSettled(
                    settlementOf(ticket, {}, MessageOutcome::notSent, closedText));
            },
            [this](ClosingSocket *done) {
                std::erase(_closing, done);
                if (_closing.empty())
                    Q_EMIT closed();
            },
            this));
    } else {
        for (const ClosingSocket::Entry &entry : leaving)
            _settle(settlementOf(entry.ticket, {}, MessageOutcome::notSent, closedText));
        socket->abort();
        // Possibly inside one of its own signals: destroyed once control is back in the loop.
        socket->deleteLater();
    }
    _writtenOffset = 0;
    _takenOffset = 0;
}

void SenderService::_closeUdpSocket()
{
    if (!_udpSocket)
        return;
    QUdpSocket *socket = std::exchange(_udpSocket, nullptr);
    socket->close();
    socket->deleteLater();
}

void SenderService::_releaseTransport(const QString &reason, Closing closing)
{
    // Gathered bytes go with a graceful close; otherwise they never left.
    if (_tcpSocket) {
        if (closing == Closing::graceful && !_unwritten.isEmpty()
            && _tcpSocket->write(_unwritten) == _unwritten.size())
            _unwritten.clear();
        _writtenOffset -= _unwritten.size();
        _unwritten.clear();
        _noteTaken();
    }
    _unwritten.clear();
    _flushTimer.stop();
    _wroteThisTurn = false;
    _endOutstanding(reason);
    // Messages waiting to be written wait for the next connection when so asked, unless the
    // sender is told to stop or to go elsewhere.
    if (closing != Closing::keepQueue || !_options.queueWhileDisconnected)
        _endQueue(reason);
    _closeTcp(closing == Closing::graceful);
    _closeUdpSocket();
}

void SenderService::_endOutstanding(const QString &reason)
{
    _timeoutTimer.stop();
    _outstandingById.clear();
    _committed = 0;
    // Taken first: a receiver of the signal may send again.
    std::list<Outstanding> ended = std::exchange(_outstanding, {});
    for (Outstanding &message : ended) {
        // Bytes that never left were not sent; the others can no longer be answered.
        if (const auto writing = _writingOf(message.ticket); writing != _writing.end()) {
            _writing.erase(writing);
            _settle(settlementOf(message.ticket, message.controlId, MessageOutcome::notSent, reason,
                                 message.attempts));
            continue;
        }
        Settlement settlement = settlementOf(
            message.ticket, message.controlId,
            message.committed ? MessageOutcome::acknowledged : MessageOutcome::unanswered,
            message.committed ? QString() : reason, message.attempts);
        // A commit acknowledgement stands when the application reply can no longer come.
        if (message.committed)
            settlement.ackCode = message.commitCode;
        _settle(std::move(settlement));
    }
}

void SenderService::_endQueue(const QString &reason)
{
    _dropped = 0;
    for (const Queued &message : std::exchange(_queue, {}))
        _settle(settlementOf(message.ticket, message.controlId, MessageOutcome::notSent, reason));
}

void SenderService::disconnect()
{
    _shouldReconnect = false;
    _isReconnecting = false;
    _reconnectTimer.stop();
    _abandonAttempt();
    _releaseTransport(closedText, Closing::graceful);
    _isConnected = false;
    _reportConnection(false);
}

void SenderService::cutClosing()
{
    // Each cut leaves the list.
    while (!_closing.empty())
        _closing.front()->cut();
}

void SenderService::_reportConnection(bool connected)
{
    call(onConnectionChanged, connected);
    Q_EMIT connectionChanged(connected);
}
