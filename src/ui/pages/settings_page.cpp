#include "pages/settings_page.h"

#include "app/theme.h"
#include "integer_text.h"
#include "l10n/app_localizations.h"
#include "services/settings_service.h"
#include "widgets/notice_bar.h"
#include "widgets/outlined_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr qint64 fallbackPort = 2575;
const QStringList protocols = {QStringLiteral("TCP"), QStringLiteral("UDP")};

} // namespace

SettingsPage::SettingsPage(QWidget *parent)
    : QWidget(parent), _settingsService(std::make_unique<SettingsService>())
{
    setObjectName(QStringLiteral("settingsPage"));
    _buildForm();
    _loadSettings();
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
    column->addWidget(new OutlinedField(l10n.translate(QStringLiteral("targetIp")), _ipController));
    column->addSpacing(16);

    _portController = new QLineEdit(form);
    _portController->setObjectName(QStringLiteral("settingsPortField"));
    // A hint for on-screen keyboards only: any character can still be typed.
    _portController->setInputMethodHints(Qt::ImhPreferNumbers);
    column->addWidget(new OutlinedField(l10n.translate(QStringLiteral("port")), _portController));
    column->addSpacing(16);

    _protocolCombo = new QComboBox(form);
    _protocolCombo->setObjectName(QStringLiteral("settingsProtocolCombo"));
    _protocolCombo->addItems(protocols);
    _protocolCombo->setCursor(Qt::PointingHandCursor);
    QObject::connect(_protocolCombo, &QComboBox::activated, this,
                     [this](int index) { _protocol = _protocolCombo->itemText(index); });
    column->addWidget(
        new OutlinedField(l10n.translate(QStringLiteral("protocol")), _protocolCombo));
    column->addSpacing(16);

    _waitAckCheck = new QCheckBox(l10n.translate(QStringLiteral("waitForAck")), form);
    _waitAckCheck->setObjectName(QStringLiteral("settingsWaitAckCheck"));
    _waitAckCheck->setCursor(Qt::PointingHandCursor);
    _waitAckCheck->setMinimumHeight(48);
    QObject::connect(_waitAckCheck, &QCheckBox::toggled, this,
                     [this](bool checked) { _waitForAck = checked; });
    column->addWidget(_waitAckCheck);
    column->addSpacing(24);

    _saveButton = new QPushButton(l10n.translate(QStringLiteral("save")), form);
    _saveButton->setObjectName(QStringLiteral("settingsSaveButton"));
    _saveButton->setProperty("raised", true);
    _saveButton->setCursor(Qt::PointingHandCursor);
    QObject::connect(_saveButton, &QPushButton::clicked, this, &SettingsPage::_saveSettings);
    column->addWidget(_saveButton);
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
    const int index = _protocolCombo->findText(_protocol);
    _protocolCombo->setCurrentIndex(index);
}

void SettingsPage::_loadSettings()
{
    const QString ip = _settingsService->getIp();
    const qint64 port = _settingsService->getPort();
    const QString protocol = _settingsService->getProtocol();
    const bool waitAck = _settingsService->getWaitAck();

    _ipController->setText(ip);
    _portController->setText(QString::number(port));
    _protocol = protocol;
    _waitForAck = waitAck;
    _showProtocol();
    _waitAckCheck->setChecked(_waitForAck);
}

void SettingsPage::_saveSettings()
{
    _settingsService->saveIp(_ipController->text());
    _settingsService->savePort(parseIntegerOr(_portController->text(), fallbackPort));
    _settingsService->saveProtocol(_protocol);
    _settingsService->saveWaitAck(_waitForAck);
    Q_EMIT settingsSaved();

    NoticeBar::showNotice(this, AppLocalizations::of(this).translate(QStringLiteral("save")));
}
