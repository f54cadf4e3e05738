#include "services/run_meter.h"

#include <QTest>

using namespace std::chrono_literals;

// The running time and the sending rate, on a clock the test moves by hand.
class TstRunMeter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void runningTimeFollowsTheRun();
    void resetRestartsTheRunningTime();
    void rateOverTheWindow();
    void rateAfterAResetStartsAgain();
    void runningTimeText_data();
    void runningTimeText();
    void rateText_data();
    void rateText();

private:
    std::chrono::milliseconds _now {100'000};
    RunMeter _meter {[this] {
        return _now;
    }};
};

void TstRunMeter::init()
{
    _now = 100'000ms;
    _meter = RunMeter([this] { return _now; });
}

void TstRunMeter::runningTimeFollowsTheRun()
{
    QCOMPARE(_meter.runningTime(), 0ms);
    _meter.start(0);
    _now += 3'723'400ms;
    QCOMPARE(_meter.runningTime(), 3'723'400ms);

    // Stopped, the time stands still.
    _meter.stop();
    _now += 10s;
    QCOMPARE(_meter.runningTime(), 3'723'400ms);
    QVERIFY(!_meter.isRunning());

    // A start while running changes nothing; a new run counts from its own start.
    _meter.start(40);
    _now += 2s;
    _meter.start(50);
    _now += 1s;
    QCOMPARE(_meter.runningTime(), 3s);
}

void TstRunMeter::resetRestartsTheRunningTime()
{
    _meter.start(0);
    _now += 90s;
    _meter.reset();
    QCOMPARE(_meter.runningTime(), 0ms);
    _now += 4s;
    QCOMPARE(_meter.runningTime(), 4s);

    // Reset while stopped: zero, and zero it stays.
    _meter.stop();
    _meter.reset();
    _now += 4s;
    QCOMPARE(_meter.runningTime(), 0ms);
}

void TstRunMeter::rateOverTheWindow()
{
    _meter.start(0);
    // A burst right after the start counts over one second at least.
    _now += 200ms;
    QCOMPARE(_meter.messagesPerSecond(4), 4.0);
    // Two a second, sampled once a second.
    qint64 sent = 4;
    for (int second = 1; second <= 10; ++second) {
        _now = 100'000ms + std::chrono::milliseconds(second * 1000);
        sent += 2;
        const double rate = _meter.messagesPerSecond(sent);
        if (second >= 6)
            QCOMPARE(rate, 2.0);
    }
    // The sending stops: the rate falls as the window moves on.
    _now += 1s;
    QCOMPARE(_meter.messagesPerSecond(sent), 1.6);
    _now += 5s;
    QCOMPARE(_meter.messagesPerSecond(sent), 0.0);
}

void TstRunMeter::rateAfterAResetStartsAgain()
{
    _meter.start(0);
    _now += 1s;
    QCOMPARE(_meter.messagesPerSecond(100), 100.0);
    _meter.reset();
    _now += 2s;
    QCOMPARE(_meter.messagesPerSecond(6), 3.0);

    // Figures cleared behind the meter's back: the lower total starts the samples over.
    _now += 1s;
    QCOMPARE(_meter.messagesPerSecond(1), 0.0);
    _now += 1s;
    QCOMPARE(_meter.messagesPerSecond(3), 2.0);
}

void TstRunMeter::runningTimeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00:00");
    QTest::newRow("under a second") << qint64(999) << QStringLiteral("0:00:00");
    QTest::newRow("one minute five") << qint64(65'000) << QStringLiteral("0:01:05");
    QTest::newRow("one hour two minutes three") << qint64(3'723'000) << QStringLiteral("1:02:03");
    QTest::newRow("beyond a day") << qint64(100 * 3'600'000LL + 59'000)
                                  << QStringLiteral("100:00:59");
    QTest::newRow("negative reads zero") << qint64(-5000) << QStringLiteral("0:00:00");
}

void TstRunMeter::runningTimeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(RunMeter::runningTimeText(std::chrono::milliseconds(ms)), text);
}

void TstRunMeter::rateText_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
    QTest::newRow("fraction") << 0.2166 << QStringLiteral("0.2");
    QTest::newRow("rounds") << 12.36 << QStringLiteral("12.4");
    QTest::newRow("thousands") << 1500.0 << QStringLiteral("1500.0");
    QTest::newRow("never negative") << -1.0 << QStringLiteral("0.0");
}

void TstRunMeter::rateText()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(RunMeter::rateText(rate), text);
}

QTEST_GUILESS_MAIN(TstRunMeter)
#include "tst_run_meter.moc"
