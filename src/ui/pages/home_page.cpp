#include "pages/home_page.h"

#include "app/theme.h"
#include "integer_text.h"
#include "pages/connection_panel.h"
#include "pages/control_panel.h"
#include "pages/patients_panel.h"
#include "services/patient_document.h"
#include "services/sender_service.h"
#include "services/settings_service.h"
#include "services/simulation_service.h"
#include "widgets/device_settings_dialog.h"
#include "widgets/notice_bar.h"
#include "widgets/patient_settings_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int connectNoticeMs = 4000;
constexpr int connectionChangeNoticeMs = 2000;

QString pageStyleSheet()
{
    QString sheet = QStringLiteral(R"(
QFrame#connectionPanel, QFrame#controlPanel {
    background: @surface; border: 1px solid @outlineVariant; border-radius: 12px;
}
QFrame#connectionPanel QLabel, QFrame#controlPanel QLabel { background: transparent; }
QLineEdit#ipField, QLineEdit#portField {
    background: @surface; color: @onSurface; border: 1px solid @outline; border-radius: 4px;
    padding: 6px 8px; font-size: 14px;
    selection-background-color: @primaryContainer; selection-color: @onPrimaryContainer;
}
QLineEdit#ipField:focus, QLineEdit#portField:focus { border: 2px solid @primary; padding: 5px 7px; }
QRadioButton, QCheckBox { color: @onSurface; font-size: 14px; spacing: 6px; }
QPushButton#startAllButton, QPushButton#stopAllButton, QPushButton#resetAllButton {
    border: none; border-radius: 8px; padding: 0 12px; font-size: 15px; font-weight: bold;
}
QPushButton#startAllButton { background: @green; color: @white; }
QPushButton#startAllButton:hover { background: @greenHover; }
QPushButton#stopAllButton { background: @red; color: @white; }
QPushButton#stopAllButton:hover { background: @redHover; }
QPushButton#resetAllButton {
    background: @surface; color: @primary; border: 1px solid @outlineVariant;
}
QPushButton#resetAllButton:hover { background: @primaryContainer; }
QPushButton#startAllButton:disabled, QPushButton#stopAllButton:disabled {
    background: @disabledBackground; color: @disabledText;
}
QFrame#controlDivider { background: @outlineVariant; border: none; }
QToolButton[chip="true"] {
    background: transparent; color: @onSurfaceVariant; border: 1px solid @outline;
    border-radius: 8px; padding: 5px 12px;
}
QToolButton[chip="true"]:hover { background: @hover; }
QToolButton[chip="true"]:checked {
    background: @primaryContainer; color: @onPrimaryContainer; border-color: @primary;
}
QToolButton[gear="true"] { background: transparent; border: none; border-radius: 16px; padding: 4px; }
QToolButton[gear="true"][compact="true"] { border-radius: 12px; padding: 2px; }
QToolButton[gear="true"]:hover { background: @hover; }
)");
    const std::pair<const char *, QColor> colours[] = {
        {"@surfaceVariant", theme::surfaceVariant()},
        {"@surface", theme::surface()},
        {"@onSurfaceVariant", theme::onSurfaceVariant()},
        {"@onSurface", theme::onSurface()},
        {"@outlineVariant", theme::outlineVariant()},
        {"@outline", theme::outline()},
        {"@onPrimaryContainer", theme::onPrimaryContainer()},
        {"@primaryContainer", theme::primaryContainer()},
        {"@primary", theme::primary()},
        {"@greenHover", theme::noticeGreen().darker(110)},
        {"@green", theme::noticeGreen()},
        {"@redHover", theme::noticeRed().darker(110)},
        {"@red", theme::noticeRed()},
        {"@white", theme::white()},
        {"@disabledBackground", theme::withOpacity(theme::onSurface(), 0.12)},
        {"@disabledText", theme::withOpacity(theme::onSurface(), 0.38)},
        {"@hover", theme::withOpacity(theme::onSurface(), 0.06)},
    };
    // Longer names first where one is the prefix of another.
    for (const auto &[name, colour] : colours)
        sheet.replace(QLatin1String(name), theme::css(colour));
    return sheet;
}

} // namespace

