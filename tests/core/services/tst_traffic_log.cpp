// The traffic log: what it keeps, how it takes entries in batches, how it filters, what it exports,
// and what the recorder makes of a real sender's messages against loopback peers.

#include "hl7/device_message.h"
#include "mllp_test_server.h"
#include "services/sender_service.h"
#include "services/traffic_log.h"
#include "services/traffic_recorder.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

#include <nlohmann/json.hpp>

#include <optional>

using namespace std::chrono_literals;

namespace {

TrafficEntry entry(int number, std::optional<MessageOutcome> outcome = MessageOutcome::acknowledged,
                   const QString &patientId = QStringLiteral("P001"),
                   DeviceType type = DeviceType::monitor)
{
    TrafficEntry entry;
    entry.ticket = quint64(number);
    entry.time = 1735732800000 + number;
    entry.patientId = patientId;
    entry.patientName = QStringLiteral("John Doe");
    entry.deviceType = type;
    entry.messageType = QStringLiteral("ORU^R01");
    entry.controlId = u"MSG" + QString::number(number);
    entry.message = u"MSH|^~\\&|MONITOR|ICU|||20250101120000||ORU^R01|" + entry.controlId
        + u"|P|2.5\rOBX|1|NM|HR^Heart Rate||72|bpm";
    entry.size = entry.message.size();
    entry.outcome = outcome;
    return entry;
}

DeviceMessage deviceMessage(const QString &controlId)
{
    DeviceMessage message;
    message.controlId = controlId;
    message.messageType = QStringLiteral("ORU^R01");
    message.patientId = QStringLiteral("P001");
    message.text
        = u"MSH|^~\\&|MONITOR|ICU|||20250101120000||ORU^R01|" + controlId + u"|P|2.5\rPID|1||P001";
    return message;
}

// Connects the sender to the loopback peer and waits for the attempt to end.
bool connectTo(SenderService &sender, quint16 port)
{
    ConnectionTarget target;
    target.host = QStringLiteral("127.0.0.1");
    target.port = port;
    std::optional<bool> connected;
    sender.connect(target, [&connected](const Result<> &result) { connected = result.isOk(); });
    (void)QTest::qWaitFor([&connected] { return connected.has_value(); }, 5000);
    return connected.value_or(false);
}

} // namespace

class TestTrafficLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheNewestUpToItsCapacity_data();
    void keepsTheNewestUpToItsCapacity();
    void takesEntriesInBatches();
    void showsTheEndOfAnEntryWhereverItIs();
    void clearForgetsEntriesThatEndLater();
    void filters_data();
    void filters();
    void findsTheNewestRowOfAControlId();
    void exportsOneLinePerMessage();
    void jsonLineSurvivesARepliesBytes();
    void recordsEveryOutcomeOfARealSender_data();
    void recordsEveryOutcomeOfARealSender();
    void recordsAMessageThatEndedAsItWasHandedOver();
    void holdsNothingOfMessagesNobodyRecords();
};

void TestTrafficLog::keepsTheNewestUpToItsCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("perFlush"); // entries added between two updates of the table

    QTest::newRow("under the capacity") << 100 << 60 << 10;
    QTest::newRow("over, in small batches") << 100 << 250 << 7;
    QTest::newRow("over, in one batch larger than the ring") << 100 << 350 << 350;
    QTest::newRow("exactly full") << 100 << 100 << 100;
}

void TestTrafficLog::keepsTheNewestUpToItsCapacity()
{
    QFETCH(int, capacity);
    QFETCH(int, added);
    QFETCH(int, perFlush);

    TrafficLog log;
    log.setCapacity(capacity);
    for (int number = 1; number <= added; ++number) {
        log.add(entry(number));
        if (number % perFlush == 0)
            log.flush();
    }
    log.flush();
    const int kept = std::min(capacity, added);
    QCOMPARE(log.rowCount(), kept);
    QCOMPARE(log.entry(0).ticket, quint64(added - kept + 1));
    QCOMPARE(log.entry(kept - 1).ticket, quint64(added));

    // A smaller capacity forgets the oldest at once; one outside the range is brought inside.
    log.setCapacity(1);
    QCOMPARE(log.capacity(), TrafficLog::leastCapacity);
    log.setCapacity(TrafficLog::mostCapacity * 10);
    QCOMPARE(log.capacity(), TrafficLog::mostCapacity);
}

