#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SettingsService;

// The second tab: the four connection settings in a form, written to the store on Save. The page
// has its own SettingsService and its own copy of the values; only the store is shared with the
// home page.
class SettingsPage final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPage(QWidget *parent = nullptr);
    ~SettingsPage() override;

Q_SIGNALS:
    // All four values have been written to the store.
    void settingsSaved();

private:
    void _buildForm();
    void _loadSettings();
    void _saveSettings();
    void _showProtocol();

    std::unique_ptr<SettingsService> _settingsService;
    QLineEdit *_ipController = nullptr;
    QLineEdit *_portController = nullptr;
    QString _protocol = QStringLiteral("TCP");
    bool _waitForAck = true;

    QComboBox *_protocolCombo = nullptr;
    QCheckBox *_waitAckCheck = nullptr;
    QPushButton *_saveButton = nullptr;
};
