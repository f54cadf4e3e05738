#include "ack_builder.h"
#include "message_header.h"

#include <QTest>

namespace {

const QByteArray monitorMessage = QByteArrayLiteral(
    "MSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||ORU^R01|MSG1772716029123|P|2.5\r"
    "PID|1||P001||John^Doe||19810101|M");

QDateTime fixedTime()
{
    return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 123));
}

} // namespace

class TstAckBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseHeader_data();
    void parseHeader();
    void notAMessage_data();
    void notAMessage();
    void buildsTheAcknowledgement_data();
    void buildsTheAcknowledgement();
    void everyKthMessageIsAnError();
    void framesAndNumbersTheReplies();
};

void TstAckBuilder::parseHeader_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArrayList>("fields"); // MSH-3, -4, -5, -6, type, trigger, MSH-10

    QTest::newRow("monitor") << monitorMessage
                             << QByteArrayList {"MONITOR", "ICU", "MORLENT",         "HOSPITAL",
                                                "ORU^R01", "R01", "MSG1772716029123"};
    QTest::newRow("infusion, one segment")
        << QByteArrayLiteral("MSH|^~\\&|INFUSION|ICU|MORLENT|HOSPITAL|1||RAS^O17|MSG7|P|2.5")
        << QByteArrayList {"INFUSION", "ICU", "MORLENT", "HOSPITAL", "RAS^O17", "O17", "MSG7"};
    QTest::newRow("third component of MSH-9 dropped")
        << QByteArrayLiteral("MSH|^~\\&|A|B|C|D|1||ORU^R01^ORU_R01|X1|P|2.5")
        << QByteArrayList {"A", "B", "C", "D", "ORU^R01", "R01", "X1"};
    QTest::newRow("no trigger event") << QByteArrayLiteral("MSH|^~\\&|A|B|C|D|1||ACK|X2|P|2.5")
                                      << QByteArrayList {"A", "B", "C", "D", "ACK", "", "X2"};
    QTest::newRow("other delimiters")
        << QByteArrayLiteral("MSH#$~\\&#APP$NS#FAC#RCV#HOSP#1##ADT$A01#ID9#P#2.5")
        << QByteArrayList {"APP^NS", "FAC", "RCV", "HOSP", "ADT^A01", "A01", "ID9"};
    QTest::newRow("line feed ends the segment")
        << QByteArrayLiteral("MSH|^~\\&|A|B|C|D|1||ORU^R01|X3\nPID|1||P9")
        << QByteArrayList {"A", "B", "C", "D", "ORU^R01", "R01", "X3"};
    QTest::newRow("fields missing")
        << QByteArrayLiteral("MSH|^~\\&|A") << QByteArrayList {"A", "", "", "", "", "", ""};
}

void TstAckBuilder::parseHeader()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArrayList, fields);
    const std::optional<MessageHeader> header = MessageHeader::parse(message);
    QVERIFY(header);
    QCOMPARE((QByteArrayList {header->sendingApplication, header->sendingFacility,
                              header->receivingApplication, header->receivingFacility,
                              header->messageType, header->triggerEvent, header->controlId}),
             fields);
}

void TstAckBuilder::notAMessage_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("MSH alone") << QByteArrayLiteral("MSH");
    QTest::newRow("another segment first") << QByteArrayLiteral("PID|1||P001");
    QTest::newRow("lower case") << QByteArrayLiteral("msh|^~\\&|A|B");
    QTest::newRow("carriage return as separator") << QByteArrayLiteral("MSH\rPID|1");
}

void TstAckBuilder::notAMessage()
{
    QFETCH(QByteArray, message);
    QVERIFY(!MessageHeader::parse(message));
}

void TstAckBuilder::buildsTheAcknowledgement_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<AckCode>("code");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("accept") << monitorMessage << AckCode::accept
                            << QByteArrayLiteral("MSH|^~\\&|MORLENT|HOSPITAL|MONITOR|ICU|"
                                                 "20260305140709||ACK^R01|ACK5|P|2.5\r"
                                                 "MSA|AA|MSG1772716029123");
    QTest::newRow("error") << monitorMessage << AckCode::error
                           << QByteArrayLiteral("MSH|^~\\&|MORLENT|HOSPITAL|MONITOR|ICU|"
                                                "20260305140709||ACK^R01|ACK5|P|2.5\r"
                                                "MSA|AE|MSG1772716029123");
    QTest::newRow("no control id")
        << QByteArrayLiteral("MSH|^~\\&|A|B|C|D|1||ACK") << AckCode::accept
        << QByteArrayLiteral("MSH|^~\\&|C|D|A|B|20260305140709||ACK|"
                             "ACK5|P|2.5\rMSA|AA");
    QTest::newRow("no header") << QByteArray() << AckCode::reject
                               << QByteArrayLiteral(
                                      "MSH|^~\\&|||||20260305140709||ACK|ACK5|P|2.5\rMSA|AR");
}

void TstAckBuilder::buildsTheAcknowledgement()
{
    QFETCH(QByteArray, message);
    QFETCH(AckCode, code);
    QFETCH(QByteArray, expected);
    const std::optional<MessageHeader> header = MessageHeader::parse(message);
    QCOMPARE(AckBuilder::build(header ? &*header : nullptr, code, "20260305140709", "ACK5"),
             expected);
}

void TstAckBuilder::everyKthMessageIsAnError()
{
    AckBuilder acks(3, fixedTime);
    QList<AckCode> codes;
    const QByteArray messages[] = {monitorMessage, monitorMessage, "garbage",     monitorMessage,
                                   monitorMessage, monitorMessage, monitorMessage};
    for (const QByteArray &message : messages)
        codes.append(acks.replyTo(message).code);
    // Only messages count towards the third: the unreadable frame is rejected on its own.
    QCOMPARE(codes,
             (QList<AckCode> {AckCode::accept, AckCode::accept, AckCode::reject, AckCode::error,
                              AckCode::accept, AckCode::accept, AckCode::error}));

    AckBuilder acceptAll(0, fixedTime);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(acceptAll.replyTo(monitorMessage).code, AckCode::accept);
}

void TstAckBuilder::framesAndNumbersTheReplies()
{
    QDateTime now = fixedTime();
    AckBuilder acks(0, [&now] { return now; });
    const AckBuilder::Reply first = acks.replyTo(monitorMessage);
    QVERIFY(first.header);
    QCOMPARE(first.header->controlId, QByteArrayLiteral("MSG1772716029123"));
    QCOMPARE(first.frame,
             "\x0B" + AckBuilder::build(&*first.header, AckCode::accept, "20260305140709", "ACK1")
                 + "\x1C\r");

    now = now.addSecs(61);
    const AckBuilder::Reply second = acks.replyTo("junk");
    QVERIFY(!second.header);
    QCOMPARE(
        second.frame,
        AckBuilder::frame(AckBuilder::build(nullptr, AckCode::reject, "20260305140810", "ACK2")));
}

QTEST_APPLESS_MAIN(TstAckBuilder)
#include "tst_ack_builder.moc"
