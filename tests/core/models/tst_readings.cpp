#include "fixed_clock.h"
#include "hl7/device_message.h"
#include "models/blood_gas_device.h"
#include "models/infusion_device.h"
#include "models/monitor_device.h"
#include "models/patient.h"
#include "models/ventilator_device.h"
#include "scripted_random.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const double largestBelowOne = std::nextafter(1.0, 0.0);

QString obxValue(const QString &message, int setId)
{
    for (const QString &segment : message.split(u'\r')) {
        if (segment.startsWith(u"OBX|"_s + QString::number(setId) + u'|'))
            return segment.section(u'|', 5, 5);
    }
    return {};
}

} // namespace

class TestReadings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultPatientSet();
    void monitorExtremes_data();
    void monitorExtremes();
    void ventilatorExtremes_data();
    void ventilatorExtremes();
    void bloodGasExtremes_data();
    void bloodGasExtremes();
    void infusionVolume_data();
    void infusionVolume();
    void productionDrawsStayInRange();
};

void TestReadings::defaultPatientSet()
{
    PatientList patients;
    createDefaultPatients(patients);
    createDefaultPatients(patients); // appends, does not clear
    QCOMPARE(patients.size(), std::size_t(2));

    const Patient &patient = *patients.front();
    QCOMPARE(patient.id, u"P001"_s);
    QCOMPARE(patient.name, u"John Doe"_s);
    QCOMPARE(patient.age, 45);
    QCOMPARE(patient.gender, u"M"_s);
    QCOMPARE(patient.service, u"ICU"_s);
    QVERIFY(patient.isSelected);
    QCOMPARE(patient.devices.size(), std::size_t(4));
    const QList<qint64> intervals {10, 30, 300, 60};
    for (std::size_t i = 0; i < 4; ++i) {
        const Device &device = *patient.devices[i];
        QCOMPARE(device.type, allDeviceTypes[i]);
        QCOMPARE(device.interval, intervals[qsizetype(i)]);
        QVERIFY(device.isEnabled);
        QVERIFY(!device.isRunning);
        QCOMPARE(device.counts, DeliveryCounts());
    }
    // Outside the default set a device starts disabled.
    QVERIFY(!createDevice(DeviceType::monitor)->isEnabled);
    QCOMPARE(symbol(DeviceType::ventilator), u"\U0001FAC1"_s);
    QCOMPARE(symbol(DeviceType::ventilator).size(), 2);
    QCOMPARE(displayName(DeviceType::infusion), u"Infusion Pump"_s);
}

void TestReadings::monitorExtremes_data()
{
    QTest::addColumn<QList<qint64>>("ints");
    QTest::addColumn<double>("u");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("smallest") << QList<qint64> {0, 0, 0, 0, 0} << 0.0
                              << QStringList {u"60"_s, u"100/60"_s, u"95"_s, u"12"_s, u"36.0"_s};
    QTest::newRow("largest") << QList<qint64> {39, 39, 29, 4, 7} << largestBelowOne
                             << QStringList {u"99"_s, u"139/89"_s, u"99"_s, u"19"_s, u"37.5"_s};
    QTest::newRow("37.46 rounds up")
        << QList<qint64> {1, 1, 1, 1, 1} << (37.46 - 36.0) / 1.5
        << QStringList {u"61"_s, u"101/61"_s, u"96"_s, u"13"_s, u"37.5"_s};
}

void TestReadings::monitorExtremes()
{
    QFETCH(QList<qint64>, ints);
    QFETCH(double, u);
    QFETCH(QStringList, texts);

    ScriptedDraws draws;
    for (qint64 i : ints)
        draws.addInt(i);
    draws.addReal(u);
    FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    MonitorDevice monitor;
    monitor.setClock(&clock);
    monitor.setRandomSourceFactory(draws.factory());
    const QString message = generateHL7Message(monitor, Patient()).text;
    for (int setId = 1; setId <= 5; ++setId)
        QCOMPARE(obxValue(message, setId), texts[setId - 1]);
}

void TestReadings::ventilatorExtremes_data()
{
    QTest::addColumn<QList<qint64>>("ints");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("smallest") << QList<qint64> {0, 0, 0, 0, 0}
                              << QStringList {u"400"_s, u"12"_s, u"5"_s, u"21"_s, u"15"_s};
    QTest::newRow("largest") << QList<qint64> {199, 7, 9, 78, 19}
                             << QStringList {u"599"_s, u"19"_s, u"14"_s, u"99"_s, u"34"_s};
}

void TestReadings::ventilatorExtremes()
{
    QFETCH(QList<qint64>, ints);
    QFETCH(QStringList, texts);

    ScriptedDraws draws;
    for (qint64 i : ints)
        draws.addInt(i);
    FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    VentilatorDevice ventilator;
    ventilator.setClock(&clock);
    ventilator.setRandomSourceFactory(draws.factory());
    const QString message = generateHL7Message(ventilator, Patient()).text;
    for (int setId = 1; setId <= 5; ++setId)
        QCOMPARE(obxValue(message, setId), texts[setId - 1]);
}

