#include "hl7/validation.h"

#include <QTest>

namespace {

QByteArray header(QByteArrayView type)
{
    return "MSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||" + type.toByteArray()
        + "|MSG1772716029123|P|2.5";
}

const QByteArray pid = QByteArrayLiteral("PID|1||P001||John^Doe||19810101|M");
const QByteArray obr = QByteArrayLiteral("OBR|1||1772716029123|VITALS^Vital Signs");

// The monitor's message as Tessaly has always sent it: no OBX-11, and a blood pressure in an NM
// field.
const QByteArrayList classicOru = {
    header("ORU^R01"),
    pid,
    obr,
    "OBX|1|NM|HR^Heart Rate||72|bpm|60-100|N",
    "OBX|2|NM|BP^Blood Pressure||118/76|mmHg|90/60-140/90|N",
};
const QByteArrayList oru = {
    header("ORU^R01"),
    pid,
    obr,
    "OBX|1|NM|HR^Heart Rate||72|bpm|60-100|N|||F",
    "OBX|2|NM|BPS^Systolic Blood Pressure||118|mmHg|90-140|N|||F",
    "OBX|3|NM|BPD^Diastolic Blood Pressure||76|mmHg|60-90|N|||F",
};
const QByteArrayList adt = {
    header("ADT^A01"),
    "EVN|A01|20260305140709",
    pid,
    "PV1|1|I|ICU^01^A",
};
const QByteArrayList classicRas = {
    header("RAS^O17"),
    pid,
    "ORC|NW|1772716029123",
    "RXA|1|1|20260305140709||PROPOFOL^Propofol||12.5|ml/h",
    "RXR|IV^Intravenous",
    "OBX|1|NM|TVOL^Total Volume||500|ml",
    "OBX|2|NM|RVOL^Remaining Volume||350|ml",
};
const QByteArrayList ras = {
    header("RAS^O17"),      pid,
    "ORC|NW|1772716029123", "RXA|0|1|20260305140709|20260305140709|PROPOFOL^Propofol|12.5|ml/h",
    "RXR|IV^Intravenous",
};
const QByteArrayList ack = {
    "MSH|^~\\&|MORLENT|HOSPITAL|MONITOR|ICU|20260305140710||ACK^R01|ACK1|P|2.5",
    "MSA|AA|MSG1772716029123",
};

QByteArray joined(const QByteArrayList &segments, const QByteArray &separator = "\r")
{
    return segments.join(separator);
}

// The message with its segment at `index` replaced, or dropped when `segment` is null.
QByteArray changed(QByteArrayList segments, int index, const QByteArray &segment = {})
{
    if (segment.isNull())
        segments.removeAt(index);
    else
        segments[index] = segment;
    return joined(segments);
}

// "OBX^2^5^102": segment, sequence, field and code, the way ERR-2 and ERR-3 read them.
QByteArrayList faultsOf(const QList<ValidationError> &errors)
{
    QByteArrayList faults;
    for (const ValidationError &error : errors) {
        faults.append(error.segment + '^' + QByteArray::number(error.sequence) + '^'
                      + QByteArray::number(error.field) + '^' + QByteArray::number(error.code));
    }
    return faults;
}

QByteArrayList textsOf(const QList<ValidationError> &errors)
{
    QByteArrayList texts;
    for (const ValidationError &error : errors)
        texts.append(error.text);
    return texts;
}

} // namespace

// The structural check of HL7 v2.5 messages: the segments a message type requires, the required
// fields, the data types of valued fields, and the ERR segment that reports a fault.
class TstValidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faults_data();
    void faults();
    void valueTypes_data();
    void valueTypes();
    void texts_data();
    void texts();
    void errSegment_data();
    void errSegment();
};

