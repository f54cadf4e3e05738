// Messages per second through SenderService to a loopback reader in the same thread, against the
// same traffic written by a bare QTcpSocket: with each reply awaited before the next message, and
// with no waiting at all.
#include "diagnostics.h"
#include "hl7/device_message.h"
#include "hl7/mllp_frame_reader.h"
#include "models/monitor_device.h"
#include "models/patient.h"
#include "services/sender_service.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Puts the start block before the payload and the end block and carriage return after it, from the
// constants of the same class that cuts the stream on the other side.
QByteArray frame(const QByteArray &payload)
{
    return MllpFrameReader::startBlock + payload + MllpFrameReader::endBlock
        + MllpFrameReader::carriageReturn;
}

// Splitting the first segment at '|' leaves "MSH" at index 0 and the encoding characters at index
// 1, so MSH-10 is at index 9. A header with fewer fields gives an empty id.
QByteArray controlIdOf(const QByteArray &payload)
{
    const QByteArray header = payload.left(payload.indexOf('\r'));
    return header.split('|').value(9);
}

// Reads frames on 127.0.0.1 and, when asked, answers each one with an acknowledgement.
class LoopbackReader final
{
public:
    explicit LoopbackReader(bool reply) : _reply(reply)
    {
        // Port 0 lets the system pick a free port, which port() then reports to the side that
        // connects.
        _server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                // Without this a small acknowledgement could be held back to be joined with later
                // data, and the replies would be timed with that delay.
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { _read(socket); });
            }
        });
    }

    quint16 port() const { return _server.serverPort(); }
    // Counts from construction on and is not reset, so the benchmarks wait for a value relative to
    // the count before their round.
    qint64 frames() const { return _frames; }

private:
    void _read(QTcpSocket *socket)
    {
        // One read can complete several frames; each is counted and, if asked, answered on its
        // own. The frame reader is shared by all connections, which works because each benchmark
        // opens a single one.
        for (const QByteArray &payload : _reader.feed(socket->readAll())) {
            ++_frames;
            if (_reply)
                socket->write(frame("MSH|^~\\&|READER|BENCH|||20250101||ACK|A|P|2.5\rMSA|AA|"
                                    + controlIdOf(payload)));
        }
    }

    QTcpServer _server;
    MllpFrameReader _reader;
    bool _reply;
    qint64 _frames = 0;
};

// Sender and reader share this thread, so nothing moves on unless events are handled here.
// WaitForMoreEvents sleeps until there is one instead of spinning, and the condition is tested
// again after each batch.
void spinUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Monitor messages as the scheduler hands them over, built before the clock starts.
const std::vector<DeviceMessage> &monitorMessages(qsizetype count)
{
    // Kept between calls and only ever extended, so later benchmarks reuse the messages. Each
    // iteration sends the same ones again, control ids included.
    static std::vector<DeviceMessage> messages;
    if (qsizetype(messages.size()) < count) {
        Patient patient;
        MonitorDevice monitor;
        while (qsizetype(messages.size()) < count)
            messages.push_back(generateHL7Message(monitor, patient));
    }
    return messages;
}

std::vector<QByteArray> encodedFrames(qsizetype count)
{
    std::vector<QByteArray> frames;
    // Framing and Latin-1 encoding happen here, before the clock starts, so the bare socket
    // benchmarks time the traffic alone.
    for (qsizetype i = 0; i < count; ++i)
        frames.push_back(frame(monitorMessages(count)[size_t(i)].text.toLatin1()));
    return frames;
}

std::unique_ptr<SenderService> connectedSender(quint16 port, bool waitForAck)
{
    auto sender = std::make_unique<SenderService>();
    bool finished = false;
    ConnectionTarget target;
    target.host = QStringLiteral("127.0.0.1");
    target.port = port;
    target.waitForAck = waitForAck;
    // The callback sets the flag whatever the Result holds, so the wait ends after a failed
    // attempt too. It refers to a local variable, which the wait below keeps alive until the
    // callback has run.
    sender->connect(target, [&finished](const Result<> &) { finished = true; });
    spinUntil([&finished] { return finished; });
    return sender;
}

