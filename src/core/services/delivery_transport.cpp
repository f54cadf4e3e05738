#include "delivery_transport.h"

#include "diagnostics.h"

#include <QHostInfo>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUdpSocket>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace {

const QString abandonedText = QStringLiteral("Connection attempt abandoned");
const QString lostText = QStringLiteral("Connection lost");
const QString closedText = QStringLiteral("Connection closed");

void diagnostic(const QString &line)
{
    qCInfo(lcSender).noquote() << line;
}

// Bytes a socket holds that the system has not taken. Inside TLS they are first encrypted and
// then held by the connection beneath.
qint64 socketHeldBytes(const QTcpSocket *socket)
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
    return writtenOffset - socketHeldBytes(socket);
}

// "5 seconds", "0.05 seconds", "1 second".
QString secondsText(std::chrono::milliseconds delay)
{
    const QString number = QString::number(double(delay.count()) / 1000.0);
    return number
        + (delay.count() == 1000 ? QStringLiteral(" second") : QStringLiteral(" seconds"));
}

} // namespace

// A socket closed by disconnect(): what was written goes on leaving for a while, and the frames
// whose bytes leave in that time are reported as taken; the rest as unsent. Once everything is
// with the system the sending side is shut down and the peer's replies are read until it closes
// too: closing a socket with unread bytes would reset the connection, and the peer would lose
// what it had not read yet.
class DeliveryTransport::ClosingSocket final : public QObject
{
public:
    using Report = std::function<void(quint64)>;
    using Done = std::function<void(ClosingSocket *)>;

    ClosingSocket(QTcpSocket *socket, std::deque<Entry> entries, qint64 writtenOffset,
                  std::chrono::milliseconds grace, Report taken, Report unsent, Done done,
                  QObject *parent)
        : QObject(parent), _socket(socket), _entries(std::move(entries)),
          _writtenOffset(writtenOffset), _taken(std::move(taken)), _unsent(std::move(unsent)),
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
        // Reported from the event loop: the transport is in the middle of closing.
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
            const quint64 ticket = _entries.front().ticket;
            _entries.pop_front();
            _taken(ticket);
        }
    }

    void _onTaken()
    {
        if (_finished)
            return;
        _countTaken();
        if (socketHeldBytes(_socket) == 0 && !_shutDown) {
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
    Report _taken;
    Report _unsent;
    Done _done;
    bool _shutDown = false;
    bool _finished = false;
};

DeliveryTransport::DeliveryTransport(QObject *parent) : QObject(parent)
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
        _writeGathered();
    });
    _handshakeTimer.setSingleShot(true);
    QObject::connect(&_handshakeTimer, &QTimer::timeout, this, [this] {
        if (!_tcpSocket || _isConnected || !_attemptUnderWay)
            return;
        _attemptFailed(QStringLiteral("TLS handshake failed: no handshake within ")
                       % QString::number(_options.handshakeTimeout.count() / 1000.0)
                       % QStringLiteral(" s (does the target speak TLS on this port?)"));
    });
}

// Quiet on purpose: the receivers of the signals may be gone already. The sockets are children.
DeliveryTransport::~DeliveryTransport()
{
    _keyPassphrase.fill('\0');
}

void DeliveryTransport::setKeyPassphrase(const QByteArray &passphrase)
{
    // Overwritten rather than only released, so that it lingers in memory as little as it can.
    _keyPassphrase.fill('\0');
    _keyPassphrase = passphrase;
}

bool DeliveryTransport::passphraseOpens(const QString &keyFile) const
{
    return tls::openKey(keyFile, _keyPassphrase).isOk();
}

void DeliveryTransport::setReconnectDelay(std::chrono::milliseconds delay)
{
    _reconnectTimer.setInterval(delay);
}

std::chrono::milliseconds DeliveryTransport::reconnectDelay() const
{
    return _reconnectTimer.intervalAsDuration();
}

void DeliveryTransport::connect(const ConnectionTarget &target, ConnectDone done)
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

