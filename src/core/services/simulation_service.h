#pragma once

#include "models/patient.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

class QTimer;
class SenderService;

// Drives the simulation: starts the periodic sending of every enabled device of every selected
// patient, staggered, stops it again, and keeps the statistics. Owns the patients and the sender.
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
    // Replace or edit the patients only while the simulation is stopped.
    PatientList &patients() { return _patients; }
    const PatientList &patients() const { return _patients; }
    bool isRunning() const { return _isRunning; }
    qint64 totalSent() const { return _totalSent; }
    qint64 totalAck() const { return _totalAck; }
    qint64 totalFailed() const { return _totalFailed; }
    // Selected patients.
    qint64 activePatients() const;
    // Enabled devices of all patients, selected or not.
    qint64 activeDevices() const;

    // Connects the sender; done receives whether it is connected.
    void connect(const QString &host, qint64 port, const QString &protocol, bool waitForAck,
                 std::function<void(bool)> done = {});
    // Starts the selected patients one stagger apart, and within each patient its enabled
    // devices one stagger apart. Ignored while running.
    void startSimulation();
    // Cancels every pending start and every device timer, and disconnects the sender.
    void stopSimulation();
    // Zeroes the totals and every device's counters; sending goes on.
    void resetStats();
    void disconnect();
    void dispose();

    // The delay between two starts, and the length of one second of a device's interval.
    void setStartStagger(std::chrono::milliseconds stagger) { _startStagger = stagger; }
    std::chrono::milliseconds startStagger() const { return _startStagger; }
    void setIntervalSecond(std::chrono::milliseconds second) { _intervalSecond = second; }
    std::chrono::milliseconds intervalSecond() const { return _intervalSecond; }

Q_SIGNALS:
    void runningChanged(bool isRunning);
    // A total or a device counter changed.
    void statisticsChanged();

private:
    void _startPatient(Patient *patient);
    void _scheduleDeviceMessage(Patient *patient, Device *device);
    void _sendDeviceMessage(Patient *patient, Device *device);
    void _scheduleStartTask(std::chrono::milliseconds delay, std::function<void()> task);
    void _cancelStartTasks();
    void _onReply(const QString &controlId, bool positive);
    void _onOutstandingDropped(const QStringList &controlIds);
    Device *_takeAwaitingDevice(const QString &controlId);
    bool _hasPatient(const Patient *patient) const;
    bool _hasDevice(const Device *device) const;

    struct AwaitedReply
    {
        QString controlId;
        Device *device;
    };

    SenderService *_sender;
    PatientList _patients;
    bool _isRunning = false;
    qint64 _totalSent = 0;
    qint64 _totalAck = 0;
    qint64 _totalFailed = 0;
    std::chrono::milliseconds _startStagger = defaultStartStagger;
    std::chrono::milliseconds _intervalSecond = defaultIntervalSecond;
    std::vector<QTimer *> _startTasks;
    // Messages of this service that await a reply, in the order they were sent.
    std::deque<AwaitedReply> _awaitedReplies;
};
