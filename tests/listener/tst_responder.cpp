/*
 * Tests how the Responder turns a frame into replies, without a network. Frames are passed
 * straight to respond(), and each Response that comes back is boiled down to a short text, such as
 * "AA M1" or "close", that can be compared with a table. The clock is handed in as a function, so
 * time stamps are known beforehand and replies can be compared byte for byte. One Responder serves
 * a whole sequence of frames, since its fault counts, its reply numbers and the last reply it
 * repeats carry over from one to the next.
 */
#include "hl7/acknowledgement.h"
#include "hl7/mllp.h"
#include "listener_options.h"
#include "responder.h"

#include <QTest>

namespace {

QByteArray message(const QByteArray &controlId, const QByteArray &type = "ORU^R01")
{
    return "MSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||" + type + '|' + controlId
        + "|P|2.5\rPID|1||P001||John^Doe||19810101|M";
}

// Stands in for the clock. Replies show it as 20260305140709; the 123 milliseconds do not appear
// there.
QDateTime fixedTime()
{
    return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 123));
}

QByteArray unframed(const QByteArray &frame)
{
    // Drops the 0x0B in front and the 0x1C 0x0D behind, three bytes in all. The frame has to be
    // complete.
    return frame.sliced(1, frame.size() - 3);
}

// What a sender sees of one response: "AA M1", "CA M1 + AA M1", "silent", "close", "reset",
// "not HL7", or "counted" for an ACK that is not answered.
QString seen(const Response &response)
{
    // The order of the checks matters. An ACK is reported as counted whatever else the response
    // holds, and close and reset come before the test for empty replies, which would otherwise
    // call them silent.
    if (response.kind == Response::Kind::acknowledgement)
        return QStringLiteral("counted");
    if (response.then == Response::Then::close)
        return QStringLiteral("close");
    if (response.then == Response::Then::reset)
        return QStringLiteral("reset");
    if (response.replies.isEmpty())
        return QStringLiteral("silent");
    QStringList replies;
    for (const QByteArray &frame : response.replies) {
        const std::optional<Acknowledgement> ack = hl7::readAcknowledgement(unframed(frame));
        // A reply that can't be read as an acknowledgement is the garbage fault at work. Trimming
        // removes the space left by an empty control ID, so an AR to an unreadable frame is just
        // "AR".
        replies << (ack ? QString::fromLatin1(ack->codeText + ' ' + ack->controlId).trimmed()
                        : QStringLiteral("not HL7"));
    }
    return replies.join(QStringLiteral(" + "));
}

} // namespace

// The listener's answers: one ACK per message, and every fault option as a sender sees it.
class TstResponder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void validatingAnswersWithErrSegments();
    void aMessageNotSavedIsAnsweredAE();
    void framesAndNumbersTheReplies();
};

void TstResponder::answers_data()
{
    QTest::addColumn<QStringList>("arguments"); // as given to tessaly-listen
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QStringList>("expected");

    const QByteArrayList four {message("M1"), message("M2"), message("M3"), message("M4")};
    QTest::newRow("every message acknowledged")
        << QStringList() << four << QStringList {"AA M1", "AA M2", "AA M3", "AA M4"};
    QTest::newRow("--nak-every 2") << QStringList {"--nak-every", "2"} << four
                                   << QStringList {"AA M1", "AE M2", "AA M3", "AE M4"};
    QTest::newRow("--silent-every 2") << QStringList {"--silent-every", "2"} << four
                                      << QStringList {"AA M1", "silent", "AA M3", "silent"};
    // M4 is still answered because there is no connection here: the Responder only says what
    // should happen to it, and the caller has to do it.
    QTest::newRow("--close-every 3") << QStringList {"--close-every", "3"} << four
                                     << QStringList {"AA M1", "AA M2", "close", "AA M4"};
    QTest::newRow("--reset-every 2") << QStringList {"--reset-every", "2"} << four
                                     << QStringList {"AA M1", "reset", "AA M3", "reset"};
    QTest::newRow("--enhanced") << QStringList {"--enhanced"} << four.mid(0, 2)
                                << QStringList {"CA M1 + AA M1", "CA M2 + AA M2"};
    // The fault touches the second, application-level reply; the first one still says that the
    // message arrived.
    QTest::newRow("--enhanced with --nak-every 2")
        << QStringList {"--enhanced", "--nak-every", "2"} << four.mid(0, 2)
        << QStringList {"CA M1 + AA M1", "CA M2 + AE M2"};
    // Every second message gets its own reply and then the previous one again, so M2 is followed
    // by the reply to M1.
    QTest::newRow("--duplicate-every 2")
        << QStringList {"--duplicate-every", "2"} << four
        << QStringList {"AA M1", "AA M2 + AA M1", "AA M3", "AA M4 + AA M3"};
    QTest::newRow("--garbage-every 2") << QStringList {"--garbage-every", "2"} << four
                                       << QStringList {"AA M1", "not HL7", "AA M3", "not HL7"};
    // An ACK is counted, never answered, and counts towards no fault.
    QTest::newRow("an ACK received") << QStringList {"--nak-every", "2"}
                                     << QByteArrayList {message("M1"), message("A1", "ACK^R01"),
                                                        message("M2"), message("A2", "ACK")}
                                     << QStringList {"AA M1", "counted", "AE M2", "counted"};
    QTest::newRow("a frame that is not HL7")
        << QStringList() << QByteArrayList {"HELLO I AM NOT HL7", message("M1")}
        << QStringList {"AR", "AA M1"};
    // A batch is answered message by message.
    QTest::newRow("a batch") << QStringList()
                             << QByteArrayList {"FHS|^~\\&\rBHS|^~\\&\r" + message("B1") + "\r"
                                                + message("B2") + "\rBTS|2\rFTS|1"}
                             << QStringList {"AA B1", "AA B2"};
    QTest::newRow("a batch with LF separators")
        << QStringList() << QByteArrayList {"BHS|^~\\&\n" + message("B1") + "\nBTS|1\n"}
        << QStringList {"AA B1"};
}

