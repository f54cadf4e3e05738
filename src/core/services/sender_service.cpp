#include "sender_service.h"

#include "delivery_transport.h"
#include "diagnostics.h"
#include "hl7/device_message.h"
#include "hl7/mllp.h"

namespace {

const QString notConnectedText = QStringLiteral("Not connected");

// The message in its MLLP frame, in the message's character set. ISO-8859-1 refuses what it
// cannot represent; QString::toLatin1 would write '?' instead.
Result<QByteArray> frameOf(const DeviceMessage &message)
{
    const QString &text = message.text;
    QByteArray payload;
    if (message.characterSet == CharacterSet::utf8) {
        payload = text.toUtf8();
    } else if (QtPrivate::isLatin1(text)) {
        payload = text.toLatin1();
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).unicode() <= 0xFF)
                continue;
            char32_t codePoint = text.at(i).unicode();
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate())
                codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            return Result<QByteArray>::failure(
                QStringLiteral("Cannot encode character U+")
                % QString::number(codePoint, 16).toUpper().rightJustified(4, u'0')
                % QStringLiteral(" as ISO-8859-1 (choose UTF-8 to send it)"));
        }
    }
    QByteArray frame;
    frame.reserve(payload.size() + 3);
    frame.append(mllp::startBlock)
        .append(payload)
        .append(mllp::endBlock)
        .append(mllp::carriageReturn);
    return frame;
}

} // namespace

SenderService::SenderService(QObject *parent)
    : QObject(parent), _transport(new DeliveryTransport(this)), _tracker(new DeliveryTracker(this))
{
    _transport->setEvents(_tracker);
    QObject::connect(_transport, &DeliveryTransport::connectionChanged, this,
                     &SenderService::connectionChanged);
    QObject::connect(_transport, &DeliveryTransport::closed, this, &SenderService::closed);

    QObject::connect(_tracker, &DeliveryTracker::messageWritten, this,
                     &SenderService::messageWritten);
    QObject::connect(_tracker, &DeliveryTracker::messageSettled, this,
                     &SenderService::messageSettled);
    QObject::connect(_tracker, &DeliveryTracker::messageResent, this,
                     &SenderService::messageResent);
    QObject::connect(_tracker, &DeliveryTracker::strayReply, this, &SenderService::strayReply);
    QObject::connect(_tracker, &DeliveryTracker::ready, this, &SenderService::ready);
}

// Quiet on purpose: the receivers of the signals may be gone already.
SenderService::~SenderService()
{
    _transport->setEvents(nullptr);
    QObject::disconnect(_transport, nullptr, nullptr, nullptr);
    QObject::disconnect(_tracker, nullptr, nullptr, nullptr);
}

void SenderService::setDeliveryOptions(const DeliveryOptions &options)
{
    _transport->setOptions(options);
    _tracker->setOptions(options);
}

const DeliveryOptions &SenderService::deliveryOptions() const
{
    return _tracker->options();
}

void SenderService::setKeyPassphrase(const QByteArray &passphrase)
{
    _transport->setKeyPassphrase(passphrase);
}

bool SenderService::hasKeyPassphrase() const
{
    return _transport->hasKeyPassphrase();
}

bool SenderService::passphraseOpens(const QString &keyFile) const
{
    return _transport->passphraseOpens(keyFile);
}

const QString &SenderService::lastFailure() const
{
    return _transport->lastFailure();
}

const ConnectionTarget &SenderService::target() const
{
    return _transport->target();
}

bool SenderService::isConnected() const
{
    return _transport->isConnected();
}

bool SenderService::shouldReconnect() const
{
    return _transport->shouldReconnect();
}

bool SenderService::isReconnecting() const
{
    return _transport->isReconnecting();
}

qint64 SenderService::pendingAcks() const
{
    return _tracker->pendingAcks();
}

qint64 SenderService::queuedMessages() const
{
    return _tracker->queuedMessages();
}

quint64 SenderService::nextTicket() const
{
    return _tracker->nextTicket();
}

bool SenderService::awaitsReplies() const
{
    return _transport->isConnected() && _transport->target().awaitsReplies()
        && _transport->tcpSocket();
}

bool SenderService::isReady() const
{
    return _transport->isConnected() && _tracker->isReady();
}

QTcpSocket *SenderService::tcpSocket() const
{
    return _transport->tcpSocket();
}

QUdpSocket *SenderService::udpSocket() const
{
    return _transport->udpSocket();
}

void SenderService::connect(const ConnectionTarget &target, ConnectDone done)
{
    _transport->connect(target, std::move(done));
}

bool SenderService::readReplies()
{
    return _transport->readPending();
}

void SenderService::disconnect()
{
    _transport->disconnect();
}

bool SenderService::isClosing() const
{
    return _transport->isClosing();
}

void SenderService::cutClosing()
{
    _transport->cutClosing();
}

void SenderService::setReconnectDelay(std::chrono::milliseconds delay)
{
    _transport->setReconnectDelay(delay);
}

std::chrono::milliseconds SenderService::reconnectDelay() const
{
    return _transport->reconnectDelay();
}

Result<quint64> SenderService::sendMessage(const DeviceMessage &message)
{
    const ConnectionTarget &target = _transport->target();
    const bool keep = _tracker->options().queueWhileDisconnected && _transport->shouldReconnect()
        && target.isStream();
    if (!_transport->isConnected() && !keep)
        return Result<quint64>::failure(notConnectedText);

    Result<QByteArray> frame = frameOf(message);
    if (!frame) {
        // The message's own fault: the connection stays.
        qCInfo(lcSender).noquote() << QStringLiteral("Send error: ") + frame.reason();
        return _tracker->refuse(message.controlId, frame.reason());
    }
    return _tracker->submit(message.controlId, frame.take(), target.awaitsReplies());
}
