#include "sender_service.h"

#include "diagnostics.h"
#include "hl7/acknowledgement.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QUdpSocket>

#include <optional>
#include <utility>

namespace {

const QString &tcpProtocol()
{
    static const QString text = QStringLiteral("TCP");
    return text;
}

void call(const SenderService::Callback &callback, bool value)
{
    // A copy, so that a callback that replaces itself is not destroyed while it runs.
    if (const SenderService::Callback copy = callback)
        copy(value);
}

bool isPortInRange(qint64 port)
{
    return port >= 0 && port <= 65535;
}

QString portOutOfRangeText(qint64 port)
{
    return QStringLiteral("Port ") % QString::number(port)
        % QStringLiteral(" is outside 0 to 65535");
}

// ISO-8859-1 that refuses what it cannot represent; QString::toLatin1 would write '?' instead.
std::optional<QByteArray> encodeLatin1(const QString &text, QString &error)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() <= 0xFF)
            continue;
        char32_t codePoint = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        error = QStringLiteral("Cannot encode character U+")
            % QString::number(codePoint, 16).toUpper().rightJustified(4, u'0')
            % QStringLiteral(" as ISO-8859-1");
        return std::nullopt;
    }
    return text.toLatin1();
}

QStringView firstSegment(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return text.first(i);
    }
    return text;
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
    return _isConnected && _waitForAck && _protocol == tcpProtocol() && _tcpSocket;
}

void SenderService::setReconnectDelay(std::chrono::milliseconds delay)
{
    _reconnectTimer.setInterval(delay);
}

std::chrono::milliseconds SenderService::reconnectDelay() const
{
    return _reconnectTimer.intervalAsDuration();
}

QString SenderService::messageControlId(QStringView message)
{
    const QStringView header = firstSegment(message);
    if (!header.startsWith(u"MSH") || header.size() < 4)
        return {};
    // The fourth character is the field separator and counts as MSH-1, so MSH-10 lies after the
    // ninth separator. Found by walking, not splitting: this runs for every message sent.
    const QChar separator = header[3];
    qsizetype before = 3;
    for (int separators = 1; separators < 9; ++separators) {
        before = header.indexOf(separator, before + 1);
        if (before < 0)
            return {};
    }
    const qsizetype after = header.indexOf(separator, before + 1);
    return header.sliced(before + 1, (after < 0 ? header.size() : after) - before - 1).toString();
}

void SenderService::connect(const QString &host, qint64 port, const QString &protocol,
                            bool waitForAck, Callback done)
{
    _host = host;
    _port = port;
    _protocol = protocol;
    _waitForAck = waitForAck;
    _shouldReconnect = true;
    // This attempt replaces a pending reconnection, an attempt under way and an open transport.
    _reconnectTimer.stop();
    _isReconnecting = false;
    _abandonAttempt();
    _releaseTransport();
    _isConnected = false;
    _attemptDone = std::move(done);
    _connectInternal();
}

void SenderService::_connectInternal()
{
    _releaseTransport();
    _attemptUnderWay = true;
    const quint64 attempt = ++_attempt;
    diagnostics::writeLine(QStringLiteral("Attempting to connect to ") % _host % u':'
                           % QString::number(_port) % QStringLiteral("..."));
    if (!isPortInRange(_port)) {
        _attemptFailed(portOutOfRangeText(_port));
        return;
    }
    if (_protocol == tcpProtocol())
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
    socket->connectToHost(_host, static_cast<quint16>(_port));
}