void TestTrafficLog::takesEntriesInBatches()
{
    TrafficLog log;
    log.setUpdateInterval(20ms);
    QSignalSpy inserted(&log, &QAbstractItemModel::rowsInserted);
    for (int number = 1; number <= 500; ++number)
        log.add(entry(number));
    // Nothing shows before the update, then everything in one insertion.
    QCOMPARE(log.rowCount(), 0);
    QCOMPARE(log.stagedCount(), 500);
    QTRY_COMPARE_WITH_TIMEOUT(log.rowCount(), 500, 2000);
    QCOMPARE(inserted.size(), 1);
}

void TestTrafficLog::showsTheEndOfAnEntryWhereverItIs()
{
    TrafficLog log;
    log.setCapacity(TrafficLog::leastCapacity);
    QSignalSpy changed(&log, &QAbstractItemModel::dataChanged);

    // Awaiting and shown, then ended.
    log.add(entry(1, std::nullopt));
    log.flush();
    const QModelIndex outcome = log.index(0, TrafficLog::outcomeColumn);
    QCOMPARE(outcome.data().toString(), QStringLiteral("Awaiting reply"));
    TrafficEntry ended = entry(1, MessageOutcome::rejected);
    ended.ackCode = QStringLiteral("AE");
    log.update(ended);
    log.flush();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(outcome.data().toString(), QStringLiteral("Rejected (AE)"));
    QCOMPARE(outcome.data(TrafficLog::outcomeRole).toInt(), int(MessageOutcome::rejected));

    // Ended before the table took it.
    log.add(entry(2, std::nullopt));
    log.update(entry(2, MessageOutcome::timedOut));
    log.flush();
    QCOMPARE(log.index(1, TrafficLog::outcomeColumn).data().toString(),
             QStringLiteral("Timed out"));

    // Forgotten by the ring before it ended: nothing to change, nothing breaks.
    log.add(entry(3, std::nullopt));
    for (int number = 4; number < 4 + TrafficLog::leastCapacity; ++number)
        log.add(entry(number));
    log.flush();
    changed.clear();
    log.update(entry(3, MessageOutcome::unanswered));
    log.flush();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(log.rowCount(), TrafficLog::leastCapacity);
}

void TestTrafficLog::clearForgetsEntriesThatEndLater()
{
    TrafficLog log;
    log.add(entry(1, std::nullopt));
    log.add(entry(2));
    log.flush();
    log.add(entry(3));
    log.clear();
    log.update(entry(1, MessageOutcome::acknowledged));
    log.flush();
    QCOMPARE(log.rowCount(), 0);
    log.add(entry(4));
    log.flush();
    QCOMPARE(log.rowCount(), 1);
    QCOMPARE(log.entry(0).ticket, quint64(4));
}