void TestReadings::bloodGasExtremes_data()
{
    QTest::addColumn<double>("uPh");
    QTest::addColumn<QList<qint64>>("ints");
    QTest::addColumn<double>("uLactate");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("smallest") << 0.0 << QList<qint64> {0, 0, 0} << 0.0
                              << QStringList {u"7.35"_s, u"35"_s, u"80"_s, u"22"_s, u"0.5"_s};
    // pH never reaches 7.45 but its text does, by rounding; so does lactate's 2.2.
    QTest::newRow("largest") << largestBelowOne << QList<qint64> {9, 19, 3} << largestBelowOne
                             << QStringList {u"7.45"_s, u"44"_s, u"99"_s, u"25"_s, u"2.2"_s};
    QTest::newRow("7.4 keeps two digits")
        << 0.5 << QList<qint64> {5, 10, 2} << 0.0
        << QStringList {u"7.40"_s, u"40"_s, u"90"_s, u"24"_s, u"0.5"_s};
}

void TestReadings::bloodGasExtremes()
{
    QFETCH(double, uPh);
    QFETCH(QList<qint64>, ints);
    QFETCH(double, uLactate);
    QFETCH(QStringList, texts);

    ScriptedDraws draws;
    draws.addReal(uPh);
    for (qint64 i : ints)
        draws.addInt(i);
    draws.addReal(uLactate);
    FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    BloodGasDevice bloodGas;
    bloodGas.setClock(&clock);
    bloodGas.setRandomSourceFactory(draws.factory());
    const QString message = generateHL7Message(bloodGas, Patient()).text;
    for (int setId = 1; setId <= 5; ++setId)
        QCOMPARE(obxValue(message, setId), texts[setId - 1]);
}

void TestReadings::infusionVolume_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<bool>("drawsVolume");
    QTest::addColumn<qint64>("draw");
    QTest::addColumn<qint64>("after");

    QTest::newRow("falls") << qint64(250) << true << qint64(9) << qint64(241);
    QTest::newRow("may stay") << qint64(250) << true << qint64(0) << qint64(250);
    QTest::newRow("stops at zero") << qint64(3) << true << qint64(7) << qint64(0);
    QTest::newRow("zero draws nothing") << qint64(0) << false << qint64(0) << qint64(0);
}

void TestReadings::infusionVolume()
{
    QFETCH(qint64, before);
    QFETCH(bool, drawsVolume);
    QFETCH(qint64, draw);
    QFETCH(qint64, after);

    ScriptedDraws draws;
    draws.addReal(largestBelowOne);
    if (drawsVolume)
        draws.addInt(draw);
    FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    InfusionDevice pump;
    pump.remainingVolume = before;
    pump.setClock(&clock);
    pump.setRandomSourceFactory(draws.factory());
    const QString message = generateHL7Message(pump, Patient()).text;
    QVERIFY(draws.isEmpty());
    QCOMPARE(pump.remainingVolume, after);
    QCOMPARE(obxValue(message, 2), QString::number(after));
    QCOMPARE(obxValue(message, 1), u"500"_s);
    QCOMPARE(message.section(u'\r', 3, 3).section(u'|', 7, 7), u"10.1"_s);
}

void TestReadings::productionDrawsStayInRange()
{
    // The system generator, many times: nothing ever leaves its range and the volume only falls.
    MonitorDevice monitor;
    VentilatorDevice ventilator;
    BloodGasDevice bloodGas;
    InfusionDevice pump;
    qint64 lastVolume = pump.remainingVolume;
    for (int i = 0; i < 2000; ++i) {
        monitor.updateValues();
        QVERIFY(monitor.heartRate >= 60 && monitor.heartRate <= 99);
        QVERIFY(monitor.spo2 >= 95 && monitor.spo2 <= 99);
        QVERIFY(monitor.temperature >= 36.0 && monitor.temperature <= 37.5);
        ventilator.updateValues();
        QVERIFY(ventilator.tidalVolume >= 400 && ventilator.tidalVolume <= 599);
        QVERIFY(ventilator.fio2 >= 21 && ventilator.fio2 <= 99);
        bloodGas.updateValues();
        QVERIFY(bloodGas.ph >= 7.35 && bloodGas.ph < 7.45);
        QVERIFY(bloodGas.hco3 >= 22 && bloodGas.hco3 <= 25);
        QVERIFY(bloodGas.lactate >= 0.5 && bloodGas.lactate < 2.2);
        pump.updateValues();
        QVERIFY(pump.rate >= 0.1 && pump.rate < 10.1);
        QVERIFY(pump.remainingVolume >= 0 && pump.remainingVolume <= lastVolume);
        lastVolume = pump.remainingVolume;
    }
    QCOMPARE(pump.remainingVolume, 0);
    QCOMPARE(pump.totalVolume, 500);
}

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