void DeliveryTransport::_connectInternal()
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

void DeliveryTransport::_openTcp()
{
    QSslSocket *secure = nullptr;
    if (_target.transport == Transport::tls)
        secure = new QSslSocket(this);
    QTcpSocket *socket = secure ? secure : new QTcpSocket(this);
    _tcpSocket = socket;
    // Made for TLS only: its certificate member wakes the TLS library, a cost plain TCP need not
    // pay.
    _handshake.reset();
    _heardFromPeer = false;
    _sinceHandshake.invalidate();
    QObject::connect(socket, &QTcpSocket::readyRead, this, &DeliveryTransport::_onTcpData);
    QObject::connect(socket, &QTcpSocket::bytesWritten, this,
                     &DeliveryTransport::_onTcpBytesWritten);
    QObject::connect(socket, &QTcpSocket::disconnected, this,
                     &DeliveryTransport::_onTcpEndOfStream);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, &DeliveryTransport::_onTcpError);
    if (secure) {
        _openTls(secure);
        return;
    }
    QObject::connect(socket, &QTcpSocket::connected, this, &DeliveryTransport::_onTcpConnected);
    // Unbuffered: a write goes to the system at once, not on the next turn of the event loop,
    // which would add a wait to every message of HL7's one-at-a-time mode. What the system does
    // not take is still held by the socket.
    socket->connectToHost(_target.host, _target.port, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void DeliveryTransport::_openTls(QSslSocket *socket)
{
    _handshake.emplace();
    const Result<QSslConfiguration> configuration
        = tls::clientConfiguration(_target.tls, _keyPassphrase);
    if (!configuration) {
        // A file that cannot be used fails the attempt as a refused connection would, and is
        // tried again with the next one: it may have been put right in the meantime.
        _attemptFailed(configuration.reason());
        return;
    }
    _handshake->offeredCertificate = !configuration->localCertificate().isNull();
    _handshake->peerName = _target.tls.serverName.isEmpty() ? _target.host : _target.tls.serverName;
    socket->setSslConfiguration(configuration.value());
    QObject::connect(socket, &QSslSocket::connected, this, [this] {
        _tcpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _handshakeTimer.start(_options.handshakeTimeout);
    });
    QObject::connect(socket, &QSslSocket::encrypted, this, &DeliveryTransport::_onTcpConnected);
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, this,
                     &DeliveryTransport::_onTcpBytesWritten);
    QObject::connect(socket, &QSslSocket::sslErrors, this,
                     [this, socket](const QList<QSslError> &errors) {
                         _handshake->errors = errors;
                         _handshake->peerCertificate = socket->peerCertificate();
                     });
    QObject::connect(socket, &QSslSocket::alertReceived, this,
                     [this](QSsl::AlertLevel level, QSsl::AlertType type, const QString &text) {
                         if (level != QSsl::AlertLevel::Fatal)
                             return;
                         _handshake->alertReceived = type;
                         _handshake->alertDescription = text;
                     });
    QObject::connect(socket, &QSslSocket::alertSent, this,
                     [this](QSsl::AlertLevel level, QSsl::AlertType type, const QString &text) {
                         if (level != QSsl::AlertLevel::Fatal || _handshake->alertReceived)
                             return;
                         _handshake->alertSent = type;
                         _handshake->alertDescription = text;
                     });
    // Buffered: the TLS layer encrypts what is written on the next turn of the event loop in
    // any case.
    socket->connectToHostEncrypted(_target.host, _target.port, _handshake->peerName);
}

QString DeliveryTransport::_errorReason() const
{
    const QString text = _tcpSocket->errorString();
    if (!qobject_cast<const QSslSocket *>(_tcpSocket))
        return text;
    switch (_tcpSocket->error()) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return tls::failureReason(*_handshake, text);
    default:
        // A peer that ends the handshake with an alert may close the connection first.
        return _handshake->alertReceived || !_handshake->errors.isEmpty()
            ? tls::failureReason(*_handshake, text)
            : text;
    }
}