void TestTrafficLog::filters_data()
{
    QTest::addColumn<QString>("patientId");
    QTest::addColumn<int>("deviceType"); // -1: any
    QTest::addColumn<TrafficFilter::Outcome>("outcome");
    QTest::addColumn<QList<quint64>>("shown");

    QTest::newRow("everything") << QString() << -1 << TrafficFilter::Outcome::any
                                << QList<quint64> {1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("one patient") << QStringLiteral("P002") << -1 << TrafficFilter::Outcome::any
                                 << QList<quint64> {3, 4};
    QTest::newRow("one device kind") << QString() << int(DeviceType::infusion)
                                     << TrafficFilter::Outcome::any << QList<quint64> {4, 7};
    QTest::newRow("failures, not a message a stop left unsent")
        << QString() << -1 << TrafficFilter::Outcome::failures << QList<quint64> {2, 3, 6};
    QTest::newRow("unanswered takes the timed out")
        << QString() << -1 << TrafficFilter::Outcome::unanswered << QList<quint64> {3, 6};
    QTest::newRow("awaiting") << QString() << -1 << TrafficFilter::Outcome::awaiting
                              << QList<quint64> {5};
    QTest::newRow("all three at once") << QStringLiteral("P001") << int(DeviceType::monitor)
                                       << TrafficFilter::Outcome::failures << QList<quint64> {2, 6};
}

void TestTrafficLog::filters()
{
    QFETCH(QString, patientId);
    QFETCH(int, deviceType);
    QFETCH(TrafficFilter::Outcome, outcome);
    QFETCH(QList<quint64>, shown);

    const QString other = QStringLiteral("P002");
    TrafficLog log;
    log.add(entry(1, MessageOutcome::acknowledged));
    log.add(entry(2, MessageOutcome::rejected));
    log.add(entry(3, MessageOutcome::timedOut, other));
    log.add(entry(4, MessageOutcome::notSent, other, DeviceType::infusion));
    log.add(entry(5, std::nullopt));
    log.add(entry(6, MessageOutcome::unanswered));
    log.add(entry(7, MessageOutcome::notAwaited, QStringLiteral("P001"), DeviceType::infusion));
    log.flush();

    TrafficFilter filter;
    filter.setSourceModel(&log);
    filter.setPatientId(patientId);
    filter.setDeviceType(deviceType < 0 ? std::nullopt
                                        : std::optional<DeviceType>(DeviceType(deviceType)));
    filter.setOutcome(outcome);
    QList<quint64> tickets;
    for (int row = 0; row < filter.rowCount(); ++row)
        tickets.append(log.entry(filter.mapToSource(filter.index(row, 0)).row()).ticket);
    QCOMPARE(tickets, shown);

    // An entry that ends while filtered moves in or out.
    if (outcome == TrafficFilter::Outcome::awaiting) {
        log.update(entry(5, MessageOutcome::acknowledged));
        log.flush();
        QCOMPARE(filter.rowCount(), 0);
    }
}

void TestTrafficLog::findsTheNewestRowOfAControlId()
{
    TrafficLog log;
    log.add(entry(1));
    log.add(entry(2));
    TrafficEntry resent = entry(3);
    resent.controlId = QStringLiteral("MSG1");
    log.add(resent);
    log.flush();
    QCOMPARE(log.rowOfControlId(QStringLiteral("MSG1")), 2);
    QCOMPARE(log.rowOfControlId(QStringLiteral("MSG2")), 1);
    QCOMPARE(log.rowOfControlId(QStringLiteral("MSG9")), -1);
}

void TestTrafficLog::exportsOneLinePerMessage()
{
    TrafficEntry rejected = entry(7, MessageOutcome::rejected);
    rejected.message
        = QStringLiteral("MSH|^~\\&|MONITOR|ICU|||20250101120000||ORU^R01|MSG7|P|2.5|||"
                         "||||UNICODE UTF-8\rPID|1||P001||M\u00fcller^J\u00f6rg");
    rejected.characterSet = CharacterSet::utf8;
    rejected.ackCode = QStringLiteral("AE");
    rejected.ackText = QStringLiteral("Unknown patient");
    rejected.errors = {"ERR|||204^Unknown key identifier^HL70357|E"};
    rejected.reply = "MSH|^~\\&|ENGINE|HOSP|||20250101120001||ACK^R01|A7|P|2.5\rMSA|AE|MSG7|"
                     "Unknown patient\rERR|||204^Unknown key identifier^HL70357|E";
    rejected.latencyMs = 3.14159;
    rejected.attempts = 2;

    const QByteArray line = traffic::hl7Line(rejected);
    QCOMPARE(line, rejected.message.toUtf8() + '\n');
    QCOMPARE(line.count('\n'), 1);

    const QByteArray jsonText = traffic::jsonLine(rejected);
    QVERIFY(jsonText.endsWith('\n'));
    QCOMPARE(jsonText.count('\n'), 1);
    const auto json = nlohmann::ordered_json::parse(jsonText.toStdString());
    std::vector<std::string> members;
    for (const auto &item : json.items())
        members.push_back(item.key());
    const std::vector<std::string> expected {"time",        "patientId", "patientName", "device",
                                             "messageType", "controlId", "outcome",     "ackCode",
                                             "ackText",     "errors",    "reason",      "latencyMs",
                                             "size",        "attempts",  "message",     "reply"};
    QVERIFY(members == expected);
    QCOMPARE(json["outcome"], "rejected");
    QCOMPARE(json["ackCode"], "AE");
    QCOMPARE(json["ackText"], "Unknown patient");
    QCOMPARE(json["errors"][0], "ERR|||204^Unknown key identifier^HL70357|E");
    QCOMPARE(json["latencyMs"].get<double>(), 3.142);
    QCOMPARE(json["attempts"], 2);
    QCOMPARE(json["device"], "Monitor");
    QCOMPARE(QString::fromStdString(json["message"].get<std::string>()), rejected.message);
    QCOMPARE(QByteArray::fromStdString(json["reply"].get<std::string>()), rejected.reply);
    // One instant wherever the line is read: the local time carries its offset.
    const QDateTime time = QDateTime::fromString(
        QString::fromStdString(json["time"].get<std::string>()), Qt::ISODateWithMs);
    QVERIFY(time.isValid());
    QCOMPARE(time.toMSecsSinceEpoch(), rejected.time);

    // A message that awaits its reply has no latency and says so.
    const auto awaiting
        = nlohmann::ordered_json::parse(traffic::jsonLine(entry(8, std::nullopt)).toStdString());
    QCOMPARE(awaiting["outcome"], "awaiting");
    QVERIFY(awaiting["latencyMs"].is_null());
}

void TestTrafficLog::jsonLineSurvivesARepliesBytes()
{
    // A peer may answer with anything; the line stays valid JSON.
    TrafficEntry garbage = entry(1, MessageOutcome::unreadable);
    garbage.reply = QByteArray("\xff\xfe\x00\x1b[2J not HL7", 16);
    const auto json = nlohmann::ordered_json::parse(traffic::jsonLine(garbage).toStdString());
    QCOMPARE(json["outcome"], "unreadable");
    QVERIFY(json["reply"].get<std::string>().find("not HL7") != std::string::npos);
}

void TestTrafficLog::recordsEveryOutcomeOfARealSender_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: none
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("shown");

    QTest::newRow("acknowledged") << QByteArray("AA") << int(MessageOutcome::acknowledged)
                                  << QStringLiteral("Acknowledged (AA)");
    QTest::newRow("rejected") << QByteArray("AE") << int(MessageOutcome::rejected)
                              << QStringLiteral("Rejected (AE)");
    QTest::newRow("silent") << QByteArray() << int(MessageOutcome::timedOut)
                            << QStringLiteral("Timed out");
}

