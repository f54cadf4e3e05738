#include "pages/settings_page.h"

#include "app/theme.h"
#include "l10n/app_localizations.h"
#include "services/settings_service.h"
#include "services/workspace.h"
#include "widgets/notice_bar.h"
#include "widgets/outlined_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int refusedNoticeMs = 4000;

} // namespace

SettingsPage::SettingsPage(Workspace &workspace, QWidget *parent)
    : QWidget(parent), _workspace(workspace)
{
    setObjectName(QStringLiteral("settingsPage"));
    _buildForm();
    _loadSettings(ipField | portField | protocolField | waitAckField);
    QObject::connect(&_workspace.settings(), &SettingsService::changed, this,
                     [this](SettingsService::Key key) {
                         switch (key) {
                         case SettingsService::Key::targetIp:
                             _loadSettings(ipField);
                             break;
                         case SettingsService::Key::targetPort:
                             _loadSettings(portField);
                             break;
                         case SettingsService::Key::protocol:
                             _loadSettings(protocolField);
                             break;
                         case SettingsService::Key::waitAck:
                             _loadSettings(waitAckField);
                             break;
                         case SettingsService::Key::patientsData:
                             break;
                         }
                     });
    QObject::connect(&_workspace, &Workspace::stateChanged, this, &SettingsPage::_showLock);
    _showLock();
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::_buildForm()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);

    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("settingsForm"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    _ipController = new QLineEdit(form);
    _ipController->setObjectName(QStringLiteral("settingsIpField"));
    _ipController->setInputMethodHints(Qt::ImhNone);
    QObject::connect(_ipController, &QLineEdit::textEdited, this, [this] { _edited |= ipField; });
    column->addWidget(new OutlinedField(l10n.translate(QStringLiteral("targetIp")), _ipController));
    column->addSpacing(16);

    _portController = new QLineEdit(form);
    _portController->setObjectName(QStringLiteral("settingsPortField"));
    // A hint for on-screen keyboards only: any character can still be typed.
    _portController->setInputMethodHints(Qt::ImhPreferNumbers);
    QObject::connect(_portController, &QLineEdit::textEdited, this,
                     [this] { _edited |= portField; });
    column->addWidget(new OutlinedField(l10n.translate(QStringLiteral("port")), _portController));
    column->addSpacing(16);

    _protocolCombo = new QComboBox(form);
    _protocolCombo->setObjectName(QStringLiteral("settingsProtocolCombo"));
    for (const Transport transport : {Transport::tcp, Transport::udp})
        _protocolCombo->addItem(transportText(transport), int(transport));
    _protocolCombo->setCursor(Qt::PointingHandCursor);
    QObject::connect(_protocolCombo, &QComboBox::activated, this, [this](int index) {
        _protocol = Transport(_protocolCombo->itemData(index).toInt());
        _edited |= protocolField;
    });
    column->addWidget(
        new OutlinedField(l10n.translate(QStringLiteral("protocol")), _protocolCombo));
    column->addSpacing(16);

    _waitAckCheck = new QCheckBox(l10n.translate(QStringLiteral("waitForAck")), form);
    _waitAckCheck->setObjectName(QStringLiteral("settingsWaitAckCheck"));
    _waitAckCheck->setCursor(Qt::PointingHandCursor);
    _waitAckCheck->setMinimumHeight(48);
    QObject::connect(_waitAckCheck, &QCheckBox::clicked, this, [this](bool checked) {
        _waitForAck = checked;
        _edited |= waitAckField;
    });
    column->addWidget(_waitAckCheck);
    column->addSpacing(24);

    _saveButton = new QPushButton(l10n.translate(QStringLiteral("save")), form);
    _saveButton->setObjectName(QStringLiteral("settingsSaveButton"));
    _saveButton->setProperty("raised", true);
    _saveButton->setCursor(Qt::PointingHandCursor);
    QObject::connect(_saveButton, &QPushButton::clicked, this, &SettingsPage::_saveSettings);
    column->addWidget(_saveButton);
    column->addSpacing(12);

    _lockHint = new QLabel(l10n.translate(QStringLiteral("targetLocked")), form);
    _lockHint->setObjectName(QStringLiteral("settingsLockHint"));
    _lockHint->setFont(theme::font(14));
    theme::setTextColor(_lockHint, theme::grey());
    _lockHint->hide();
    column->addWidget(_lockHint);
    column->addStretch(1);

    _showProtocol();
    _waitAckCheck->setChecked(_waitForAck);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void SettingsPage::_showProtocol()
{
    _protocolCombo->setCurrentIndex(_protocolCombo->findData(int(_protocol)));
}

void SettingsPage::_loadSettings(int fields)
{
    // A field with an edit the user has not saved keeps it.
    fields &= ~_edited;
    SettingsService &settings = _workspace.settings();
    if (fields & ipField)
        _ipController->setText(settings.getIp());
    if (fields & portField)
        _portController->setText(QString::number(settings.getPort()));
    if (fields & protocolField) {
        _protocol = settings.getProtocol();
        _showProtocol();
    }
    if (fields & waitAckField) {
        _waitForAck = settings.getWaitAck();
        _waitAckCheck->setChecked(_waitForAck);
    }
}

void SettingsPage::_saveSettings()
{
    if (_workspace.isTargetLocked())
        return;
    const Result<ConnectionTarget> target = ConnectionTarget::fromFields(
        _ipController->text(), _portController->text(), _protocol, _waitForAck);
    if (!target) {
        NoticeBar::showNotice(this, target.reason(), theme::noticeRed(), refusedNoticeMs);
        return;
    }
    _edited = 0;
    _workspace.settings().saveTarget(target.value());
    // The form shows what was stored, a port text that stood for the default port included.
    _loadSettings(ipField | portField | protocolField | waitAckField);

    NoticeBar::showNotice(this, AppLocalizations::of(this).translate(QStringLiteral("save")));
}

void SettingsPage::_showLock()
{
    const bool locked = _workspace.isTargetLocked();
    for (QWidget *control : std::initializer_list<QWidget *> {
             _ipController, _portController, _protocolCombo, _waitAckCheck, _saveButton})
        control->setEnabled(!locked);
    _lockHint->setVisible(locked);
}