void DeliveryTransport::_openUdp(quint64 attempt)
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

void DeliveryTransport::_bindUdp(const QHostAddress &address)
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
    // A receiver may have disconnected again in the meantime.
    _finishAttempt(_isConnected ? Result<>::success() : Result<>::failure(abandonedText));
}

bool DeliveryTransport::_lostInHandshake()
{
    // How soon after the handshake a silent close still counts as its refusal.
    static constexpr qint64 refusalWindowMs = 2000;
    if (!qobject_cast<QSslSocket *>(_tcpSocket))
        return false;
    if (!_heardFromPeer && _sinceHandshake.isValid() && _sinceHandshake.elapsed() < refusalWindowMs)
        _handshake->peerClosed = true;
    return _handshake->alertReceived || _handshake->peerClosed;
}

void DeliveryTransport::_onTcpConnected()
{
    _handshakeTimer.stop();
    _sinceHandshake.start();
    _lastFailure.clear();
    // Without it the replies wait on Nagle's algorithm and every message stalls for tens of ms.
    _tcpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _attemptSucceeded();
    diagnostic(QStringLiteral("Connected successfully!"));
    // A receiver may have disconnected again in the meantime.
    _finishAttempt(_isConnected ? Result<>::success() : Result<>::failure(abandonedText));
}

void DeliveryTransport::_attemptSucceeded()
{
    _isConnected = true;
    _isReconnecting = false;
    _attemptUnderWay = false;
    if (_events)
        _events->attach(this, _target.awaitsReplies());
    Q_EMIT connectionChanged(true);
    // Messages kept while disconnected go out now, in order.
    if (_isConnected && _events)
        _events->resume();
}

void DeliveryTransport::_attemptFailed(const QString &reason)
{
    diagnostic(QStringLiteral("Connection failed: ") % reason);
    _lastFailure = reason;
    _handshakeTimer.stop();
    _releaseTransport(closedText, Closing::keepQueue);
    _isConnected = false;
    _isReconnecting = false;
    _attemptUnderWay = false;
    Q_EMIT connectionChanged(false);
    // The caller hears of the failure before a retry is announced: one that gives up stops it.
    const quint64 attempt = _attempt;
    _finishAttempt(Result<>::failure(reason));
    if (_shouldReconnect && attempt == _attempt) {
        diagnostic(QStringLiteral("Scheduling reconnect..."));
        _scheduleReconnect();
    }
}

void DeliveryTransport::_finishAttempt(const Result<> &result)
{
    _attemptUnderWay = false;
    if (const ConnectDone done = std::exchange(_attemptDone, {}))
        done(result);
}

void DeliveryTransport::_abandonAttempt()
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

void DeliveryTransport::writeFrame(quint64 ticket, const QByteArray &frame)
{
    if (_udpSocket) {
        _writeDatagram(ticket, frame);
        return;
    }
    _gathered += frame;
    _offset += frame.size();
    if (ticket != 0)
        _entries.push_back({ticket, _offset});
}

void DeliveryTransport::_writeDatagram(quint64 ticket, const QByteArray &frame)
{
    if (_udpSocket->writeDatagram(frame, _udpTarget, _target.port) >= 0) {
        if (ticket != 0 && _events)
            _events->frameTaken(ticket);
        return;
    }
    const QString reason = _udpSocket->errorString();
    // A frame too large for one datagram is the message's fault, not the socket's.
    const bool tooLarge = _udpSocket->error() == QAbstractSocket::DatagramTooLargeError;
    diagnostic(QStringLiteral("Send error: ") % reason);
    if (_events)
        _events->framesFailed({ticket}, reason);
    if (!tooLarge)
        _handleDisconnection();
}

void DeliveryTransport::flush(Flush when)
{
    if (_gathered.isEmpty())
        return;
    if (when == Flush::now) {
        _writeGathered();
        return;
    }
    if (_wroteThisTurn) {
        if (!_flushTimer.isActive())
            _flushTimer.start();
        return;
    }
    _wroteThisTurn = true;
    _flushTimer.start();
    _writeGathered();
}