void SenderService::_openUdp(quint64 attempt)
{
    QHostAddress address;
    if (address.setAddress(_host)) {
        _bindUdp(address);
        return;
    }
    // A name is resolved now, as TCP does, so that an unknown name fails the attempt instead of
    // every later send.
    // An abandoned lookup is left to finish and its result ignored: aborting it would leak the
    // functor that Qt holds for it.
    QHostInfo::lookupHost(_host, this, [this, attempt](const QHostInfo &info) {
        if (attempt != _attempt)
            return;
        const QList<QHostAddress> addresses = info.addresses();
        if (info.error() != QHostInfo::NoError || addresses.isEmpty()) {
            _attemptFailed(info.error() != QHostInfo::NoError ? info.errorString()
                                                              : QStringLiteral("Host not found"));
            return;
        }
        // The IPv4 address when there is one, as the socket binds the IPv4 wildcard address.
        QHostAddress chosen = addresses.first();
        for (const QHostAddress &candidate : addresses) {
            if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
                chosen = candidate;
                break;
            }
        }
        _bindUdp(chosen);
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
    _finishAttempt(_isConnected);
}

void SenderService::_onTcpConnected()
{
    // Without it the replies wait on Nagle's algorithm and every message stalls for tens of ms.
    _tcpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _attemptSucceeded();
    diagnostics::writeLine(QStringLiteral("Connected successfully!"));
    // A callback may have disconnected again in the meantime.
    _finishAttempt(_isConnected);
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
    diagnostics::writeLine(QStringLiteral("Connection failed: ") % reason);
    _releaseTransport();
    _isConnected = false;
    _isReconnecting = false;
    _attemptUnderWay = false;
    _reportConnection(false);
    if (_shouldReconnect) {
        diagnostics::writeLine(QStringLiteral("Scheduling reconnect..."));
        _scheduleReconnect();
    }
    _finishAttempt(false);
}

void SenderService::_finishAttempt(bool connected)
{
    _attemptUnderWay = false;
    if (const Callback done = std::exchange(_attemptDone, {}))
        done(connected);
}

void SenderService::_abandonAttempt()
{
    ++_attempt;
    if (!_attemptUnderWay)
        return;
    _attemptUnderWay = false;
    // Reported from the event loop: the caller is in the middle of changing the state.
    if (Callback done = std::exchange(_attemptDone, {}))
        QTimer::singleShot(0, this, [done = std::move(done)] { done(false); });
}

bool SenderService::sendMessage(const QString &message)
{
    if (!_isConnected)
        return false;
    return _sendMessageInternal(message) && _isConnected;
}

QString SenderService::_wrapMLLP(const QString &message)
{
    return QChar(u'\x0B') % message % QChar(u'\x1C') % QChar(u'\x0D');
}

bool SenderService::_sendMessageInternal(const QString &message)
{
    if (!_isConnected)
        return false;
    const bool tcp = _protocol == tcpProtocol();
    if ((tcp && !_tcpSocket) || (!tcp && !_udpSocket))
        return false;

    QString error;
    const std::optional<QByteArray> bytes = encodeLatin1(_wrapMLLP(message), error);
    if (!bytes) {
        // The message's own fault: the connection stays.
        diagnostics::writeLine(QStringLiteral("Send error: ") % error);
        return false;
    }

    if (tcp) {
        if (_tcpSocket->write(*bytes) != bytes->size()) {
            _sendFailed(_tcpSocket->errorString());
            return false;
        }
        if (_waitForAck)
            _outstanding.append(messageControlId(message));
        return true;
    }

    if (_udpSocket->writeDatagram(*bytes, _udpTarget, static_cast<quint16>(_port)) < 0) {
        if (_udpSocket->error() == QAbstractSocket::DatagramTooLargeError) {
            diagnostics::writeLine(QStringLiteral("Send error: ") % _udpSocket->errorString());
            return false;
        }
        _sendFailed(_udpSocket->errorString());
        return false;
    }
    return true;
}

void SenderService::_sendFailed(const QString &reason)
{
    diagnostics::writeLine(QStringLiteral("Send error: ") % reason);
    _handleDisconnection();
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
    if (_outstanding.isEmpty())
        return;
    // A reply without a readable MSA-1 counts as an acknowledgement; AE, AR, CE and CR refuse.
    const std::optional<Acknowledgement> reply = hl7::readAcknowledgement(frame);
    const bool positive = !reply || !reply->code || hl7::isPositive(*reply->code);
    // Replies on one connection come in order, so a reply naming no outstanding message answers
    // the oldest one.
    const QString named = reply ? QString::fromLatin1(reply->controlId) : QString();
    qsizetype index = named.isEmpty() ? -1 : _outstanding.indexOf(named);
    if (index < 0)
        index = 0;
    const QString controlId = _outstanding.takeAt(index);
    Q_EMIT replyReceived(controlId, positive);
    call(onAckReceived, positive);
}

void SenderService::_onTcpEndOfStream()
{
    if (!_isConnected) {
        if (_attemptUnderWay)
            _attemptFailed(_tcpSocket->errorString());
        return;
    }
    diagnostics::writeLine(QStringLiteral("Socket closed by remote"));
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
    diagnostics::writeLine(QStringLiteral("Socket error: ") % _tcpSocket->errorString());
    _handleDisconnection();
}

void SenderService::_handleDisconnection()
{
    diagnostics::writeLine(QStringLiteral("Disconnection detected!"));
    if (!_isConnected)
        return;
    _isConnected = false;
    // Replies on a new connection cannot answer messages written on this one.
    _releaseTransport();
    _reportConnection(false);
    if (_shouldReconnect && !_isReconnecting) {
        diagnostics::writeLine(QStringLiteral("Scheduling reconnect in 5 seconds..."));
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

void SenderService::_releaseTransport()
{
    _cleanupSocket();
    _closeUdpSocket();
    _dropOutstanding();
}

void SenderService::_dropOutstanding()
{
    if (_outstanding.isEmpty())
        return;
    Q_EMIT outstandingDropped(std::exchange(_outstanding, {}));
}

void SenderService::disconnect()
{
    _shouldReconnect = false;
    _isReconnecting = false;
    _reconnectTimer.stop();
    _abandonAttempt();
    _releaseTransport();
    _isConnected = false;
    _reportConnection(false);
}

void SenderService::_reportConnection(bool connected)
{
    call(onConnectionChanged, connected);
    Q_EMIT connectionChanged(connected);
}