void TstValidation::faults_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArrayList>("faults");

    // Well-formed messages.
    QTest::newRow("ORU^R01") << joined(oru) << QByteArrayList {};
    QTest::newRow("ORU^R01 without PID") << changed(oru, 1) << QByteArrayList {};
    QTest::newRow("ORU^R01, LF") << joined(oru, "\n") << QByteArrayList {};
    QTest::newRow("ORU^R01, CRLF and a trailing CRLF") << joined(oru, "\r\n") + "\r\n"
                                                       << QByteArrayList {};
    QTest::newRow("ORU^R01, other delimiters")
        << QByteArrayLiteral("MSH#$~\\&#MONITOR#ICU#MORLENT#HOSPITAL#20260305140709##ORU$R01#"
                             "MSG1#P#2.5\r"
                             "OBR#1##1#VITALS$Vital Signs\r"
                             "OBX#1#NM#BP$Blood Pressure##118#mmHg#90|60-140|90#N###F")
        << QByteArrayList {};
    QTest::newRow("ORU^R01, HL7 null in an NM value")
        << changed(oru, 3, "OBX|1|NM|HR^Heart Rate||\"\"|bpm|60-100|N|||F") << QByteArrayList {};
    QTest::newRow("ADT^A01") << joined(adt) << QByteArrayList {};
    QTest::newRow("ADT^A04") << changed(adt, 0, header("ADT^A04")) << QByteArrayList {};
    QTest::newRow("ADT^A08") << changed(adt, 0, header("ADT^A08^ADT_A01")) << QByteArrayList {};
    QTest::newRow("RAS^O17") << joined(ras) << QByteArrayList {};
    QTest::newRow("ACK") << joined(ack) << QByteArrayList {};
    QTest::newRow("ACK without trigger event")
        << changed(ack, 0, "MSH|^~\\&|A|B|C|D|20260305140710||ACK|ACK1|P|2.5") << QByteArrayList {};

    // Tessaly's classic messages.
    const QByteArrayList classicOruFaults = {"OBX^1^11^101", "OBX^2^5^102", "OBX^2^11^101"};
    QTest::newRow("classic ORU^R01") << joined(classicOru) << classicOruFaults;
    QTest::newRow("classic ORU^R01, LF") << joined(classicOru, "\n") << classicOruFaults;
    QTest::newRow("classic ORU^R01, CRLF") << joined(classicOru, "\r\n") << classicOruFaults;
    QTest::newRow("classic RAS^O17")
        << joined(classicRas)
        << QByteArrayList {"RXA^1^4^101", "RXA^1^6^101", "OBX^1^11^101", "OBX^2^11^101"};

    // Delimiters other than the standard ones: only the declared ones separate.
    QTest::newRow("other delimiters, \"|\" is text")
        << QByteArrayLiteral("MSH#$~\\&#A#B#C#D#20260305140709##ORU$R01#MSG1#P#2.5\r"
                             "OBR#1##1#VITALS$Vital Signs\r"
                             "OBX#1#NM#HR$Heart Rate##72#bpm|||F")
        << QByteArrayList {"OBX^1^11^101"};
    QTest::newRow("other delimiters, component in an NM value")
        << QByteArrayLiteral("MSH#$~\\&#A#B#C#D#20260305140709##ORU$R01#MSG1#P#2.5\r"
                             "OBR#1##1#VITALS$Vital Signs\r"
                             "OBX#1#NM#BP$Blood Pressure##118$76#mmHg#####F")
        << QByteArrayList {"OBX^1^5^102"};

    // Missing segments.
    QTest::newRow("ORU^R01 without OBR") << changed(oru, 2) << QByteArrayList {"OBR^1^0^100"};
    QTest::newRow("ADT^A01 without PV1") << changed(adt, 3) << QByteArrayList {"PV1^1^0^100"};
    QTest::newRow("ADT^A04 without EVN and PV1")
        << joined({header("ADT^A04"), pid}) << QByteArrayList {"EVN^1^0^100", "PV1^1^0^100"};
    QTest::newRow("RAS^O17 without RXR") << changed(ras, 4) << QByteArrayList {"RXR^1^0^100"};
    QTest::newRow("ACK without MSA") << changed(ack, 1) << QByteArrayList {"MSA^1^0^100"};

    // The message type and the header.
    QTest::newRow("MSH-9 unknown")
        << changed(oru, 0, header("ZZZ^Z01")) << QByteArrayList {"MSH^1^0^200"};
    QTest::newRow("MSH-9 without trigger event")
        << changed(oru, 0, header("ORU")) << QByteArrayList {"MSH^1^0^200"};
    QTest::newRow("MSH-9 of another event")
        << changed(adt, 0, header("ADT^A03")) << QByteArrayList {"MSH^1^0^200"};
    QTest::newRow("MSH-9 empty") << changed(oru, 0, header(""))
                                 << QByteArrayList {"MSH^1^0^200", "MSH^1^9^101"};
    QTest::newRow("no MSH") << changed(oru, 0) << QByteArrayList {"MSH^1^0^100"};
    QTest::newRow("empty") << QByteArray() << QByteArrayList {"MSH^1^0^100"};
    QTest::newRow("MSH without field separator")
        << changed(oru, 0, "MSH") << QByteArrayList {"MSH^1^1^101"};
    QTest::newRow("MSH-2 empty") << changed(oru, 0,
                                            "MSH||A|B|C|D|20260305140709||ORU^R01|MSG1|P|2.5")
                                 << QByteArrayList {"MSH^1^2^101"};
    QTest::newRow("MSH fields after MSH-9 missing")
        << changed(oru, 0, "MSH|^~\\&|A|B|C|D|||ORU^R01")
        << QByteArrayList {"MSH^1^7^101", "MSH^1^10^101", "MSH^1^11^101", "MSH^1^12^101"};

    // Required fields.
    QTest::newRow("PID-3 and PID-5 empty, PID-5 only separators")
        << changed(oru, 1, "PID|1||||^^") << QByteArrayList {"PID^1^3^101", "PID^1^5^101"};
    QTest::newRow("PV1-2 empty") << changed(adt, 3, "PV1|1||ICU") << QByteArrayList {"PV1^1^2^101"};
    QTest::newRow("OBR-4 empty") << changed(oru, 2, "OBR|1||1772716029123")
                                 << QByteArrayList {"OBR^1^4^101"};
    QTest::newRow("second OBX without OBX-3 and OBX-11")
        << changed(oru, 4, "OBX|2|NM|||118|mmHg") << QByteArrayList {"OBX^2^3^101", "OBX^2^11^101"};
    QTest::newRow("OBX-5 valued without OBX-2")
        << changed(oru, 3, "OBX|1||HR^Heart Rate||72|bpm|||||F") << QByteArrayList {"OBX^1^2^101"};
    QTest::newRow("OBX-2 may be empty without OBX-5")
        << changed(oru, 3, "OBX|1||HR^Heart Rate||||||||X") << QByteArrayList {};
    QTest::newRow("ORC-1 empty") << changed(ras, 2, "ORC||1772716029123")
                                 << QByteArrayList {"ORC^1^1^101"};
    QTest::newRow("RXA-6 empty") << changed(
        ras, 3, "RXA|0|1|20260305140709|20260305140709|PROPOFOL^Propofol||ml/h")
                                 << QByteArrayList {"RXA^1^6^101"};
    QTest::newRow("RXR-1 empty") << changed(ras, 4, "RXR||ARM") << QByteArrayList {"RXR^1^1^101"};
    QTest::newRow("MSA-1 and MSA-2 empty")
        << changed(ack, 1, "MSA") << QByteArrayList {"MSA^1^1^101", "MSA^1^2^101"};

    // Data types of valued fields.
    QTest::newRow("MSH-7 not a timestamp")
        << changed(oru, 0, "MSH|^~\\&|A|B|C|D|20260305 1407||ORU^R01|MSG1|P|2.5")
        << QByteArrayList {"MSH^1^7^102"};
    QTest::newRow("EVN-2 month 13")
        << changed(adt, 1, "EVN|A01|20261305") << QByteArrayList {"EVN^1^2^102"};
    QTest::newRow("RXA-3 and RXA-4 not timestamps")
        << changed(ras, 3, "RXA|0|1|2026-03-05|now|PROPOFOL^Propofol|12.5|ml/h")
        << QByteArrayList {"RXA^1^3^102", "RXA^1^4^102"};
    QTest::newRow("RXA-1 and RXA-6 not numbers")
        << changed(ras, 3, "RXA|one|1|20260305140709|20260305140709|PROPOFOL^Propofol|12,5|ml/h")
        << QByteArrayList {"RXA^1^1^102", "RXA^1^6^102"};
    QTest::newRow("OBX-1 not a sequence ID")
        << changed(oru, 3, "OBX|-1|NM|HR^Heart Rate||72|bpm|60-100|N|||F")
        << QByteArrayList {"OBX^1^1^102"};
    QTest::newRow("PID-7 not a timestamp")
        << changed(adt, 2, "PID|1||P001||John^Doe||1981-01-01|M") << QByteArrayList {"PID^1^7^102"};
}