qint64 DeliveryTransport::heldBytes() const
{
    return _tcpSocket ? socketHeldBytes(_tcpSocket) + _gathered.size() : 0;
}

void DeliveryTransport::_writeGathered()
{
    if (!_tcpSocket || _gathered.isEmpty())
        return;
    const QByteArray bytes = std::exchange(_gathered, {});
    const qint64 start = _offset - bytes.size();
    if (_tcpSocket->write(bytes) != bytes.size()) {
        const QString reason = _tcpSocket->errorString();
        diagnostic(QStringLiteral("Send error: ") % reason);
        // The frames of the write that failed did not leave; they were handed over last.
        QList<quint64> failed;
        while (!_entries.empty() && _entries.back().endOffset > start) {
            failed.prepend(_entries.back().ticket);
            _entries.pop_back();
        }
        _offset = start;
        if (_events)
            _events->framesFailed(failed, reason);
        _handleDisconnection();
        return;
    }
    // Written straight to the system as far as it takes them (the socket is unbuffered).
    _noteTaken();
}

void DeliveryTransport::_noteTaken()
{
    if (!_tcpSocket)
        return;
    // What the socket and the next write still hold has not been taken by the system; the rest
    // has.
    _takenOffset = std::max(_takenOffset, takenOffset(_tcpSocket, _offset - _gathered.size()));
    while (!_entries.empty() && _entries.front().endOffset <= _takenOffset) {
        const quint64 ticket = _entries.front().ticket;
        _entries.pop_front();
        if (_events)
            _events->frameTaken(ticket);
    }
}

void DeliveryTransport::_onTcpBytesWritten()
{
    _noteTaken();
    if (_tcpSocket && _events)
        _events->resume();
}

void DeliveryTransport::_onTcpData()
{
    _readAvailable();
}

bool DeliveryTransport::readPending()
{
    // Within a TLS socket bytes may wait that only the event loop decrypts: nothing to gain.
    if (!_isConnected || !_tcpSocket || _handshake)
        return false;
    return _readAvailable();
}

bool DeliveryTransport::_readAvailable()
{
    // One read of what is there, not readAll(), which reads again until the system has nothing:
    // a second system call for every reply.
    static constexpr qint64 chunk = 64 * 1024;
    QTcpSocket *socket = _tcpSocket;
    bool came = false;
    for (;;) {
        if (_readBuffer.size() < chunk)
            _readBuffer.resize(chunk);
        const qint64 read = socket->read(_readBuffer.data(), chunk);
        if (read < 0) {
            // An unbuffered socket learns of the peer's close, or of a reset, only here, and
            // says nothing of it itself.
            _onTcpError();
            return came;
        }
        if (!_isConnected || socket != _tcpSocket)
            return came;
        if (read == 0)
            break;
        came = true;
        _heardFromPeer = true;
        const QList<QByteArray> frames
            = _replyReader.feed(QByteArrayView(_readBuffer.data(), read));
        if (!frames.isEmpty() && _events)
            _events->repliesReceived(frames);
        // A receiver may have closed the connection; what is left belongs to no message.
        if (!_isConnected || socket != _tcpSocket)
            return came;
        if (read < chunk)
            break;
    }
    return came;
}

void DeliveryTransport::_onTcpEndOfStream()
{
    if (!_isConnected) {
        if (_attemptUnderWay)
            _attemptFailed(_errorReason());
        return;
    }
    if (_lostInHandshake()) {
        // TLS 1.3 finishes the handshake on this side before the server has checked the
        // client's certificate: a refusal arrives right after it.
        _lastFailure = tls::failureReason(*_handshake, _tcpSocket->errorString());
        diagnostic(QStringLiteral("Connection failed: ") % _lastFailure);
    } else {
        _lastFailure = QStringLiteral("Socket closed by remote");
        diagnostic(_lastFailure);
    }
    _handleDisconnection();
}

