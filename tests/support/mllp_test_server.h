#pragma once

#include "hl7/mllp_frame_reader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;

// A loopback MLLP peer for tests: accepts TCP connections, records every byte and every frame
// it receives, and answers each frame with what its responder returns.
class MllpTestServer final : public QObject
{
    Q_OBJECT

public:
    // Bytes to write back for one received frame payload; empty for no answer.
    using Responder = std::function<QByteArray(const QByteArray &payload)>;

    struct ReceivedFrame
    {
        QByteArray payload;
        int connection; // 0 for the first accepted connection, 1 for the next, ...
        qint64 elapsedMs; // since construction or restartClock()
        int read; // the read of its connection that completed it, counted from 0
    };

    explicit MllpTestServer(QObject *parent = nullptr);
    ~MllpTestServer() override;
    Q_DISABLE_COPY_MOVE(MllpTestServer)

    // Listens on 127.0.0.1, by default on a port that the system picks.
    bool listen(quint16 port = 0);
    quint16 port() const { return _server.serverPort(); }
    // Stops accepting; open connections stay.
    void stopListening() { _server.close(); }
    // Connections wait in the system's backlog unread while paused, as with a stuck peer.
    void pauseAccepting() { _server.pauseAccepting(); }
    void resumeAccepting() { _server.resumeAccepting(); }

    void setResponder(Responder responder) { _responder = std::move(responder); }
    // Answers every frame with an MSA of this code and the frame's control id.
    static Responder replyWith(const QByteArray &code);

    const QList<ReceivedFrame> &received() const { return _received; }
    QList<QByteArray> payloads() const;
    QList<QByteArray> payloadsOfConnection(int connection) const;
    // Every byte received on the connection, unframed.
    QByteArray bytesOfConnection(int connection) const;
    int connectionCount() const { return int(_clients.size()); }
    int openConnectionCount() const;
    void restartClock() { _clock.restart(); }

    // Writes raw bytes to every open connection.
    void writeToClients(const QByteArray &bytes);
    // Closes every open connection from this side (orderly close).
    void closeClients();

    // 0x0B payload 0x1C 0x0D.
    static QByteArray frame(const QByteArray &payload);
    // A framed reply: MSH, then MSA|code|controlId.
    static QByteArray reply(const QByteArray &code, const QByteArray &controlId);
    // Field of the first segment, numbered as HL7 numbers MSH fields (3: sending application,
    // 10: control id); empty when the payload has no such field.
    static QByteArray headerField(const QByteArray &payload, int field);
    // Field of the first segment with this name (for example PID-3 is segmentField(p, "PID", 3)).
    static QByteArray segmentField(const QByteArray &payload, const QByteArray &segment, int field);

Q_SIGNALS:
    void frameReceived(const QByteArray &payload);

private:
    struct Client
    {
        QTcpSocket *socket;
        QByteArray bytes;
        MllpFrameReader reader;
        int reads = 0;
    };

    void _accept();
    void _read(int connection);

    QTcpServer _server;
    std::vector<std::unique_ptr<Client>> _clients;
    QList<ReceivedFrame> _received;
    Responder _responder;
    QElapsedTimer _clock;
};
