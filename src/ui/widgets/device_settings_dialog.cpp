#include "widgets/device_settings_dialog.h"

#include "app/theme.h"
#include "diagnostics.h"
#include "integer_text.h"
#include "models/device.h"
#include "widgets/dialog_chrome.h"
#include "widgets/outlined_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DeviceSettingsDialog::DeviceSettingsDialog(Device &device, QWidget *parent)
    : QDialog(parent), device(device)
{
    setObjectName(QStringLiteral("deviceSettingsDialog"));

    auto *content = new QWidget;
    content->setMinimumWidth(280);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    _intervalController = new QLineEdit(QString::number(device.interval));
    _intervalController->setObjectName(QStringLiteral("intervalField"));
    // A hint for on-screen keyboards only: any text can still be typed.
    _intervalController->setInputMethodHints(Qt::ImhPreferNumbers);
    column->addWidget(new OutlinedField(QStringLiteral("Interval (seconds)"), _intervalController));

    auto *hint = new QLabel(QStringLiteral("5-600 seconds"));
    hint->setObjectName(QStringLiteral("intervalHint"));
    hint->setFont(theme::font(12));
    hint->setContentsMargins(16, 0, 0, 0);
    theme::setTextColor(hint, theme::onSurfaceVariant());
    column->addWidget(hint);

    const dialogChrome::Buttons buttons = dialogChrome::build(
        *this, symbol(device.type) % u' ' % displayName(device.type) % u" Settings", content);
    _cancelButton = buttons.cancel;
    _saveButton = buttons.save;
    QObject::connect(_saveButton, &QPushButton::clicked, this, &DeviceSettingsDialog::_save);
}

DeviceSettingsDialog::~DeviceSettingsDialog() = default;

void DeviceSettingsDialog::_save()
{
    const qint64 interval = parseIntegerOr(_intervalController->text(), device.interval);
    qCInfo(lcUi).noquote() << (QStringLiteral("Saving interval: ") % QString::number(interval)
                               % u" for " % displayName(device.type));
    if (interval < minimumInterval || interval > maximumInterval) {
        dialogChrome::showNotice(*this, QStringLiteral("Interval must be between 5-600 seconds"));
        return;
    }
    device.interval = interval;
    qCInfo(lcUi).noquote() << QStringLiteral("Interval saved: ") % QString::number(interval);
    accept();
}
