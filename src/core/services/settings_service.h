#pragma once

#include "connection_target.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QSettings;
class QVariant;

// The program's settings in the preferences store: the connection target and the saved patient
// list. One instance serves the whole program; every view observes changed() instead of asking
// the others to reload. Every write is flushed at once. Reading is strict: a stored value of the
// wrong shape gives the key's default and one diagnostic line, never a silent default.
class SettingsService final : public QObject
{
    Q_OBJECT

public:
    // The keys, stored as "target_ip", "target_port", "protocol", "wait_ack", "patients_data".
    enum class Key { targetIp, targetPort, protocol, waitAck, patientsData };
    Q_ENUM(Key)

    // Empty path: the path given to setDefaultSettingsFilePath, or when that is empty the
    // platform store of "Quivran" "Tessaly" in native format. Otherwise an INI file at the path.
    explicit SettingsService(const QString &settingsFilePath = {}, QObject *parent = nullptr);
    ~SettingsService() override;
    Q_DISABLE_COPY_MOVE(SettingsService)

    static QString keyText(Key key);

    QString getIp();
    quint16 getPort();
    Transport getProtocol();
    bool getWaitAck();
    QString getPatientsData();
    // The four connection settings as one target.
    ConnectionTarget target();

    void saveIp(const QString &ip);
    void savePort(quint16 port);
    void saveProtocol(Transport protocol);
    void saveWaitAck(bool waitAck);
    void savePatientsData(const QString &document);
    // Writes the four connection keys in the order ip, port, protocol, wait-for-ACK.
    void saveTarget(const ConnectionTarget &target);

    // The store used by every service created with an empty path (empty = the platform store).
    static void setDefaultSettingsFilePath(const QString &path);

Q_SIGNALS:
    // A write changed what the store holds under this key.
    void changed(SettingsService::Key key);

private:
    QSettings &_getPrefs();
    // The stored text, or nothing when the key is absent or holds no single value.
    std::optional<QString> _readText(Key key, const QString &defaultText);
    void _reportUnusable(Key key, const QString &stored, const QString &expected,
                         const QString &defaultText);
    void _write(Key key, const QVariant &value);

    QString _settingsFilePath;
    std::unique_ptr<QSettings> prefs;
    // The stored texts already reported as unusable, so that each is said once.
    QHash<Key, QString> _reported;
};