void DeliveryTransport::_onTcpError()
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
    _lastFailure = refused ? tls::failureReason(*_handshake, _tcpSocket->errorString())
                           : _tcpSocket->errorString();
    diagnostic((refused ? QStringLiteral("Connection failed: ") : QStringLiteral("Socket error: "))
               % _lastFailure);
    _handleDisconnection();
}

void DeliveryTransport::_handleDisconnection()
{
    diagnostic(QStringLiteral("Disconnection detected!"));
    if (!_isConnected)
        return;
    _isConnected = false;
    // Reported while the lost transport is still held, so that a receiver can tell the loss
    // (reconnection wanted) from a close it asked for.
    const quint64 attempt = _attempt;
    Q_EMIT connectionChanged(false);
    // A receiver that connected or disconnected has dealt with the transport already.
    if (attempt != _attempt)
        return;
    // Replies on a new connection cannot answer messages written on this one.
    _releaseTransport(lostText, Closing::keepQueue);
    if (_shouldReconnect && !_isReconnecting) {
        diagnostic(QStringLiteral("Scheduling reconnect in ") % secondsText(reconnectDelay())
                   % QStringLiteral("..."));
        _scheduleReconnect();
    }
}

void DeliveryTransport::_scheduleReconnect()
{
    if (_isReconnecting)
        return;
    _isReconnecting = true;
    _reconnectTimer.start();
}

void DeliveryTransport::_releaseTransport(const QString &reason, Closing closing)
{
    // Gathered bytes go with a graceful close; otherwise they never left.
    if (_tcpSocket) {
        if (closing == Closing::graceful && !_gathered.isEmpty()
            && _tcpSocket->write(_gathered) == _gathered.size())
            _gathered.clear();
        _offset -= _gathered.size();
        _gathered.clear();
        _noteTaken();
    }
    _gathered.clear();
    _flushTimer.stop();
    _wroteThisTurn = false;
    if (_events)
        _events->detach(reason, closing);
    _closeTcp(closing == Closing::graceful);
    _closeUdpSocket();
}

void DeliveryTransport::_closeTcp(bool graceful)
{
    _replyReader.reset();
    QTcpSocket *socket = std::exchange(_tcpSocket, nullptr);
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, this, nullptr);
    std::deque<Entry> leaving = std::exchange(_entries, {});
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        // Bytes written but still queued leave before the socket goes, for a while at most.
        _closing.push_back(new ClosingSocket(
            socket, std::move(leaving), _offset, _options.closeGrace,
            [this](quint64 ticket) {
                if (_events)
                    _events->frameTaken(ticket);
            },
            [this](quint64 ticket) {
                if (_events)
                    _events->frameUnsent(ticket, closedText);
            },
            [this](ClosingSocket *done) {
                std::erase(_closing, done);
                if (_closing.empty())
                    Q_EMIT closed();
            },
            this));
    } else {
        if (graceful && _events) {
            for (const Entry &entry : leaving)
                _events->frameUnsent(entry.ticket, closedText);
        }
        socket->abort();
        // Possibly inside one of its own signals: destroyed once control is back in the loop.
        socket->deleteLater();
    }
    _offset = 0;
    _takenOffset = 0;
}

void DeliveryTransport::_closeUdpSocket()
{
    if (!_udpSocket)
        return;
    QUdpSocket *socket = std::exchange(_udpSocket, nullptr);
    socket->close();
    socket->deleteLater();
}

void DeliveryTransport::disconnect()
{
    _shouldReconnect = false;
    _isReconnecting = false;
    _reconnectTimer.stop();
    _abandonAttempt();
    _releaseTransport(closedText, Closing::graceful);
    _isConnected = false;
    Q_EMIT connectionChanged(false);
}

void DeliveryTransport::cutClosing()
{
    // Each cut leaves the list.
    while (!_closing.empty())
        _closing.front()->cut();
}
