#pragma once

#include "responder.h"
#include "result.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <chrono>

// The command line of tessaly-listen.
struct ListenerOptions
{
    static constexpr quint16 defaultPort = 2575;
    // The latest --delay writes an answer.
    static constexpr std::chrono::milliseconds mostDelay {3'600'000};

    QHostAddress host = QHostAddress(QHostAddress::LocalHost);
    quint16 port = defaultPort; // 0: a free port, reported when listening
    bool udp = false;
    bool print = false;
    QString saveFile;
    // How messages are answered, and the faults injected into the answers.
    ResponderOptions responder;
    bool oneFramePerRead = false;
    // --tls with --cert and --key; --client-ca makes a client certificate required.
    bool tls = false;
    QString certificateFile;
    QString keyFile;
    QString clientCaFile;
    QString keyPassphraseFile; // empty: TESSALY_KEY_PASSPHRASE, if set
    bool showHelp = false;
    bool showVersion = false;

    // arguments[0] is the program. The reason, in one line, when they cannot be used.
    static Result<ListenerOptions> parse(const QStringList &arguments);
    // The synopsis shown after an error.
    static QString usage();
    // --help: the synopsis, every option and the exit statuses.
    static QString help();
};
