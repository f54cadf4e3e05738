#pragma once

#include <QString>

#include <memory>

class QSettings;
class QVariant;

// Typed access to the connection settings and the saved patient list in the preferences store.
// Every read goes to the store and every write is flushed at once, so two services on the same
// store always see each other's values.
class SettingsService final
{
public:
    // Empty path: the path given to setDefaultSettingsFilePath, or when that is empty the
    // platform store of "Quivran" "Tessaly" in native format. Otherwise an INI file at the path.
    explicit SettingsService(const QString &settingsFilePath = {});
    ~SettingsService();
    Q_DISABLE_COPY_MOVE(SettingsService)

    QString getIp();
    qint64 getPort();
    QString getProtocol();
    bool getWaitAck();
    QString getPatientsData();

    void saveIp(const QString &ip);
    void savePort(qint64 port);
    void saveProtocol(const QString &protocol);
    void saveWaitAck(bool waitAck);
    void savePatientsData(const QString &document);

    // The store used by every service created with an empty path (empty = the platform store).
    static void setDefaultSettingsFilePath(const QString &path);

private:
    QSettings &_getPrefs();
    QString _readText(const QString &key, const QString &fallback);
    void _write(const QString &key, const QVariant &value);

    QString _settingsFilePath;
    std::unique_ptr<QSettings> prefs;
};
