#include "hl7/mllp_frame_reader.h"
#include "mllp_listener.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

QByteArray message(const QByteArray &controlId, const QByteArray &type = "ORU^R01")
{
    return "MSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||" + type + '|' + controlId
        + "|P|2.5\rPID|1||P001||John^Doe||19810101|M";
}

QByteArray frame(const QByteArray &payload)
{
    return '\x0B' + payload + "\x1C\r";
}

// A client connection that collects the reply frames.
class Client final
{
public:
    explicit Client(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
                         [this] { replies += reader.feed(socket.readAll()); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }

    bool waitConnected() { return socket.waitForConnected(5000); }
    void write(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // MSA-1 and MSA-2 of each reply, as "AA MSG1".
    QByteArrayList acknowledgements() const
    {
        QByteArrayList result;
        for (const QByteArray &reply : replies) {
            const QByteArray msa = reply.mid(reply.indexOf("\rMSA|") + 5);
            result.append(msa.split('|').join(' '));
        }
        return result;
    }

    QTcpSocket socket;
    MllpFrameReader reader;
    QList<QByteArray> replies;
};

} // namespace

class TstMllpListener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void framesSplitOverReadsAndBatchedInOne();
    void dropsNoiseAndOversizedFramesAndRejectsNonMessages();
    void countsAcrossConnectionsAndNaksEveryKth();
    void reportsConnectionsAndFrames();
    void datagramsAreCountedNotAnswered();
    void busyPortFails();
    void summary();

private:
    std::unique_ptr<MllpListener> _listener;
};

void TstMllpListener::init()
{
    _listener = std::make_unique<MllpListener>();
    QVERIFY(_listener->listen(QHostAddress::LocalHost, 0, false));
    QVERIFY(_listener->port() != 0);
}

void TstMllpListener::cleanup()
{
    _listener.reset();
}

