#include "fixed_clock.h"
#include "hl7/device_message.h"
#include "models/patient.h"
#include "models/readings_text.h"
#include "scripted_random.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Integer draws are qint64, real draws double, in the order the kind makes them.
using Draws = QList<QVariant>;

void script(ScriptedDraws &draws, const Draws &values)
{
    for (const QVariant &value : values) {
        if (value.typeId() == QMetaType::Double)
            draws.addReal(value.toDouble());
        else
            draws.addInt(value.toLongLong());
    }
}

QString field(const QString &message, const QString &segmentStart, int index)
{
    for (const QString &segment : message.split(u'\r')) {
        if (segment.startsWith(segmentStart))
            return segment.section(u'|', index, index);
    }
    return {};
}

const double largestBelowOne = std::nextafter(1.0, 0.0);

} // namespace

class TestReadingsText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyBeforeTheFirstMessage_data();
    void emptyBeforeTheFirstMessage();
    void showsTheLastMessage_data();
    void showsTheLastMessage();
};

void TestReadingsText::emptyBeforeTheFirstMessage_data()
{
    QTest::addColumn<DeviceType>("type");
    for (DeviceType type : allDeviceTypes)
        QTest::newRow(qPrintable(displayName(type))) << type;
}

void TestReadingsText::emptyBeforeTheFirstMessage()
{
    QFETCH(DeviceType, type);
    // The initial values were never sent, so they are not shown as if they had been.
    QCOMPARE(readingsText(*createDevice(type)), QString());
}

void TestReadingsText::showsTheLastMessage_data()
{
    QTest::addColumn<DeviceType>("type");
    QTest::addColumn<Draws>("first");
    QTest::addColumn<Draws>("second");
    QTest::addColumn<QString>("expected");
    // A value of the second message that the line must show exactly as its field: segment,
    // field index, and the text.
    QTest::addColumn<QString>("segment");
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<QString>("fieldText");

    QTest::newRow("monitor") << DeviceType::monitor << Draws {39, 39, 29, 4, 7, 0.9}
                             << Draws {12, 18, 16, 2, 4, 0.5} << u"HR 72 · SpO2 97 · BP 118/76"_s
                             << u"OBX|2|"_s << 5 << u"118/76"_s;
    QTest::newRow("ventilator") << DeviceType::ventilator << Draws {0, 0, 0, 0, 0}
                                << Draws {80, 4, 3, 19, 10}
                                << u"TV 480 · RR 16 · PEEP 8 · FiO2 40"_s << u"OBX|4|"_s << 5
                                << u"40"_s;
    // 7.35 + 0.1 * (largest real) is below 7.45 and reads 7.45 with two decimals, as sent.
    QTest::newRow("blood gas, pH rounded up")
        << DeviceType::bloodGas << Draws {0.0, 0, 0, 0, 0.0}
        << Draws {largestBelowOne, 5, 15, 2, 0.3} << u"pH 7.45 · pCO2 40 · pO2 95"_s << u"OBX|1|"_s
        << 5 << u"7.45"_s;
    QTest::newRow("blood gas, trailing zero kept")
        << DeviceType::bloodGas << Draws {0.0, 0, 0, 0, 0.0} << Draws {0.5, 0, 19, 3, 0.0}
        << u"pH 7.40 · pCO2 35 · pO2 99"_s << u"OBX|1|"_s << 5 << u"7.40"_s;
    // 0.52 * 10 + 0.1 = 5.3; the remaining volume falls 9 then 7 from 250.
    QTest::newRow("infusion") << DeviceType::infusion << Draws {0.0, 9} << Draws {0.52, 7}
                              << u"Dopamine 5.3 ml/h · 234/500 ml"_s << u"RXA|"_s << 7 << u"5.3"_s;
    QTest::newRow("infusion, whole rate")
        << DeviceType::infusion << Draws {0.0, 0} << Draws {0.09, 0}
        << u"Dopamine 1.0 ml/h · 250/500 ml"_s << u"RXA|"_s << 7 << u"1.0"_s;
}

void TestReadingsText::showsTheLastMessage()
{
    QFETCH(DeviceType, type);
    QFETCH(Draws, first);
    QFETCH(Draws, second);
    QFETCH(QString, expected);
    QFETCH(QString, segment);
    QFETCH(int, fieldIndex);
    QFETCH(QString, fieldText);

    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    ScriptedDraws draws;
    Patient patient;
    const std::unique_ptr<Device> device = createDevice(type);
    device->setClock(&clock);
    device->setRandomSourceFactory(draws.factory());

    script(draws, first);
    generateHL7Message(*device, patient);
    const QString afterFirst = readingsText(*device);
    QVERIFY(!afterFirst.isEmpty());
    script(draws, second);
    const QString message = generateHL7Message(*device, patient).text;
    QVERIFY(draws.isEmpty());

    QCOMPARE(readingsText(*device), expected);
    QVERIFY(afterFirst != expected);
    QCOMPARE(field(message, segment, fieldIndex), fieldText);
    QVERIFY(expected.contains(fieldText));
}

QTEST_GUILESS_MAIN(TestReadingsText)
#include "tst_readings_text.moc"
