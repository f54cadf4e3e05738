#pragma once

#include "connection_target.h"
#include "delivery_options.h"
#include "frame_link.h"
#include "hl7/mllp_frame_reader.h"
#include "result.h"
#include "tls_configuration.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QSslSocket;
class QTcpSocket;
class QUdpSocket;

// Carries frames to one target: an MLLP stream over TCP, plain or inside TLS, or one frame per
// UDP datagram. It opens the connection, retries after a failed attempt or a lost connection
// until told to stop, closes gracefully, writes frames and reports which of them the system
// took, and reads the reply frames; it tells its FrameEvents (the DeliveryTracker) of each. What
// the frames mean is the tracker's business.
class DeliveryTransport final : public QObject, public FrameLink
{
    Q_OBJECT

public:
    using ConnectDone = std::function<void(const Result<> &)>;

    static constexpr std::chrono::milliseconds defaultReconnectDelay {5000};

    explicit DeliveryTransport(QObject *parent = nullptr);
    ~DeliveryTransport() override;
    Q_DISABLE_COPY_MOVE(DeliveryTransport)

    // Who hears what happens to the frames; none: nobody.
    void setEvents(FrameEvents *events) { _events = events; }
    // The close grace and the handshake time-out count from the next close and handshake.
    void setOptions(const DeliveryOptions &options) { _options = options; }
    // The passphrase of an encrypted client key, for TLS. Held in memory only, for the next
    // connection attempts; an empty one forgets it.
    void setKeyPassphrase(const QByteArray &passphrase);
    bool hasKeyPassphrase() const { return !_keyPassphrase.isEmpty(); }
    // Whether the passphrase held opens this key file.
    bool passphraseOpens(const QString &keyFile) const;
    // Why the last attempt failed or the last connection was lost, as the diagnostic line said.
    const QString &lastFailure() const { return _lastFailure; }

    // The target as last given to connect(); automatic attempts reuse it.
    const ConnectionTarget &target() const { return _target; }
    bool isConnected() const { return _isConnected; }
    bool shouldReconnect() const { return _shouldReconnect; }
    bool isReconnecting() const { return _isReconnecting; }
    // The open sockets; none while disconnected.
    QTcpSocket *tcpSocket() const { return _tcpSocket; }
    QUdpSocket *udpSocket() const { return _udpSocket; }

    // Closes a transport that is still open and runs one connection attempt to the target; done
    // receives its result when it ends (an attempt abandoned by disconnect() or a newer
    // connect() fails with "Connection attempt abandoned"). Failed attempts and lost
    // connections are retried every reconnectDelay() until disconnect().
    void connect(const ConnectionTarget &target, ConnectDone done = {});
    // Reads what the connection holds now, as its readyRead would; whether any bytes came.
    bool readPending();
    // Closes everything and ends automatic reconnection. Written bytes get the close grace to
    // leave, and the peer's last replies are read, so that closing does not reset the connection
    // and cost the peer what it had not read yet; closed() says when that has ended.
    void disconnect();
    // A close of disconnect() is still under way.
    bool isClosing() const { return !_closing.empty(); }
    // Ends the closes under way at once.
    void cutClosing();

    void setReconnectDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds reconnectDelay() const;

    // FrameLink
    void writeFrame(quint64 ticket, const QByteArray &frame) override;
    void flush(Flush when) override;
    qint64 heldBytes() const override;
    bool isOpen() const override { return _isConnected; }

Q_SIGNALS:
    // Whenever the connection state is reported; also by every disconnect().
    void connectionChanged(bool connected);
    // The closes of disconnect() have ended.
    void closed();

private:
    class ClosingSocket;
    // A frame handed over whose bytes the system has not taken yet.
    struct Entry
    {
        quint64 ticket;
        qint64 endOffset; // in the connection's stream of bytes
    };

    void _connectInternal();
    void _openTcp();
    void _openTls(QSslSocket *socket);
    void _openUdp(quint64 attempt);
    void _bindUdp(const QHostAddress &address);
    void _attemptSucceeded();
    void _attemptFailed(const QString &reason);
    void _finishAttempt(const Result<> &result);
    void _abandonAttempt();
    void _writeDatagram(quint64 ticket, const QByteArray &frame);
    void _writeGathered();
    void _noteTaken();
    // What a socket error means for the user, with the TLS handshake's own reason where known.
    QString _errorReason() const;
    // Whether a lost connection is a handshake refused late: an alert, or a close right after it
    // with nothing said.
    bool _lostInHandshake();
    void _onTcpConnected();
    void _onTcpData();
    // Reads what the socket holds; whether any bytes came.
    bool _readAvailable();
    void _onTcpBytesWritten();
    void _onTcpEndOfStream();
    void _onTcpError();
    void _handleDisconnection();
    void _scheduleReconnect();
    void _releaseTransport(const QString &reason, Closing closing);
    void _closeTcp(bool graceful);
    void _closeUdpSocket();

    FrameEvents *_events = nullptr;
    DeliveryOptions _options;
    ConnectionTarget _target;
    QTcpSocket *_tcpSocket = nullptr;
    QUdpSocket *_udpSocket = nullptr;
    QHostAddress _udpTarget;
    bool _isConnected = false;
    bool _shouldReconnect = false;
    bool _isReconnecting = false;

    // Frames of this turn of the event loop not yet handed to the socket, and whether a write
    // was made in this turn.
    QByteArray _gathered;
    bool _wroteThisTurn = false;
    QTimer _flushTimer;
    std::deque<Entry> _entries;
    qint64 _offset = 0; // bytes handed over on this connection, those gathered included
    qint64 _takenOffset = 0; // bytes the system took

    MllpFrameReader _replyReader;
    QByteArray _readBuffer;
    QTimer _reconnectTimer;
    QTimer _handshakeTimer;
    std::optional<tls::HandshakeTrouble> _handshake; // of a TLS connection
    QElapsedTimer _sinceHandshake; // invalid until this connection's TLS handshake ended
    bool _heardFromPeer = false; // bytes came on this connection
    QByteArray _keyPassphrase;
    QString _lastFailure;
    // Bumped whenever an attempt is abandoned, so that a late host lookup result is ignored.
    quint64 _attempt = 0;
    bool _attemptUnderWay = false;
    ConnectDone _attemptDone;
    std::vector<ClosingSocket *> _closing;
};