void TestTrafficLog::recordsEveryOutcomeOfARealSender()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, outcome);
    QFETCH(QString, shown);

    MllpTestServer peer;
    QVERIFY(peer.listen());
    peer.setResponder([answer](const QByteArray &payload) {
        if (answer.isEmpty())
            return QByteArray();
        const QByteArray id = MllpTestServer::headerField(payload, 10);
        return MllpTestServer::frame("MSH|^~\\&|ENGINE|HOSP|||20250101120000||ACK^R01|A" + id
                                     + "|P|2.5\rMSA|" + answer + '|' + id + "|Said " + answer
                                     + "\rERR|||207^Application internal error^HL70357|E");
    });
    SenderService sender;
    DeliveryOptions options;
    options.responseTimeout = 100ms;
    sender.setDeliveryOptions(options);
    TrafficRecorder recorder(sender);
    TrafficLog log;
    log.follow(recorder);
    QSignalSpy ended(&recorder, &TrafficRecorder::entryEnded);

    QVERIFY(connectTo(sender, peer.port()));

    const DeviceMessage message = deviceMessage(QStringLiteral("MSG42"));
    const Result<quint64> ticket = sender.sendMessage(message);
    QVERIFY(ticket);
    recorder.record(ticket.value(), message, QStringLiteral("John Doe"));
    QCOMPARE(recorder.pendingCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
    QCOMPARE(recorder.pendingCount(), 0);
    log.flush();

    QCOMPARE(log.rowCount(), 1);
    const TrafficEntry &logged = log.entry(0);
    QCOMPARE(logged.controlId, QStringLiteral("MSG42"));
    QCOMPARE(logged.message, message.text);
    QCOMPARE(logged.size, message.text.size());
    QCOMPARE(int(logged.outcome.value()), outcome);
    QCOMPARE(log.index(0, TrafficLog::outcomeColumn).data().toString(), shown);
    QCOMPARE(log.index(0, TrafficLog::patientColumn).data().toString(),
             QStringLiteral("John Doe (P001)"));
    if (answer.isEmpty()) {
        QVERIFY(logged.reply.isEmpty());
        QCOMPARE(logged.latencyMs, -1.0);
        QVERIFY(log.index(0, TrafficLog::latencyColumn).data().toString().isEmpty());
    } else {
        QVERIFY(logged.reply.startsWith("MSH|"));
        QVERIFY(logged.reply.contains(QByteArray("MSA|" + answer + "|MSG42")));
        QCOMPARE(logged.ackText, u"Said " + QString::fromLatin1(answer));
        QCOMPARE(logged.errors.size(), 1);
        QVERIFY(logged.latencyMs >= 0);
    }
}

