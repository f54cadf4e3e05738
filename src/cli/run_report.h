#pragma once

#include "models/device_type.h"

#include <QString>
#include <QStringList>

#include <array>

// The outcome of "tessaly-cli run", for the summary and the exit status.
struct RunReport
{
    QString target;
    QString protocol;
    bool waitAck = true;
    bool connected = false; // the first connection was opened
    bool connectedAtEnd = false; // connected when the run ended
    bool interrupted = false; // ended by Ctrl+C, not by --duration
    double seconds = 0; // on the scaled clock
    qint64 patients = 0; // selected patients
    qint64 devices = 0; // enabled devices of the selected patients
    qint64 sent = 0;
    qint64 acknowledged = 0;
    qint64 negative = 0; // answered with AE, AR, CE or CR
    qint64 unanswered = 0; // awaited replies lost with the connection or at the end
    qint64 sendErrors = 0; // messages the sender could not hand to the transport
    qint64 reconnections = 0;
    std::array<qint64, allDeviceTypes.size()> sentByKind {};

    qint64 failed() const { return negative + unanswered + sendErrors; }
    double rate() const { return seconds > 0 ? static_cast<double>(sent) / seconds : 0; }
    // 3 without a connection at the start or at the end, 4 with any failed message, else 0.
    int exitCode() const;
    // One compact JSON object.
    QString toJson() const;
    QStringList textLines() const;
};