void TstValidation::faults()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArrayList, faults);
    QCOMPARE(faultsOf(hl7::validate(message)), faults);
}

void TstValidation::valueTypes_data()
{
    QTest::addColumn<QByteArray>("type"); // OBX-2
    QTest::addColumn<QByteArray>("value"); // OBX-5
    QTest::addColumn<bool>("valid");

    const auto row = [](const char *type, const char *value, bool valid) {
        QTest::addRow("%s %s", type, value) << QByteArray(type) << QByteArray(value) << valid;
    };
    row("NM", "72", true);
    row("NM", "-10", true);
    row("NM", "+3.5", true);
    row("NM", "01.20", true);
    row("NM", ".5", true);
    row("NM", "1~2", true);
    row("NM", "118/76", false);
    row("NM", "abc", false);
    row("NM", "1.2.3", false);
    row("NM", "-", false);
    row("NM", "1e3", false);
    row("NM", " 72", false);
    row("NM", "1~x", false);

    row("SI", "0", true);
    row("SI", "12", true);
    row("SI", "-1", false);
    row("SI", "1.5", false);

    row("TS", "2026", true);
    row("TS", "202603", true);
    row("TS", "20260305", true);
    row("TS", "2026030514", true);
    row("TS", "202603051407", true);
    row("TS", "20260305140709", true);
    row("TS", "20260305140709.1234", true);
    row("TS", "20260305140709+0100", true);
    row("TS", "20260305140709.5-0500", true);
    row("TS", "20240229", true);
    row("TS", "20260305^D", true);
    row("TS", "2026-03-05", false);
    row("TS", "26", false);
    row("TS", "202603051", false);
    row("TS", "20261305", false);
    row("TS", "20260230", false);
    row("TS", "2026030524", false);
    row("TS", "202603051460", false);
    row("TS", "20260305140760", false);
    row("TS", "20260305140709.12345", false);
    row("TS", "202603051407.5", false);
    row("TS", "20260305+01", false);
    row("TS", "20260305+0160", false);
    row("TS", "x^20260305", false);
    row("DTM", "20260305140709", true);
    row("DTM", "yesterday", false);

    // Values of other types are not checked.
    row("ST", "118/76", true);
    row("CE", "N^Normal", true);
}

