#include "sender_service.h"

#include "diagnostics.h"
#include "hl7/acknowledgement.h"
#include "hl7/device_message.h"
#include "hl7/mllp.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString abandonedText = QStringLiteral("Connection attempt abandoned");
const QString notConnectedText = QStringLiteral("Not connected");
const QString lostText = QStringLiteral("Connection lost");
const QString closedText = QStringLiteral("Connection closed");

void call(const SenderService::Callback &callback, bool value)
{
    // A copy, so that a callback that replaces itself is not destroyed while it runs.
    if (const SenderService::Callback copy = callback)
        copy(value);
}

void diagnostic(const QString &line)
{
    qCInfo(lcSender).noquote() << line;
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
}

// Quiet on purpose: the owners of the callbacks may be gone already. The sockets are children.
SenderService::~SenderService() = default;

bool SenderService::awaitsReplies() const
{
    return _isConnected && _target.awaitsReplies() && _tcpSocket;
}

qint64 SenderService::bytesToWrite() const
{
    return _tcpSocket ? _tcpSocket->bytesToWrite() : 0;
}

void SenderService::flush()
{
    if (_tcpSocket)
        _tcpSocket->flush();
}

void SenderService::setReconnectDelay(std::chrono::milliseconds delay)
{
    _reconnectTimer.setInterval(delay);
}

std::chrono::milliseconds SenderService::reconnectDelay() const
{
    return _reconnectTimer.intervalAsDuration();
}

void SenderService::connect(const ConnectionTarget &target, ConnectDone done)
{
    _target = target;
    _shouldReconnect = true;
    // This attempt replaces a pending reconnection, an attempt under way and an open transport.
    _reconnectTimer.stop();
    _isReconnecting = false;
    _abandonAttempt();
    _releaseTransport(closedText);
    _isConnected = false;
    _attemptDone = std::move(done);
    _connectInternal();
}

void SenderService::_connectInternal()
{
    _releaseTransport(closedText);
    _attemptUnderWay = true;
    const quint64 attempt = ++_attempt;
    diagnostic(QStringLiteral("Attempting to connect to ") % _target.host % u':'
               % QString::number(_target.port) % QStringLiteral("..."));
    if (_target.transport == Transport::tcp)
        _openTcp();
    else
        _openUdp(attempt);
}

void SenderService::_openTcp()
{
    auto *socket = new QTcpSocket(this);
    _tcpSocket = socket;
    QObject::connect(socket, &QTcpSocket::connected, this, &SenderService::_onTcpConnected);
    QObject::connect(socket, &QTcpSocket::readyRead, this, &SenderService::_onTcpData);
    QObject::connect(socket, &QTcpSocket::disconnected, this, &SenderService::_onTcpEndOfStream);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, &SenderService::_onTcpError);
    QObject::connect(socket, &QTcpSocket::bytesWritten, this, &SenderService::bytesWritten);
    socket->connectToHost(_target.host, _target.port);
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

void SenderService::_onTcpConnected()
{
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
}

