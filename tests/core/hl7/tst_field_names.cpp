// Reading a message field by field for the traffic log.

#include "hl7/field_names.h"

#include <QtTest/QtTest>

class TestFieldNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesFields_data();
    void namesFields();
    void listsTheValuedFieldsOfEverySegment_data();
    void listsTheValuedFieldsOfEverySegment();
    void showsTheSeparators_data();
    void showsTheSeparators();
};

void TestFieldNames::namesFields_data()
{
    QTest::addColumn<QString>("segment");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");

    QTest::newRow("MSH-1") << "MSH" << 1 << "Field Separator";
    QTest::newRow("MSH-10") << "MSH" << 10 << "Message Control ID";
    QTest::newRow("MSH-21, the last") << "MSH" << 21 << "Message Profile Identifier";
    QTest::newRow("PID-5") << "PID" << 5 << "Patient Name";
    QTest::newRow("PV1-3") << "PV1" << 3 << "Assigned Patient Location";
    QTest::newRow("OBX-5") << "OBX" << 5 << "Observation Value";
    QTest::newRow("OBX-11") << "OBX" << 11 << "Observation Result Status";
    QTest::newRow("RXA-7") << "RXA" << 7 << "Administered Units";
    QTest::newRow("MSA-3") << "MSA" << 3 << "Text Message";
    QTest::newRow("ERR-3") << "ERR" << 3 << "HL7 Error Code";
    QTest::newRow("past the last field") << "MSA" << 7 << "";
    QTest::newRow("field 0") << "OBX" << 0 << "";
    QTest::newRow("an unknown segment") << "ZZZ" << 1 << "";
}

void TestFieldNames::namesFields()
{
    QFETCH(QString, segment);
    QFETCH(int, field);
    QFETCH(QString, name);
    QCOMPARE(hl7::fieldName(segment, field), name);
}

void TestFieldNames::listsTheValuedFieldsOfEverySegment_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("fields"); // "position name=value"

    const QString monitor
        = QStringLiteral("MSH|^~\\&|MONITOR|ICU|||20250101120000||ORU^R01|MSG1|P|2.5\r"
                         "OBX|1|NM|HR^Heart Rate||72|bpm|60-100|N\r");
    const QStringList monitorFields {"MSH-1 Field Separator=|",
                                     "MSH-2 Encoding Characters=^~\\&",
                                     "MSH-3 Sending Application=MONITOR",
                                     "MSH-4 Sending Facility=ICU",
                                     "MSH-7 Date/Time of Message=20250101120000",
                                     "MSH-9 Message Type=ORU^R01",
                                     "MSH-10 Message Control ID=MSG1",
                                     "MSH-11 Processing ID=P",
                                     "MSH-12 Version ID=2.5",
                                     "OBX-1 Set ID - OBX=1",
                                     "OBX-2 Value Type=NM",
                                     "OBX-3 Observation Identifier=HR^Heart Rate",
                                     "OBX-5 Observation Value=72",
                                     "OBX-6 Units=bpm",
                                     "OBX-7 References Range=60-100",
                                     "OBX-8 Abnormal Flags=N"};
    QTest::newRow("a monitor message") << monitor << monitorFields;
    QString withLineFeeds = monitor;
    withLineFeeds.replace(u'\r', QStringLiteral("\r\n"));
    QTest::newRow("segments ended by CR LF") << withLineFeeds << monitorFields;
    QTest::newRow("its own field separator")
        << "MSH#^~\\&#APP######ACK#A1\nMSA#AE#MSG1#no|pipe"
        << QStringList {"MSH-1 Field Separator=#",       "MSH-2 Encoding Characters=^~\\&",
                        "MSH-3 Sending Application=APP", "MSH-9 Message Type=ACK",
                        "MSH-10 Message Control ID=A1",  "MSA-1 Acknowledgment Code=AE",
                        "MSA-2 Message Control ID=MSG1", "MSA-3 Text Message=no|pipe"};
    QTest::newRow("an unknown segment keeps its positions")
        << "ZXY|a||c" << QStringList {"ZXY-1 =a", "ZXY-3 =c"};
    QTest::newRow("nothing") << "" << QStringList {};
}

void TestFieldNames::listsTheValuedFieldsOfEverySegment()
{
    QFETCH(QString, message);
    QFETCH(QStringList, fields);
    QStringList shown;
    for (const hl7::FieldView &field : hl7::fieldsOf(message))
        shown.append(field.position + u' ' + field.name + u'=' + field.value);
    QCOMPARE(shown, fields);
}

void TestFieldNames::showsTheSeparators_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("visible");

    QTest::newRow("CR") << "MSH|^~\\&|A\rPID|1"
                        << "MSH|^~\\&|A<CR>\nPID|1";
    QTest::newRow("CR LF and a trailing CR") << "MSH|A\r\nMSA|AA\r"
                                             << "MSH|A<CR><LF>\nMSA|AA<CR>";
    QTest::newRow("control characters")
        << QStringLiteral("PID|\x0b\x1c|\x7f") << "PID|<0x0b><0x1c>|<0x7f>";
}

void TestFieldNames::showsTheSeparators()
{
    QFETCH(QString, message);
    QFETCH(QString, visible);
    QCOMPARE(hl7::visibleSeparators(message), visible);
}

QTEST_GUILESS_MAIN(TestFieldNames)
#include "tst_field_names.moc"
