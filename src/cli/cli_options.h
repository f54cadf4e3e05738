#pragma once

#include "models/device_type.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of tessaly-cli: "run" simulates the patient list, "send" is the load mode.
struct CliOptions
{
    enum class Command { run, send };

    Command command = Command::run;
    QString host;
    quint16 port = 0;
    bool udp = false;
    bool waitAck = true;
    bool json = false;

    // run
    std::optional<qint64> durationSeconds; // none: until Ctrl+C
    std::optional<qint64> patients; // none: the saved list
    QString settingsFile; // empty: TESSALY_SETTINGS_FILE, else the user's store

    // send
    qint64 count = 0;
    DeviceType kind = DeviceType::monitor;
    qint64 window = 1; // 0: no limit
    qint64 timeoutSeconds = 10;

    bool showHelp = false;

    // arguments[0] is the program. Nothing, with one line in error, when they cannot be used.
    static std::optional<CliOptions> parse(const QStringList &arguments, QString *error);
    // "HOST:PORT" or "[IPv6]:PORT" with a port from 1 to 65535.
    static bool parseTarget(const QString &text, QString *host, quint16 *port, QString *error);
    // The --kind names: monitor, ventilator, bloodgas, infusion.
    static std::optional<DeviceType> kindFromName(const QString &name);
    static QString kindName(DeviceType kind);

    // "HOST:PORT", with brackets around an IPv6 address.
    QString target() const;
    QString protocol() const { return udp ? QStringLiteral("UDP") : QStringLiteral("TCP"); }

    static QString usage();
    static QString help();
};
