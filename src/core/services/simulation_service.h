#pragma once

#include "connection_target.h"
#include "models/delivery_counts.h"
#include "models/patient.h"
#include "sender_service.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

// Drives the simulation: starts the periodic sending of every enabled device of every selected
// patient, staggered, stops it again, and keeps the figures of how every message ended, per
// device and in total. Owns the patients and the sender.
class SimulationService final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultStartStagger {200};
    static constexpr std::chrono::milliseconds defaultIntervalSecond {1000};

    explicit SimulationService(QObject *parent = nullptr);
    ~SimulationService() override;
    Q_DISABLE_COPY_MOVE(SimulationService)

    SenderService &sender() { return *_sender; }
    const SenderService &sender() const { return *_sender; }

    const PatientList &patients() const { return _patients; }
    // A patient whose fields may be edited (name, selection, a device's switch or interval).
    Patient &patient(qsizetype index) { return *_patients.at(std::size_t(index)); }
    // Replaces the list; a running simulation is stopped first, so that nothing refers to the
    // old patients any more.
    void setPatients(PatientList patients);

    bool isRunning() const { return _isRunning; }
    // The figures of every message since the start or the last reset.
    const DeliveryCounts &totals() const { return _totals; }
    qint64 totalSent() const { return _totals.sent; }
    qint64 totalAck() const { return _totals.acknowledged; }
    qint64 totalFailed() const { return _totals.failed(); }
    // Selected patients.
    qint64 activePatients() const;
    // Enabled devices of all patients, selected or not.
    qint64 activeDevices() const;
    // Devices of all patients.
    qint64 deviceCount() const;

    // Connects the sender; done receives the result.
    void connect(const ConnectionTarget &target, SenderService::ConnectDone done = {});
    // Starts the selected patients one stagger apart, and within each patient its enabled
    // devices one stagger apart. Ignored while running.
    void startSimulation();
    // The one way to end a run: cancels every pending start and every device timer and
    // disconnects the sender; messages still awaiting a reply end as unanswered.
    void stopSimulation();
    // Ends a run gently: the devices stop at once, replies on their way get up to drainLimit
    // to arrive, then stopSimulation() runs and finished() is emitted.
    void finishSimulation(std::chrono::milliseconds drainLimit);
    // Zeroes the figures of the run and of every device; sending goes on. Messages already
    // awaiting a reply are not counted when they end.
    void resetStats();

    // The delay between two starts, and the length of one second of a device's interval.
    void setStartStagger(std::chrono::milliseconds stagger) { _startStagger = stagger; }
    std::chrono::milliseconds startStagger() const { return _startStagger; }
    void setIntervalSecond(std::chrono::milliseconds second) { _intervalSecond = second; }
    std::chrono::milliseconds intervalSecond() const { return _intervalSecond; }

Q_SIGNALS:
    void runningChanged(bool isRunning);
    // A figure changed.
    void statisticsChanged();
    // finishSimulation has ended the run.
    void finished();

private:
    struct Awaited
    {
        Device *device;
        quint64 generation; // the reset that was current when the message was sent
    };

    void _startPatient(Patient *patient);
    void _scheduleDeviceMessage(Patient *patient, Device *device);
    void _sendDeviceMessage(Patient *patient, Device *device);
    void _scheduleStartTask(std::chrono::milliseconds delay, std::function<void()> task);
    void _cancelStartTasks();
    void _stopDevices();
    void _onSettled(const Settlement &settlement);
    void _checkFinished();

    SenderService *_sender;
    PatientList _patients;
    bool _isRunning = false;
    bool _isFinishing = false;
    DeliveryCounts _totals;
    quint64 _generation = 0;
    std::chrono::milliseconds _startStagger = defaultStartStagger;
    std::chrono::milliseconds _intervalSecond = defaultIntervalSecond;
    std::vector<QTimer *> _startTasks;
    QTimer _drainTimer;
    // Messages of this service that await a reply, by the sender's ticket.
    QHash<quint64, Awaited> _awaited;
};