void TstMllpListener::framesSplitOverReadsAndBatchedInOne()
{
    Client client(_listener->port());
    QVERIFY(client.waitConnected());
    const QByteArray first = frame(message("MSG1"));
    for (const char byte : first) {
        client.write(QByteArray(1, byte));
        QTest::qWait(0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(client.replies.size(), 1, 5000);
    client.write(frame(message("MSG2")) + frame(message("MSG3")) + frame(message("MSG4")));
    QTRY_COMPARE_WITH_TIMEOUT(client.replies.size(), 4, 5000);
    QCOMPARE(client.acknowledgements(),
             (QByteArrayList {"AA MSG1", "AA MSG2", "AA MSG3", "AA MSG4"}));
    QVERIFY(client.replies.first().startsWith("MSH|^~\\&|MORLENT|HOSPITAL|MONITOR|ICU|"));
    QCOMPARE(_listener->stats().messages(), 4);
}

void TstMllpListener::dropsNoiseAndOversizedFramesAndRejectsNonMessages()
{
    Client client(_listener->port());
    QVERIFY(client.waitConnected());
    const QByteArray oversized
        = '\x0B' + QByteArray(MllpFrameReader::maxPayloadSize + 10, 'x') + "\x1C\r";
    client.write("noise before any frame" + frame(message("MSG1")) + oversized
                 + frame(message("MSG2")) + frame("not an HL7 message") + "trailing noise"
                 + frame(message("MSG3")));
    QTRY_COMPARE_WITH_TIMEOUT(client.replies.size(), 4, 5000);
    QCOMPARE(client.acknowledgements(), (QByteArrayList {"AA MSG1", "AA MSG2", "AR", "AA MSG3"}));
    const ListenerStats &stats = _listener->stats();
    QCOMPARE(stats.messages(), 3);
    QCOMPARE(stats.unreadable(), 1);
    QCOMPARE(stats.replies(AckCode::applicationReject), 1);
}

void TstMllpListener::countsAcrossConnectionsAndNaksEveryKth()
{
    _listener = std::make_unique<MllpListener>(AckBuilder(2));
    QVERIFY(_listener->listen(QHostAddress::LocalHost, 0, false));
    Client one(_listener->port());
    Client two(_listener->port());
    QVERIFY(one.waitConnected());
    QVERIFY(two.waitConnected());
    one.write(frame(message("A1")));
    QTRY_COMPARE_WITH_TIMEOUT(one.replies.size(), 1, 5000);
    two.write(frame(message("B1", "RAS^O17")));
    QTRY_COMPARE_WITH_TIMEOUT(two.replies.size(), 1, 5000);
    one.write(frame(message("A2")));
    QTRY_COMPARE_WITH_TIMEOUT(one.replies.size(), 2, 5000);
    two.write(frame(message("B2", "RAS^O17")));
    QTRY_COMPARE_WITH_TIMEOUT(two.replies.size(), 2, 5000);

    // The count runs over all connections: the second and the fourth message are refused.
    QCOMPARE(one.acknowledgements(), (QByteArrayList {"AA A1", "AA A2"}));
    QCOMPARE(two.acknowledgements(), (QByteArrayList {"AE B1", "AE B2"}));
    const ListenerStats &stats = _listener->stats();
    QCOMPARE(stats.connections(), 2);
    QCOMPARE(stats.replies(AckCode::applicationAccept), 2);
    QCOMPARE(stats.replies(AckCode::applicationError), 2);
    QCOMPARE(stats.messageTypes(), (std::map<QByteArray, qint64> {{"ORU^R01", 2}, {"RAS^O17", 2}}));
}

void TstMllpListener::reportsConnectionsAndFrames()
{
    QSignalSpy opened(_listener.get(), &MllpListener::connectionOpened);
    QSignalSpy closed(_listener.get(), &MllpListener::connectionClosed);
    QSignalSpy frames(_listener.get(), &MllpListener::frameReceived);
    {
        Client client(_listener->port());
        QVERIFY(client.waitConnected());
        client.write(frame(message("MSG1")));
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, 5000);
        QCOMPARE(frames.first().first().toByteArray(), message("MSG1"));
        QTRY_COMPARE_WITH_TIMEOUT(_listener->openConnections(), 1, 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 5000);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().first().toString().startsWith(u"127.0.0.1:"));
    QCOMPARE(closed.first().first(), opened.first().first());
    QCOMPARE(_listener->openConnections(), 0);
}

void TstMllpListener::datagramsAreCountedNotAnswered()
{
    _listener = std::make_unique<MllpListener>();
    QVERIFY(_listener->listen(QHostAddress::LocalHost, 0, true));
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    sender.writeDatagram(frame(message("U1")), QHostAddress::LocalHost, _listener->port());
    sender.writeDatagram(frame(message("U2")) + frame(message("U3", "RAS^O17")),
                         QHostAddress::LocalHost, _listener->port());
    // A frame does not continue into the next datagram.
    sender.writeDatagram("\x0BMSH|^~\\&|half", QHostAddress::LocalHost, _listener->port());
    sender.writeDatagram("|frame\x1C\r", QHostAddress::LocalHost, _listener->port());
    QTRY_COMPARE_WITH_TIMEOUT(_listener->stats().datagrams(), 4, 5000);
    QCOMPARE(_listener->stats().messages(), 3);
    QCOMPARE(_listener->stats().replies(AckCode::applicationAccept), 0);
    QTest::qWait(20);
    QVERIFY(!sender.hasPendingDatagrams());
}

void TstMllpListener::busyPortFails()
{
    MllpListener second;
    QVERIFY(!second.listen(QHostAddress::LocalHost, _listener->port(), false));
    QVERIFY(!second.errorString().isEmpty());
}

void TstMllpListener::summary()
{
    ListenerStats stats;
    stats.addConnection();
    stats.addMessage("RAS^O17");
    stats.addMessage("ORU^R01");
    stats.addMessage("ORU^R01");
    stats.addMessage({});
    stats.addUnreadable();
    stats.addReply(AckCode::applicationAccept);
    stats.addReply(AckCode::applicationError);
    stats.addReply(AckCode::applicationReject);
    QCOMPARE(stats.summaryLines(),
             (QStringList {u"Summary: 4 messages, 1 connections, 0 datagrams"_qs, u"  (none): 1"_qs,
                           u"  ORU^R01: 2"_qs, u"  RAS^O17: 1"_qs, u"Replies: 1 AA, 1 AE, 1 AR"_qs,
                           u"Unreadable frames: 1"_qs}));
}

QTEST_GUILESS_MAIN(TstMllpListener)
#include "tst_mllp_listener.moc"