void TstResponder::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, frames);
    QFETCH(QStringList, expected);

    // Going through parse() means that a row also checks that the option, as typed, reaches the
    // Responder.
    const Result<ListenerOptions> options
        = ListenerOptions::parse(QStringList {u"tessaly-listen"_qs} + arguments);
    QVERIFY2(options, qPrintable(options.reason()));
    // Made once per row and kept for all its frames; a new one for each frame would start the
    // counts again and no "every 2" would ever be reached.
    Responder responder(options->responder, fixedTime);
    QStringList answers;
    for (const QByteArray &frame : frames) {
        // A frame can give more than one response, so they are put in one flat list.
        for (const Response &response : responder.respond(frame))
            answers << seen(response);
    }
    QCOMPARE(answers, expected);
}

void TstResponder::validatingAnswersWithErrSegments()
{
    ResponderOptions options;
    options.validate = true;
    Responder responder(options, fixedTime);
    // OBX-11 is required in v2.5 and "118/76" is not a number.
    const QByteArray broken = message("V1")
        + "\rOBR|1||1|VITALS^Vital Signs\rOBX|1|NM|BP^Blood Pressure||118/76|mmHg|90-140|N";
    const QList<Response> responses = responder.respond(broken);
    QCOMPARE(responses.size(), 1);
    QCOMPARE(seen(responses.first()), QStringLiteral("AE V1"));
    const QByteArray reply = unframed(responses.first().replies.first());
    // Both faults are reported in one reply instead of stopping at the first. "OBX^1^5" names the
    // segment, its occurrence and the field.
    QCOMPARE(reply.count("\rERR|"), 2);
    QVERIFY(reply.contains("\rERR||OBX^1^5|102^Data type error^HL70357|E"));
    QVERIFY(reply.contains("\rERR||OBX^1^11|101^Required field missing^HL70357|E"));

    // Two empty fields after the N put the F in OBX-11, and 72 is a number, so both faults are
    // gone.
    const QByteArray good = message("V2")
        + "\rOBR|1||1|VITALS^Vital Signs\rOBX|1|NM|HR^Heart Rate||72|bpm|60-100|N|||F";
    QCOMPARE(seen(responder.respond(good).first()), QStringLiteral("AA V2"));
}

void TstResponder::aMessageNotSavedIsAnsweredAE()
{
    Responder responder({}, fixedTime);
    // The second argument is the outcome of saving the message. A failure gives AE even though the
    // message itself is readable and no fault option is set.
    const QList<Response> responses
        = responder.respond(message("S1"), Result<>::failure(u"No space left on device"_qs));
    QCOMPARE(seen(responses.first()), QStringLiteral("AE S1"));
    const std::optional<Acknowledgement> ack
        = hl7::readAcknowledgement(unframed(responses.first().replies.first()));
    QCOMPARE(ack->text, QByteArrayLiteral("Not saved: No space left on device"));
}

void TstResponder::framesAndNumbersTheReplies()
{
    QDateTime now = fixedTime();
    // The clock reads now by reference, so changing the variable later moves the Responder's time.
    Responder responder({}, [&now] { return now; });
    const Response first = responder.respond(message("MSG1772716029123")).first();
    QVERIFY(first.header);
    QCOMPARE(first.header->controlId, QByteArrayLiteral("MSG1772716029123"));
    // Compared as whole frames, so the time, the number ACK1 and the framing all have to match.
    QCOMPARE(first.replies,
             QByteArrayList {mllp::wrap(hl7::buildAcknowledgement(
                 &*first.header, AckCode::applicationAccept, "20260305140709", "ACK1"))});

    // 14:07:09 plus 61 seconds is 14:08:10, the time expected in the second reply.
    now = now.addSecs(61);
    const Response second = responder.respond("junk").first();
    QVERIFY(!second.header);
    QCOMPARE(
        second.replies,
        QByteArrayList {mllp::wrap(hl7::buildAcknowledgement(
            nullptr, AckCode::applicationReject, "20260305140810", "ACK2", "Not an HL7 message"))});

    // A frame over the limit is answered AR, naming the limit.
    const Response tooLarge = responder.respondTooLarge(1048576);
    QCOMPARE(hl7::readAcknowledgement(unframed(tooLarge.replies.first()))->text,
             QByteArrayLiteral("Frame larger than 1048576 bytes"));
}

QTEST_APPLESS_MAIN(TstResponder)
#include "tst_responder.moc"