void SenderService::_attemptFailed(const QString &reason)
{
    diagnostic(QStringLiteral("Connection failed: ") % reason);
    _releaseTransport(closedText);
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

Result<SendReceipt> SenderService::sendMessage(const DeviceMessage &message)
{
    if (!_isConnected)
        return Result<SendReceipt>::failure(notConnectedText);
    return _sendMessageInternal(message);
}

QString SenderService::_wrapMLLP(const QString &message)
{
    return QChar(mllp::startBlock) % message % QChar(mllp::endBlock) % QChar(mllp::carriageReturn);
}

Result<SendReceipt> SenderService::_sendMessageInternal(const DeviceMessage &message)
{
    const bool tcp = _target.transport == Transport::tcp;
    if ((tcp && !_tcpSocket) || (!tcp && !_udpSocket))
        return Result<SendReceipt>::failure(notConnectedText);

    const Result<QByteArray> bytes = message.characterSet == CharacterSet::utf8
        ? Result<QByteArray>(_wrapMLLP(message.text).toUtf8())
        : encodeLatin1(_wrapMLLP(message.text));
    // The message's own fault: the connection stays.
    if (!bytes)
        return _sendFailed(bytes.reason(), false);

    if (tcp) {
        if (_tcpSocket->write(bytes.value()) != bytes->size())
            return _sendFailed(_tcpSocket->errorString(), true);
        SendReceipt receipt {++_nextTicket, _target.waitForAck};
        if (receipt.awaitsReply)
            _outstanding.push_back({receipt.ticket, message.controlId});
        return receipt;
    }

    if (_udpSocket->writeDatagram(bytes.value(), _udpTarget, _target.port) < 0) {
        // A frame too large for one datagram is the message's fault, not the socket's.
        const bool tooLarge = _udpSocket->error() == QAbstractSocket::DatagramTooLargeError;
        return _sendFailed(_udpSocket->errorString(), !tooLarge);
    }
    return SendReceipt {++_nextTicket, false};
}

Result<SendReceipt> SenderService::_sendFailed(const QString &reason, bool dropConnection)
{
    diagnostic(QStringLiteral("Send error: ") % reason);
    if (dropConnection)
        _handleDisconnection();
    return Result<SendReceipt>::failure(reason);
}

void SenderService::_onTcpData()
{
    const QByteArray bytes = _tcpSocket->readAll();
    if (!_isConnected)
        return;
    const QList<QByteArray> frames = _replyReader.feed(bytes);
    for (const QByteArray &frame : frames) {
        // A callback may have closed the connection; what is left belongs to no message.
        if (!_isConnected)
            break;
        _onReplyFrame(frame);
    }
}

void SenderService::_onReplyFrame(const QByteArray &frame)
{
    if (_outstanding.empty())
        return;
    // A reply without a readable MSA-1 counts as an acknowledgement; AE, AR, CE and CR refuse.
    const std::optional<Acknowledgement> reply = hl7::readAcknowledgement(frame);
    const bool positive = !reply || !reply->code || hl7::isPositive(*reply->code);
    // Replies on one connection come in order, so a reply naming no outstanding message answers
    // the oldest one.
    const QString named = reply ? QString::fromLatin1(reply->controlId) : QString();
    auto answered = _outstanding.begin();
    if (!named.isEmpty()) {
        const auto found = std::find_if(_outstanding.begin(), _outstanding.end(),
                                        [&](const Outstanding &o) { return o.controlId == named; });
        if (found != _outstanding.end())
            answered = found;
    }
    Settlement settlement;
    settlement.ticket = answered->ticket;
    settlement.controlId = answered->controlId;
    settlement.outcome = positive ? MessageOutcome::acknowledged : MessageOutcome::rejected;
    settlement.ackCode = reply ? QString::fromLatin1(reply->codeText) : QString();
    _outstanding.erase(answered);
    Q_EMIT messageSettled(settlement);
    call(onAckReceived, positive);
}

void SenderService::_onTcpEndOfStream()
{
    if (!_isConnected) {
        if (_attemptUnderWay)
            _attemptFailed(_tcpSocket->errorString());
        return;
    }
    diagnostic(QStringLiteral("Socket closed by remote"));
    _handleDisconnection();
}

void SenderService::_onTcpError()
{
    if (!_isConnected) {
        _attemptFailed(_tcpSocket->errorString());
        return;
    }
    // The peer's orderly close arrives as this error just before the end of stream.
    if (_tcpSocket->error() == QAbstractSocket::RemoteHostClosedError) {
        _onTcpEndOfStream();
        return;
    }
    diagnostic(QStringLiteral("Socket error: ") % _tcpSocket->errorString());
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
    _releaseTransport(lostText);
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

void SenderService::_cleanupSocket()
{
    _replyReader.reset();
    if (!_tcpSocket)
        return;
    QTcpSocket *socket = std::exchange(_tcpSocket, nullptr);
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    // Possibly inside one of its own signals: destroyed once control is back in the loop.
    socket->deleteLater();
}

void SenderService::_closeUdpSocket()
{
    if (!_udpSocket)
        return;
    QUdpSocket *socket = std::exchange(_udpSocket, nullptr);
    socket->close();
    socket->deleteLater();
}

void SenderService::_releaseTransport(const QString &reason)
{
    _cleanupSocket();
    _closeUdpSocket();
    _dropOutstanding(reason);
}

void SenderService::_dropOutstanding(const QString &reason)
{
    // Taken first: a receiver of the signal may send again.
    const std::deque<Outstanding> dropped = std::exchange(_outstanding, {});
    for (const Outstanding &message : dropped) {
        Settlement settlement;
        settlement.ticket = message.ticket;
        settlement.controlId = message.controlId;
        settlement.outcome = MessageOutcome::unanswered;
        settlement.reason = reason;
        Q_EMIT messageSettled(settlement);
    }
}

void SenderService::disconnect()
{
    _shouldReconnect = false;
    _isReconnecting = false;
    _reconnectTimer.stop();
    _abandonAttempt();
    _releaseTransport(closedText);
    _isConnected = false;
    _reportConnection(false);
}

void SenderService::_reportConnection(bool connected)
{
    call(onConnectionChanged, connected);
    Q_EMIT connectionChanged(connected);
}
