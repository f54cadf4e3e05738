#pragma once

#include <QtGlobal>

#include <chrono>
#include <deque>
#include <functional>

// How long the run has been going and how fast it sends, as the screens show it. The running
// time counts from the start of a run, or from a reset while it runs, and stands still once the
// run stops. The rate is the messages sent over the last few seconds, from samples of the run's
// sent total that the screen takes as it redraws.
class RunMeter final
{
public:
    // A steady clock in milliseconds; tests pass their own.
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds defaultWindow {5000};

    explicit RunMeter(Clock clock = {});

    void setClock(Clock clock);
    void setWindow(std::chrono::milliseconds window) { _window = window; }

    // The run started with this sent total.
    void start(qint64 sent);
    void stop();
    // The figures start again from zero: the running time too, if the run goes on.
    void reset();

    bool isRunning() const { return _isRunning; }
    std::chrono::milliseconds runningTime() const;
    // Takes a sample of the sent total and gives the messages per second over the window.
    double messagesPerSecond(qint64 sent);

    // h:mm:ss, the hours as many as there are.
    static QString runningTimeText(std::chrono::milliseconds time);
    // One decimal, e.g. "2.4".
    static QString rateText(double messagesPerSecond);

private:
    struct Sample
    {
        std::chrono::milliseconds at;
        qint64 sent;
    };

    Clock _clock;
    std::chrono::milliseconds _window = defaultWindow;
    bool _isRunning = false;
    std::chrono::milliseconds _startedAt {0};
    std::chrono::milliseconds _stoppedTime {0};
    std::deque<Sample> _samples;
};