HomePage::HomePage(QWidget *parent)
    : QWidget(parent), _simulationService(std::make_unique<SimulationService>()),
      _settingsService(std::make_unique<SettingsService>())
{
    setObjectName(QStringLiteral("homePage"));
    setStyleSheet(pageStyleSheet());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(_buildConnectionPanel());
    auto *body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(_buildPatientsPanel(), 3);
    body->addWidget(_buildControlPanel(), 1);
    column->addLayout(body, 1);

    _loadSettings();
    _initializePatients();

    _refreshTimer = new QTimer(this);
    _refreshTimer->setInterval(defaultRefreshInterval);
    QObject::connect(_refreshTimer, &QTimer::timeout, this, &HomePage::_redraw);
    _refreshTimer->start();
    _redraw();
}

HomePage::~HomePage()
{
    _refreshTimer->stop();
    // An open dialog edits a patient of the service that goes away below.
    if (_dialog) {
        QObject::disconnect(_dialog, nullptr, this, nullptr);
        delete _dialog.data();
    }
    // Reports of the sender while it closes must reach no page any more.
    _simulationService->sender().onConnectionChanged = {};
    _simulationService->dispose();
}

void HomePage::setRefreshInterval(std::chrono::milliseconds interval)
{
    _refreshTimer->setInterval(interval);
}

void HomePage::reloadConnectionSettings()
{
    _loadSettings();
}

void HomePage::_loadSettings()
{
    const QString ip = _settingsService->getIp();
    const qint64 port = _settingsService->getPort();
    const QString protocol = _settingsService->getProtocol();
    const bool waitForAck = _settingsService->getWaitAck();

    // Programmatic texts: the panel stores only the user's edits, so nothing is written back.
    _ipController->setText(ip);
    _portController->setText(QString::number(port));
    _protocol = protocol;
    _waitForAck = waitForAck;
    _redraw();
}

void HomePage::_initializePatients()
{
    // The saved list, so that edits made in the dialogs survive a restart; the default set when
    // nothing usable is stored.
    _simulationService->patients() = restorePatients(_settingsService->getPatientsData());
}

QWidget *HomePage::_buildConnectionPanel()
{
    _connectionPanel = new ConnectionPanel(this);
    _ipController = _connectionPanel->ipField();
    _portController = _connectionPanel->portField();

    QObject::connect(_connectionPanel, &ConnectionPanel::ipEdited, this,
                     [this](const QString &text) { _settingsService->saveIp(text); });
    QObject::connect(_connectionPanel, &ConnectionPanel::portEdited, this,
                     [this](const QString &text) {
                         _settingsService->savePort(parseIntegerOr(text, fallbackPort));
                     });
    QObject::connect(_connectionPanel, &ConnectionPanel::protocolChosen, this,
                     [this](const QString &protocol) {
                         _protocol = protocol;
                         _redraw();
                         _settingsService->saveProtocol(protocol);
                     });
    QObject::connect(_connectionPanel, &ConnectionPanel::waitForAckToggled, this,
                     [this](bool waitForAck) {
                         _waitForAck = waitForAck;
                         _redraw();
                         _settingsService->saveWaitAck(waitForAck);
                     });
    return _connectionPanel;
}

QWidget *HomePage::_buildPatientsPanel()
{
    _patientsPanel = new PatientsPanel(this);
    // Three quarters of the width whatever the content asks for.
    _patientsPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    QObject::connect(
        _patientsPanel, &PatientsPanel::selectionToggled, this, [this](int patient, bool selected) {
            _simulationService->patients().at(std::size_t(patient))->isSelected = selected;
            _redraw();
        });
    QObject::connect(_patientsPanel, &PatientsPanel::deviceToggled, this,
                     [this](int patient, int device, bool enabled) {
                         _simulationService->patients()
                             .at(std::size_t(patient))
                             ->devices.at(std::size_t(device))
                             ->isEnabled
                             = enabled;
                         _redraw();
                     });
    QObject::connect(_patientsPanel, &PatientsPanel::patientSettingsRequested, this,
                     &HomePage::_openPatientSettings);
    QObject::connect(_patientsPanel, &PatientsPanel::deviceSettingsRequested, this,
                     &HomePage::_openDeviceSettings);
    return _patientsPanel;
}

QWidget *HomePage::_buildControlPanel()
{
    _controlPanel = new ControlPanel(this);
    _controlPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    QObject::connect(_controlPanel, &ControlPanel::startAllClicked, this, &HomePage::_startAll);
    QObject::connect(_controlPanel, &ControlPanel::stopAllClicked, this, &HomePage::_stopAll);
    QObject::connect(_controlPanel, &ControlPanel::resetAllClicked, this, &HomePage::_resetAll);
    return _controlPanel;
}

