/*
 * Pins down the arithmetic of two value helpers: percentiles taken by rank from collected samples,
 * and a factor that scales delays and is parsed from text. Both are driven by tables of inputs and
 * expected results, followed by checks on an empty collector and on the rounding of scaled delays.
 * No clock or event loop takes part, so the results are exact.
 */
#include "latency_stats.h"
#include "time_scale.h"

#include <QTest>

// The two small measuring helpers of the load mode: latency percentiles and the time scale.
class TstLatencyStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentiles_data();
    void percentiles();
    void empty();
    void timeScale_data();
    void timeScale();
    void scaledDelays();
};

void TstLatencyStats::percentiles_data()
{
    QTest::addColumn<QList<qint64>>("samples");
    QTest::addColumn<double>("percent");
    QTest::addColumn<qint64>("expected");

    // Filled from 100 down to 1, so a collector that forgot to sort would fail the rows below.
    const QList<qint64> hundred = [] {
        QList<qint64> values;
        for (qint64 i = 100; i >= 1; --i)
            values.append(i);
        return values;
    }();
    QTest::newRow("p50 of 1..100") << hundred << 50.0 << qint64(50);
    QTest::newRow("p90 of 1..100") << hundred << 90.0 << qint64(90);
    QTest::newRow("p99 of 1..100") << hundred << 99.0 << qint64(99);
    QTest::newRow("p100 of 1..100") << hundred << 100.0 << qint64(100);
    // Zero percent has no rank of its own and falls back to the first sample.
    QTest::newRow("p0 is the smallest") << hundred << 0.0 << qint64(1);
    QTest::newRow("one sample") << QList<qint64> {7} << 99.0 << qint64(7);
    // Rank is the percentage of the count, rounded up: 50% of 2 is 1, giving 10, while 51% is 1.02
    // and becomes 2, giving 20.
    QTest::newRow("p50 of two rounds down") << QList<qint64> {10, 20} << 50.0 << qint64(10);
    QTest::newRow("p51 of two") << QList<qint64> {20, 10} << 51.0 << qint64(20);
    QTest::newRow("p99 of ten is the largest")
        << QList<qint64> {1, 2, 3, 4, 5, 6, 7, 8, 9, 1000} << 99.0 << qint64(1000);
}

void TstLatencyStats::percentiles()
{
    QFETCH(QList<qint64>, samples);
    QFETCH(double, percent);
    QFETCH(qint64, expected);
    LatencyStats stats;
    for (const qint64 sample : samples)
        stats.add(sample);
    QCOMPARE(stats.percentile(percent), expected);
    QCOMPARE(stats.count(), samples.size());
    QCOMPARE(stats.max(), *std::max_element(samples.begin(), samples.end()));
    // Adding after a read sorts again.
    stats.add(-1);
    // -1 is below every sample in the table, so it comes first only if the late value was sorted
    // in.
    QCOMPARE(stats.percentile(0), -1);
}

void TstLatencyStats::empty()
{
    const LatencyStats stats;
    QCOMPARE(stats.count(), 0);
    QCOMPARE(stats.percentile(50), 0);
    QCOMPARE(stats.max(), 0);
}

void TstLatencyStats::timeScale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor"); // 0: refused

    QTest::newRow("unset") << "" << 1.0;
    QTest::newRow("blank") << "  " << 1.0;
    QTest::newRow("fraction") << "0.02" << 0.02;
    QTest::newRow("slower") << "2" << 2.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-1" << 0.0;
    QTest::newRow("text") << "fast" << 0.0;
    QTest::newRow("infinite") << "inf" << 0.0;
    QTest::newRow("too slow") << "1001" << 0.0;
}

void TstLatencyStats::timeScale()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    const Result<TimeScale> scale = TimeScale::fromText(text);
    // The expected factor doubles as the verdict, as no accepted scale is zero or negative.
    QCOMPARE(scale.isOk(), factor > 0);
    if (scale)
        QCOMPARE(scale->factor(), factor);
    else
        QVERIFY(scale.reason().startsWith(u"TESSALY_TIME_SCALE needs"));
}

void TstLatencyStats::scaledDelays()
{
    using std::chrono::milliseconds;
    const TimeScale scale(0.02);
    QCOMPARE(scale.scaled(milliseconds(5000)), milliseconds(100));
    // 10 ms x 0.02 is 0.2 ms, which is raised to 1 ms.
    QCOMPARE(scale.scaled(milliseconds(10)), milliseconds(1)); // never 0
    // This goes the other way, from real time to simulated seconds: 0.2 s / 0.02 = 10 s.
    QCOMPARE(scale.scaledSeconds(std::chrono::milliseconds(200)), 10.0);
    QCOMPARE(TimeScale().scaled(milliseconds(200)), milliseconds(200));
}

QTEST_APPLESS_MAIN(TstLatencyStats)
#include "tst_latency_stats.moc"
