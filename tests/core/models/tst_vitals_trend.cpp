#include "fixed_clock.h"
#include "hl7/device_message.h"
#include "models/monitor_device.h"
#include "models/patient.h"
#include "models/readings_text.h"
#include "scripted_random.h"
#include "services/simulation_service.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 start = 1'700'000'000'000;

// The sample's time tells which one it is: the i-th added sample is at start + i * step.
qint64 indexOf(const VitalsTrend::Sample &sample, qint64 step)
{
    return (sample.msecsSinceEpoch - start) / step;
}

void scriptMonitor(ScriptedDraws &draws, qint64 heartRate, qint64 systolic, qint64 diastolic,
                   qint64 spo2)
{
    draws.addInt(heartRate - 60);
    draws.addInt(systolic - 100);
    draws.addInt(diastolic - 60);
    draws.addInt(spo2 - 95);
    draws.addInt(0);
    draws.addReal(0.5);
}

} // namespace

class TestVitalsTrend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheNewestWithinCountAndTime_data();
    void keepsTheNewestWithinCountAndTime();
    void latestAndRevision();
    void clockSetBackStartsAfresh();
    void monitorRecordsEachMessage();
    void resetKeepsTrendAndValues();
};

void TestVitalsTrend::keepsTheNewestWithinCountAndTime_data()
{
    QTest::addColumn<qint64>("step");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("kept");

    QTest::newRow("a few") << qint64(10'000) << 5 << 5;
    QTest::newRow("count bound, one a second") << qint64(1'000) << 500 << 120;
    // Ten minutes at 10 s are 60 steps: 61 samples, both ends included.
    QTest::newRow("time bound, one every 10 s") << qint64(10'000) << 100 << 61;
    // The shortest interval for an hour: 121 samples would fit the time, 120 the ring.
    QTest::newRow("5 s for an hour") << qint64(5'000) << 720 << 120;
    QTest::newRow("exactly the window apart") << VitalsTrend::windowMsecs << 2 << 2;
    QTest::newRow("just beyond the window") << VitalsTrend::windowMsecs + 1 << 3 << 1;
}

void TestVitalsTrend::keepsTheNewestWithinCountAndTime()
{
    QFETCH(qint64, step);
    QFETCH(int, added);
    QFETCH(int, kept);

    VitalsTrend trend;
    for (int i = 0; i < added; ++i)
        trend.add(start + i * step, 60 + i % 40, 95 + i % 5, 100 + i % 40, 60 + i % 30);

    const std::vector<VitalsTrend::Sample> samples = trend.samples();
    QCOMPARE(int(samples.size()), kept);
    // The newest ones, oldest first, none missing, each with its own values.
    for (int k = 0; k < kept; ++k) {
        const VitalsTrend::Sample &sample = samples[std::size_t(k)];
        const qint64 i = added - kept + k;
        QCOMPARE(indexOf(sample, step), i);
        QCOMPARE(sample.heartRate, qint16(60 + i % 40));
        QCOMPARE(sample.spo2, qint16(95 + i % 5));
        QCOMPARE(sample.systolic, qint16(100 + i % 40));
        QCOMPARE(sample.diastolic, qint16(60 + i % 30));
    }
}

void TestVitalsTrend::latestAndRevision()
{
    VitalsTrend trend;
    QVERIFY(trend.isEmpty());
    QVERIFY(trend.samples().empty());
    QCOMPARE(trend.latest(), std::nullopt);
    QCOMPARE(trend.revision(), quint64(0));

    // Past the wrap of the ring the newest is still the one added last.
    for (int i = 0; i < int(VitalsTrend::capacity) + 7; ++i) {
        trend.add(start + i * 1000, 70 + i % 20, 97, 120, 80);
        QCOMPARE(trend.revision(), quint64(i + 1));
        QCOMPARE(trend.latest()->msecsSinceEpoch, start + i * 1000);
        QCOMPARE(trend.latest()->heartRate, qint16(70 + i % 20));
    }
}

void TestVitalsTrend::clockSetBackStartsAfresh()
{
    VitalsTrend trend;
    for (int i = 0; i < 5; ++i)
        trend.add(start + i * 10'000, 70, 97, 120, 80);
    const quint64 before = trend.revision();
    trend.add(start - 3'600'000, 88, 96, 130, 85);

    const std::vector<VitalsTrend::Sample> samples = trend.samples();
    QCOMPARE(samples.size(), std::size_t(1));
    QCOMPARE(samples.front(), (VitalsTrend::Sample {start - 3'600'000, 88, 96, 130, 85}));
    QVERIFY(trend.revision() > before);
    // Equal times are not a step back.
    trend.add(start - 3'600'000, 61, 95, 101, 61);
    QCOMPARE(trend.samples().size(), std::size_t(2));
}

void TestVitalsTrend::monitorRecordsEachMessage()
{
    FixedClock clock(QDateTime::fromMSecsSinceEpoch(start));
    ScriptedDraws draws;
    Patient patient;
    MonitorDevice monitor;
    monitor.setClock(&clock);
    monitor.setRandomSourceFactory(draws.factory());

    scriptMonitor(draws, 72, 118, 76, 97);
    generateHL7Message(monitor, patient);
    clock.setTime(QDateTime::fromMSecsSinceEpoch(start + 10'000));
    scriptMonitor(draws, 99, 139, 60, 95);
    const QString text = generateHL7Message(monitor, patient).text;
    QVERIFY(draws.isEmpty());

    const std::vector<VitalsTrend::Sample> samples = monitor.trend().samples();
    QCOMPARE(samples.size(), std::size_t(2));
    QCOMPARE(samples[0], (VitalsTrend::Sample {start, 72, 97, 118, 76}));
    QCOMPARE(samples[1], (VitalsTrend::Sample {start + 10'000, 99, 95, 139, 60}));
    // The trend's last pressure is the one the message carried.
    QVERIFY(text.contains(u"|BP^Blood Pressure||139/60|"_s));
}

void TestVitalsTrend::resetKeepsTrendAndValues()
{
    // The trend holds readings, not counts: RESET ALL leaves it, as it leaves the readings.
    FixedClock clock(QDateTime::fromMSecsSinceEpoch(start));
    ScriptedDraws draws;
    SimulationService simulation;
    PatientList patients;
    createDefaultPatients(patients);
    simulation.setPatients(std::move(patients));
    Device &device = *simulation.patient(0).devices.front();
    auto &monitor = static_cast<MonitorDevice &>(device);
    monitor.setClock(&clock);
    monitor.setRandomSourceFactory(draws.factory());
    scriptMonitor(draws, 72, 118, 76, 97);
    generateHL7Message(monitor, simulation.patient(0));
    monitor.counts.sent = 1;

    simulation.resetStats();
    QCOMPARE(monitor.sentCount(), 0);
    QCOMPARE(monitor.trend().samples().size(), std::size_t(1));
    QCOMPARE(readingsText(monitor), u"HR 72 \u00B7 SpO2 97 \u00B7 BP 118/76"_s);
}

QTEST_GUILESS_MAIN(TestVitalsTrend)
#include "tst_vitals_trend.moc"