void HomePage::_redraw()
{
    const SimulationService &simulation = *_simulationService;
    _connectionPanel->showState({_protocol, _waitForAck, _isConnected, _isConnecting});

    ControlPanel::State control;
    control.isRunning = simulation.isRunning();
    control.isConnecting = _isConnecting;
    control.totalSent = simulation.totalSent();
    control.totalAck = simulation.totalAck();
    control.totalFailed = simulation.totalFailed();
    control.activePatients = simulation.activePatients();
    control.patientCount = qint64(simulation.patients().size());
    control.activeDevices = simulation.activeDevices();
    for (const auto &patient : simulation.patients())
        control.deviceCount += qint64(patient->devices.size());
    _controlPanel->showState(control);

    _patientsPanel->showPatients(simulation.patients(), _settingsLocked());
}

bool HomePage::_settingsLocked() const
{
    // A dialog must not edit what a starting or running simulation uses.
    return _simulationService->isRunning() || _isConnecting;
}

void HomePage::_startAll()
{
    if (_isConnecting || _simulationService->isRunning())
        return;
    _settingsService->saveIp(_ipController->text());
    _settingsService->savePort(parseIntegerOr(_portController->text(), fallbackPort));
    _settingsService->saveProtocol(_protocol);
    _settingsService->saveWaitAck(_waitForAck);
    _connect([this](bool connected) {
        if (connected)
            _simulationService->startSimulation();
        _redraw();
    });
}

void HomePage::_stopAll()
{
    if (_isConnecting) {
        // The abandoned attempt ends later with false; its completion is ignored.
        ++_connectAttempt;
        _isConnecting = false;
    }
    _simulationService->stopSimulation();
    _isConnected = false;
    _redraw();
}

void HomePage::_resetAll()
{
    _simulationService->resetStats();
    _redraw();
}

void HomePage::_connect(std::function<void(bool)> done)
{
    const QString ip = _ipController->text();
    const qint64 port = parseIntegerOr(_portController->text(), fallbackPort);
    const quint64 attempt = ++_connectAttempt;
    _isConnecting = true;
    _redraw();

    _simulationService->connect(
        ip, port, _protocol, _waitForAck, [this, attempt, done = std::move(done)](bool result) {
            if (attempt != _connectAttempt)
                return;
            _simulationService->sender().onConnectionChanged = [this](bool connected) {
                _onConnectionChanged(connected);
            };
            _isConnecting = false;
            _isConnected = result;
            _redraw();
            if (result)
                _showNotice(QStringLiteral("Connected"), theme::noticeGreen(), connectNoticeMs);
            else
                _showNotice(QStringLiteral("Connection failed"), theme::noticeRed(),
                            connectNoticeMs);
            if (done)
                done(result);
            Q_EMIT connectFinished(result);
        });
}

void HomePage::_onConnectionChanged(bool connected)
{
    _isConnected = connected;
    _redraw();
    if (connected)
        _showNotice(QStringLiteral("Connected"), theme::noticeGreen(), connectionChangeNoticeMs);
    else if (_simulationService->isRunning())
        _showNotice(QStringLiteral("Connection lost, reconnecting..."), theme::noticeOrange(),
                    connectionChangeNoticeMs);
}

void HomePage::_openPatientSettings(int patient)
{
    if (_settingsLocked() || _dialog)
        return;
    _openDialog(
        new PatientSettingsDialog(*_simulationService->patients().at(std::size_t(patient)), this));
}

void HomePage::_openDeviceSettings(int patient, int device)
{
    if (_settingsLocked() || _dialog)
        return;
    Patient &owner = *_simulationService->patients().at(std::size_t(patient));
    _openDialog(new DeviceSettingsDialog(*owner.devices.at(std::size_t(device)), this));
}

void HomePage::_openDialog(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, this, [this](int result) {
        _dialog = nullptr;
        if (result == QDialog::Accepted)
            _savePatients();
        _redraw();
    });
    _dialog = dialog;
    // Modal without a nested event loop: the page goes on redrawing underneath.
    dialog->open();
}

void HomePage::_savePatients()
{
    _settingsService->savePatientsData(patientsDocument(_simulationService->patients()));
    Q_EMIT patientsSaved();
}

void HomePage::_showNotice(const QString &text, const QColor &background, int durationMs)
{
    NoticeBar::showNotice(this, text, background, durationMs);
}