void TestTrafficLog::recordsAMessageThatEndedAsItWasHandedOver()
{
    // A message that cannot be written ends before its ticket comes back.
    MllpTestServer peer;
    QVERIFY(peer.listen());
    peer.setResponder({});
    SenderService sender;
    DeliveryOptions options;
    options.queueLimit = 0;
    options.window = 1;
    sender.setDeliveryOptions(options);
    TrafficRecorder recorder(sender);
    QSignalSpy added(&recorder, &TrafficRecorder::entryAdded);
    QSignalSpy ended(&recorder, &TrafficRecorder::entryEnded);

    QVERIFY(connectTo(sender, peer.port()));

    for (const QString &id : {QStringLiteral("MSG1"), QStringLiteral("MSG2")}) {
        const DeviceMessage message = deviceMessage(id);
        const Result<quint64> ticket = sender.sendMessage(message);
        QVERIFY(ticket);
        recorder.record(ticket.value(), message, {});
    }
    // The first awaits its reply; the second found the window and the queue full.
    QCOMPARE(added.size(), 2);
    QCOMPARE(ended.size(), 1);
    const auto dropped = ended.at(0).at(0).value<TrafficEntry>();
    QCOMPARE(dropped.controlId, QStringLiteral("MSG2"));
    QCOMPARE(dropped.outcome, MessageOutcome::dropped);
    QCOMPARE(recorder.pendingCount(), 1);
    sender.disconnect();
    QCOMPARE(ended.size(), 2);
    QCOMPARE(recorder.pendingCount(), 0);
}

void TestTrafficLog::holdsNothingOfMessagesNobodyRecords()
{
    // A recorder beside a sender whose messages are not recorded (a run with the log off) must
    // not keep what the sender says of them: it once grew by a settlement per message.
    MllpTestServer peer;
    QVERIFY(peer.listen());
    peer.setResponder(MllpTestServer::replyWith("AA"));
    SenderService sender;
    DeliveryOptions options;
    options.window = 0;
    sender.setDeliveryOptions(options);
    TrafficRecorder recorder(sender);
    QSignalSpy settled(&sender, &SenderService::messageSettled);
    QVERIFY(connectTo(sender, peer.port()));
    for (int number = 1; number <= 200; ++number)
        QVERIFY(sender.sendMessage(deviceMessage(u"MSG" + QString::number(number))));
    QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 200, 5000);
    QVERIFY(recorder.heldEarly() <= 2);
    QCOMPARE(recorder.pendingCount(), 0);
}

QTEST_GUILESS_MAIN(TestTrafficLog)
#include "tst_traffic_log.moc"
