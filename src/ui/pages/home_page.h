#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class ConnectionPanel;
class ControlPanel;
class PatientsPanel;
class QDialog;
class QLineEdit;
class QTimer;
class SettingsService;
class SimulationService;

// The working page: the connection panel on top, the patient cards on the left three quarters
// and the control panel on the right quarter. It owns the simulation while it lives, keeps the
// connection values the user typed, and redraws from the current state once a second.
class HomePage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultRefreshInterval {1000};
    static constexpr qint64 fallbackPort = 2575;

    explicit HomePage(QWidget *parent = nullptr);
    ~HomePage() override;

    // Test seams: the service carries the timing seams (stagger, interval second, and through its
    // sender the reconnection delay); the refresh period can be shortened.
    SimulationService &simulationService() { return *_simulationService; }
    void setRefreshInterval(std::chrono::milliseconds interval);

    bool isConnected() const { return _isConnected; }
    bool isConnecting() const { return _isConnecting; }

    // Shows the stored connection values in the panel again, after another page saved them. An
    // open connection and a running simulation are not touched.
    void reloadConnectionSettings();

Q_SIGNALS:
    // The connect step has ended and shown its outcome.
    void connectFinished(bool connected);
    // The list of patients was written to the store.
    void patientsSaved();

private:
    void _loadSettings();
    void _initializePatients();
    QWidget *_buildConnectionPanel();
    QWidget *_buildPatientsPanel();
    QWidget *_buildControlPanel();
    void _redraw();

    void _startAll();
    void _stopAll();
    void _resetAll();
    void _connect(std::function<void(bool)> done);
    void _onConnectionChanged(bool connected);

    void _openPatientSettings(int patient);
    void _openDeviceSettings(int patient, int device);
    void _openDialog(QDialog *dialog);
    void _savePatients();
    bool _settingsLocked() const;
    void _showNotice(const QString &text, const QColor &background, int durationMs);

    std::unique_ptr<SimulationService> _simulationService;
    std::unique_ptr<SettingsService> _settingsService;
    QLineEdit *_ipController = nullptr;
    QLineEdit *_portController = nullptr;
    QString _protocol = QStringLiteral("TCP");
    bool _waitForAck = true;
    bool _isConnected = false;
    QTimer *_refreshTimer = nullptr;

    // A connect step is under way; its number tells a current completion from an abandoned one.
    bool _isConnecting = false;
    quint64 _connectAttempt = 0;

    ConnectionPanel *_connectionPanel = nullptr;
    PatientsPanel *_patientsPanel = nullptr;
    ControlPanel *_controlPanel = nullptr;
    QPointer<QDialog> _dialog;
};