void setRate(benchmark::State &state, qsizetype count)
{
    // The library divides a rate counter by the elapsed time: 3 iterations of 1000 messages in 2
    // seconds give 1500.
    state.counters["msgs_per_s"] = benchmark::Counter(double(state.iterations()) * double(count),
                                                      benchmark::Counter::kIsRate);
}

void BM_SenderAwaitingReplies(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const auto &messages = monitorMessages(count);
    LoopbackReader reader(true);
    const auto sender = connectedSender(reader.port(), true);
    qint64 replies = 0;
    // Counts settlements without looking at their outcome; the loop below needs only the fact that
    // a message has ended.
    QObject::connect(sender.get(), &SenderService::messageSettled, sender.get(),
                     [&replies](const Settlement &) { ++replies; });
    for (auto _ : state) {
        for (qsizetype i = 0; i < count; ++i) {
            // Taken before the send, so that a settlement arriving during sendMessage is still
            // counted towards it.
            const qint64 expected = replies + 1;
            if (!sender->sendMessage(messages[size_t(i)]))
                state.SkipWithError("send failed");
            spinUntil([&] { return replies == expected; });
        }
    }
    setRate(state, count);
}

void BM_SenderWithoutWaiting(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const auto &messages = monitorMessages(count);
    LoopbackReader reader(false);
    const auto sender = connectedSender(reader.port(), false);
    for (auto _ : state) {
        const qint64 expected = reader.frames() + count;
        for (qsizetype i = 0; i < count; ++i) {
            if (!sender->sendMessage(messages[size_t(i)]))
                state.SkipWithError("send failed");
        }
        // The iteration ends when the reader has counted the last frame, so bytes still waiting in
        // a buffer do not pass as delivered.
        spinUntil([&] { return reader.frames() == expected; });
    }
    setRate(state, count);
}

std::unique_ptr<QTcpSocket> connectedSocket(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    spinUntil([&socket] { return socket->state() == QAbstractSocket::ConnectedState; });
    // The option is applied to an open socket, so it has to follow the connection.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return socket;
}

void BM_RawSocketAwaitingReplies(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const std::vector<QByteArray> frames = encodedFrames(count);
    LoopbackReader reader(true);
    const auto socket = connectedSocket(reader.port());
    MllpFrameReader replyReader;
    qint64 replies = 0;
    QObject::connect(socket.get(), &QTcpSocket::readyRead, socket.get(),
                     [&] { replies += replyReader.feed(socket->readAll()).size(); });
    for (auto _ : state) {
        for (qsizetype i = 0; i < count; ++i) {
            const qint64 expected = replies + 1;
            // The socket buffers the bytes; they leave while spinUntil handles events.
            socket->write(frames[size_t(i)]);
            spinUntil([&] { return replies == expected; });
        }
    }
    setRate(state, count);
}

void BM_RawSocketWithoutWaiting(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const std::vector<QByteArray> frames = encodedFrames(count);
    LoopbackReader reader(false);
    const auto socket = connectedSocket(reader.port());
    for (auto _ : state) {
        const qint64 expected = reader.frames() + count;
        for (qsizetype i = 0; i < count; ++i)
            socket->write(frames[size_t(i)]);
        spinUntil([&] { return reader.frames() == expected; });
    }
    setRate(state, count);
}

// Real time is used because the thread sleeps while it waits for events, which processor time
// would leave out.
BENCHMARK(BM_SenderAwaitingReplies)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSocketAwaitingReplies)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SenderWithoutWaiting)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSocketWithoutWaiting)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Sockets and processEvents need the application object, so it comes before any benchmark
    // runs.
    QCoreApplication app(argc, argv);
    // The connection lines would mix with the report.
    diagnostics::install([](const QString &, QLatin1StringView) {});
    // Initialize takes the library's own flags out of argv; whatever is left is then reported as
    // unrecognized and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