void TstValidation::valueTypes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    const QByteArray message = changed(oru, 3, "OBX|1|" + type + "|X^Test||" + value + "||||||F");
    QCOMPARE(faultsOf(hl7::validate(message)),
             valid ? QByteArrayList {} : QByteArrayList {"OBX^1^5^102"});
}

void TstValidation::texts_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArrayList>("texts");

    QTest::newRow("classic ORU^R01")
        << joined(classicOru)
        << QByteArrayList {"OBX-11 (Observation Result Status) is required",
                           "OBX-5 (Observation Value) \"118/76\" is not a number (NM)",
                           "OBX-11 (Observation Result Status) is required"};
    QTest::newRow("missing segment")
        << changed(adt, 3) << QByteArrayList {"ADT^A01 requires the PV1 segment, which is missing"};
    QTest::newRow("unknown message type")
        << changed(oru, 0, header("ZZZ^Z01"))
        << QByteArrayList {"MSH-9 (Message Type) \"ZZZ^Z01\" is not a message type this validator "
                           "knows"};
    QTest::newRow("conditional field")
        << changed(oru, 3, "OBX|1||HR^Heart Rate||72||||||F")
        << QByteArrayList {"OBX-2 (Value Type) is required when OBX-5 is valued"};
    QTest::newRow("timestamp")
        << changed(ras, 3, "RXA|0|1|2026-03-05|20260305140709|PROPOFOL^Propofol|12.5|ml/h")
        << QByteArrayList {
               "RXA-3 (Date/Time Start of Administration) \"2026-03-05\" is not a timestamp (TS)"};
    QTest::newRow("no MSH") << QByteArrayLiteral("PID|1||P001")
                            << QByteArrayList {"The message does not begin with an MSH segment"};
}

