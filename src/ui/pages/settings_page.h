#pragma once

#include "services/connection_target.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Workspace;

// The second tab: the four connection settings in a form, written to the store on Save. The form
// keeps the user's unsaved edits; a field without one follows the store, whoever changed it.
// While a run uses the target the form is locked.
class SettingsPage final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPage(Workspace &workspace, QWidget *parent = nullptr);
    ~SettingsPage() override;

private:
    // The fields, for the edits the user has not saved yet.
    enum Field { ipField = 1, portField = 2, protocolField = 4, waitAckField = 8 };

    void _buildForm();
    void _loadSettings(int fields);
    void _saveSettings();
    void _showProtocol();
    void _showLock();

    Workspace &_workspace;
    QLineEdit *_ipController = nullptr;
    QLineEdit *_portController = nullptr;
    Transport _protocol = Transport::tcp;
    bool _waitForAck = true;
    int _edited = 0;

    QComboBox *_protocolCombo = nullptr;
    QCheckBox *_waitAckCheck = nullptr;
    QPushButton *_saveButton = nullptr;
    QLabel *_lockHint = nullptr;
};
