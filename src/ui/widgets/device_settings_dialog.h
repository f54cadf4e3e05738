#pragma once

#include <QDialog>

class Device;
class QLineEdit;
class QPushButton;

// Edits a device's sending interval. Save accepts 5 to 600 seconds and completes the dialog with
// Accepted; a value outside refuses with a notice and keeps the dialog open.
class DeviceSettingsDialog final : public QDialog
{
    Q_OBJECT

public:
    static constexpr qint64 minimumInterval = 5;
    static constexpr qint64 maximumInterval = 600;

    explicit DeviceSettingsDialog(Device &device, QWidget *parent = nullptr);
    ~DeviceSettingsDialog() override;

    Device &device;

private:
    void _save();

    QLineEdit *_intervalController = nullptr;
    QPushButton *_cancelButton = nullptr;
    QPushButton *_saveButton = nullptr;
};
