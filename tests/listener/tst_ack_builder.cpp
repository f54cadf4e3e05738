#include "ack_builder.h"
#include "hl7/acknowledgement.h"
#include "hl7/mllp.h"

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
    void everyKthMessageIsAnError();
    void framesAndNumbersTheReplies();
};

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
             (QList<AckCode> {AckCode::applicationAccept, AckCode::applicationAccept,
                              AckCode::applicationReject, AckCode::applicationError,
                              AckCode::applicationAccept, AckCode::applicationAccept,
                              AckCode::applicationError}));

    AckBuilder acceptAll(0, fixedTime);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(acceptAll.replyTo(monitorMessage).code, AckCode::applicationAccept);
}

void TstAckBuilder::framesAndNumbersTheReplies()
{
    QDateTime now = fixedTime();
    AckBuilder acks(0, [&now] { return now; });
    const AckBuilder::Reply first = acks.replyTo(monitorMessage);
    QVERIFY(first.header);
    QCOMPARE(first.header->controlId, QByteArrayLiteral("MSG1772716029123"));
    QCOMPARE(first.frame,
             mllp::wrap(hl7::buildAcknowledgement(&*first.header, AckCode::applicationAccept,
                                                  "20260305140709", "ACK1")));

    now = now.addSecs(61);
    const AckBuilder::Reply second = acks.replyTo("junk");
    QVERIFY(!second.header);
    QCOMPARE(second.frame,
             mllp::wrap(hl7::buildAcknowledgement(nullptr, AckCode::applicationReject,
                                                  "20260305140810", "ACK2")));
}

QTEST_APPLESS_MAIN(TstAckBuilder)
#include "tst_ack_builder.moc"