void TstValidation::texts()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArrayList, texts);
    QCOMPARE(textsOf(hl7::validate(message)), texts);
}

void TstValidation::errSegment_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("data type error, \"|\" in the text")
        << QByteArray("OBX") << 2 << 5 << 102
        << QByteArray("OBX-5 (Observation Value) \"118|76\" is not a number (NM)")
        << QByteArray("ERR||OBX^2^5|102^Data type error^HL70357|E||||"
                      "OBX-5 (Observation Value) \"118\\F\\76\" is not a number (NM)");
    QTest::newRow("missing segment, no field")
        << QByteArray("PV1") << 1 << 0 << 100
        << QByteArray("ADT^A01 requires the PV1 segment, which is missing")
        << QByteArray("ERR||PV1^1|100^Segment sequence error^HL70357|E||||"
                      "ADT\\S\\A01 requires the PV1 segment, which is missing");
    QTest::newRow("required field")
        << QByteArray("OBX") << 3 << 11 << 101
        << QByteArray("OBX-11 (Observation Result Status) is required")
        << QByteArray("ERR||OBX^3^11|101^Required field missing^HL70357|E||||"
                      "OBX-11 (Observation Result Status) is required");
    QTest::newRow("message type, every delimiter escaped")
        << QByteArray("MSH") << 1 << 0 << 200 << QByteArray("a|b^c~d\\e&f")
        << QByteArray("ERR||MSH^1|200^Unsupported message type^HL70357|E||||"
                      "a\\F\\b\\S\\c\\R\\d\\E\\e\\T\\f");
    // A value quoted from the message may hold the byte that ends an MLLP frame: the ACK that
    // carries the ERR segment must not end there.
    QTest::newRow("control characters of a quoted value")
        << QByteArray("OBX") << 1 << 5 << 102
        << QByteArray("OBX-5 (Observation Value) \"7\x1c\r8\" is not a number (NM)")
        << QByteArray("ERR||OBX^1^5|102^Data type error^HL70357|E||||"
                      "OBX-5 (Observation Value) \"7\\X1C\\\\X0D\\8\" is not a number (NM)");
}

void TstValidation::errSegment()
{
    QFETCH(QByteArray, segment);
    QFETCH(int, sequence);
    QFETCH(int, field);
    QFETCH(int, code);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(hl7::errSegment({segment, sequence, field, code, text}), expected);
}

QTEST_APPLESS_MAIN(TstValidation)
#include "tst_validation.moc"
