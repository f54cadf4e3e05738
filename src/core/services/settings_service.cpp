#include "settings_service.h"

#include "integer_text.h"

#include <QSettings>

#include <optional>

namespace {

const QString keyIp = QStringLiteral("target_ip");
const QString keyPort = QStringLiteral("target_port");
const QString keyProtocol = QStringLiteral("protocol");
const QString keyWaitAck = QStringLiteral("wait_ack");
const QString keyPatientsData = QStringLiteral("patients_data");

constexpr qint64 defaultPort = 2575;
constexpr bool defaultWaitAck = true;

QString &defaultSettingsFilePath()
{
    static QString path;
    return path;
}

// The INI store gives every value back as text, and a hand-edited file may hold anything, so a
// boolean is read from its text: true/false in any case, or 1/0.
std::optional<bool> parseBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0 || trimmed == u"1")
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0 || trimmed == u"0")
        return false;
    return std::nullopt;
}

} // namespace

SettingsService::SettingsService(const QString &settingsFilePath)
    : _settingsFilePath(settingsFilePath.isEmpty() ? defaultSettingsFilePath() : settingsFilePath)
{ }

SettingsService::~SettingsService() = default;

void SettingsService::setDefaultSettingsFilePath(const QString &path)
{
    defaultSettingsFilePath() = path;
}

QSettings &SettingsService::_getPrefs()
{
    if (!prefs) {
        if (_settingsFilePath.isEmpty())
            prefs
                = std::make_unique<QSettings>(QStringLiteral("Quivran"), QStringLiteral("Tessaly"));
        else
            prefs = std::make_unique<QSettings>(_settingsFilePath, QSettings::IniFormat);
    }
    return *prefs;
}

QString SettingsService::_readText(const QString &key, const QString &fallback)
{
    const QVariant value = _getPrefs().value(key);
    return value.isValid() ? value.toString() : fallback;
}

void SettingsService::_write(const QString &key, const QVariant &value)
{
    QSettings &settings = _getPrefs();
    settings.setValue(key, value);
    // Flushed at once: the other page's service, or the next run, reads the store next.
    settings.sync();
}

QString SettingsService::getIp()
{
    return _readText(keyIp, QStringLiteral("192.168.1.100"));
}

qint64 SettingsService::getPort()
{
    const QVariant value = _getPrefs().value(keyPort);
    if (!value.isValid())
        return defaultPort;
    return parseInteger(value.toString()).value_or(defaultPort);
}

QString SettingsService::getProtocol()
{
    return _readText(keyProtocol, QStringLiteral("TCP"));
}

bool SettingsService::getWaitAck()
{
    const QVariant value = _getPrefs().value(keyWaitAck);
    if (!value.isValid())
        return defaultWaitAck;
    return parseBoolean(value.toString()).value_or(defaultWaitAck);
}

QString SettingsService::getPatientsData()
{
    return _readText(keyPatientsData, QString());
}

void SettingsService::saveIp(const QString &ip)
{
    _write(keyIp, ip);
}

void SettingsService::savePort(qint64 port)
{
    _write(keyPort, port);
}

void SettingsService::saveProtocol(const QString &protocol)
{
    _write(keyProtocol, protocol);
}

void SettingsService::saveWaitAck(bool waitAck)
{
    _write(keyWaitAck, waitAck);
}

void SettingsService::savePatientsData(const QString &document)
{
    _write(keyPatientsData, document);
}
