#include "settings_service.h"

#include "diagnostics.h"
#include "integer_text.h"

#include <QSettings>

#include <optional>

namespace {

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

// A stored text in a diagnostic line: quoted, with control characters spelt out, on one line.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x") % QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else if (c == u'"' || c == u'\\')
            out += u'\\' % QString(c);
        else
            out += c;
    }
    return out + u'"';
}

} // namespace

SettingsService::SettingsService(const QString &settingsFilePath, QObject *parent)
    : QObject(parent),
      _settingsFilePath(settingsFilePath.isEmpty() ? defaultSettingsFilePath() : settingsFilePath)
{ }

SettingsService::~SettingsService() = default;

void SettingsService::setDefaultSettingsFilePath(const QString &path)
{
    defaultSettingsFilePath() = path;
}

QString SettingsService::keyText(Key key)
{
    switch (key) {
    case Key::targetIp:
        return QStringLiteral("target_ip");
    case Key::targetPort:
        return QStringLiteral("target_port");
    case Key::protocol:
        return QStringLiteral("protocol");
    case Key::waitAck:
        return QStringLiteral("wait_ack");
    case Key::patientsData:
        return QStringLiteral("patients_data");
    }
    Q_UNREACHABLE();
    return {};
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

std::optional<QString> SettingsService::_readText(Key key, const QString &defaultText)
{
    const QVariant value = _getPrefs().value(keyText(key));
    if (!value.isValid())
        return std::nullopt;
    // An INI value with unquoted commas comes back as a list: a document saved by hand without
    // its quotes, or a value that was never the program's.
    if (value.userType() == QMetaType::QStringList) {
        const QStringList parts = value.toStringList();
        const QString stored = parts.join(QStringLiteral(", "));
        if (!_reported.contains(key) || _reported.value(key) != stored) {
            _reported.insert(key, stored);
            qCInfo(lcSettings).noquote() << u"Stored " % keyText(key) % u" is a list of "
                    % QString::number(parts.size())
                    % u" values, not one (quote a value that holds commas); using " % defaultText;
        }
        return std::nullopt;
    }
    return value.toString();
}

void SettingsService::_reportUnusable(Key key, const QString &stored, const QString &expected,
                                      const QString &defaultText)
{
    if (_reported.contains(key) && _reported.value(key) == stored)
        return;
    _reported.insert(key, stored);
    qCInfo(lcSettings).noquote() << u"Stored " % keyText(key) % u' ' % quoted(stored) % u" is not "
            % expected % u"; using " % defaultText;
}

QString SettingsService::getIp()
{
    return _readText(Key::targetIp, ConnectionTarget::defaultHost)
        .value_or(ConnectionTarget::defaultHost);
}

quint16 SettingsService::getPort()
{
    const QString defaultText = QString::number(ConnectionTarget::defaultPort);
    const std::optional<QString> stored = _readText(Key::targetPort, defaultText);
    if (!stored)
        return ConnectionTarget::defaultPort;
    const Result<quint16> port = ConnectionTarget::parsePort(*stored);
    if (!port)
        _reportUnusable(Key::targetPort, *stored, QStringLiteral("a port from 1 to 65535"),
                        defaultText);
    return port.valueOr(ConnectionTarget::defaultPort);
}

Transport SettingsService::getProtocol()
{
    const QString defaultText = transportText(Transport::tcp);
    const std::optional<QString> stored = _readText(Key::protocol, defaultText);
    if (!stored)
        return Transport::tcp;
    const std::optional<Transport> transport = transportFromText(*stored);
    if (!transport)
        _reportUnusable(Key::protocol, *stored, QStringLiteral("TCP or UDP"), defaultText);
    return transport.value_or(Transport::tcp);
}

bool SettingsService::getWaitAck()
{
    const QString defaultText = QStringLiteral("true");
    const std::optional<QString> stored = _readText(Key::waitAck, defaultText);
    if (!stored)
        return true;
    const std::optional<bool> waitAck = parseBoolean(*stored);
    if (!waitAck)
        _reportUnusable(Key::waitAck, *stored, QStringLiteral("true, false, 1 or 0"), defaultText);
    return waitAck.value_or(true);
}

QString SettingsService::getPatientsData()
{
    return _readText(Key::patientsData, QStringLiteral("the default patients")).value_or(QString());
}

ConnectionTarget SettingsService::target()
{
    ConnectionTarget target;
    target.host = getIp();
    target.port = getPort();
    target.transport = getProtocol();
    target.waitForAck = getWaitAck();
    return target;
}

void SettingsService::_write(Key key, const QVariant &value)
{
    QSettings &settings = _getPrefs();
    const QString name = keyText(key);
    const QVariant before = settings.value(name);
    settings.setValue(name, value);
    // Flushed at once: the next run reads the store next.
    settings.sync();
    if (!before.isValid() || before.toString() != value.toString()
        || before.userType() == QMetaType::QStringList)
        Q_EMIT changed(key);
}

void SettingsService::saveIp(const QString &ip)
{
    _write(Key::targetIp, ip);
}

void SettingsService::savePort(quint16 port)
{
    _write(Key::targetPort, qint64(port));
}

void SettingsService::saveProtocol(Transport protocol)
{
    _write(Key::protocol, transportText(protocol));
}

void SettingsService::saveWaitAck(bool waitAck)
{
    _write(Key::waitAck, waitAck);
}

void SettingsService::savePatientsData(const QString &document)
{
    _write(Key::patientsData, document);
}

void SettingsService::saveTarget(const ConnectionTarget &target)
{
    saveIp(target.host);
    savePort(target.port);
    saveProtocol(target.transport);
    saveWaitAck(target.waitForAck);
}
