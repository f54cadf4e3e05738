#include "listener_options.h"

#include "integer_text.h"

#include <QCommandLineParser>

namespace {

const QString hostOption = QStringLiteral("host");
const QString portOption = QStringLiteral("port");
const QString udpOption = QStringLiteral("udp");
const QString nakEveryOption = QStringLiteral("nak-every");
const QString printOption = QStringLiteral("print");
const QString saveOption = QStringLiteral("save");
const QString helpOption = QStringLiteral("help");
const QString versionOption = QStringLiteral("version");

} // namespace

std::optional<ListenerOptions> ListenerOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {hostOption, QString(), QStringLiteral("address")},
        {portOption, QString(), QStringLiteral("port")},
        {udpOption, QString()},
        {nakEveryOption, QString(), QStringLiteral("k")},
        {printOption, QString()},
        {saveOption, QString(), QStringLiteral("file")},
        {{QStringLiteral("h"), helpOption}, QString()},
        {versionOption, QString()},
    });
    const auto fail = [error](const QString &text) {
        *error = text;
        return std::nullopt;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '") % parser.positionalArguments().first()
                    % u'\'');

    ListenerOptions options;
    if (parser.isSet(helpOption)) {
        options.showHelp = true;
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.showVersion = true;
        return options;
    }
    if (parser.isSet(hostOption)) {
        const QString host = parser.value(hostOption).trimmed();
        if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
            options.host = QHostAddress(QHostAddress::LocalHost);
        else if (!options.host.setAddress(host))
            return fail(QStringLiteral("--host needs a numeric IPv4 or IPv6 address, not '") % host
                        % u'\'');
    }
    if (parser.isSet(portOption)) {
        const std::optional<qint64> port = parseInteger(parser.value(portOption));
        if (!port || *port < 0 || *port > 65535)
            return fail(QStringLiteral("--port needs a number from 0 to 65535, not '")
                        % parser.value(portOption) % u'\'');
        options.port = static_cast<quint16>(*port);
    }
    if (parser.isSet(nakEveryOption)) {
        const std::optional<qint64> k = parseInteger(parser.value(nakEveryOption));
        if (!k || *k < 1)
            return fail(QStringLiteral("--nak-every needs a whole number of at least 1, not '")
                        % parser.value(nakEveryOption) % u'\'');
        options.nakEvery = *k;
    }
    options.udp = parser.isSet(udpOption);
    options.print = parser.isSet(printOption);
    if (parser.isSet(saveOption)) {
        options.saveFile = parser.value(saveOption);
        if (options.saveFile.isEmpty())
            return fail(QStringLiteral("--save needs a file name"));
    }
    return options;
}

QString ListenerOptions::usage()
{
    return QStringLiteral("Usage: tessaly-listen [--host ADDRESS] [--port PORT] [--udp] "
                          "[--nak-every K] [--print] [--save FILE]\n"
                          "Try 'tessaly-listen --help' for more.");
}

QString ListenerOptions::help()
{
    return QStringLiteral(
        "Usage: tessaly-listen [--host ADDRESS] [--port PORT] [--udp] [--nak-every K] [--print] "
        "[--save FILE]\n"
        "\n"
        "An MLLP test listener: accepts any number of TCP connections, answers every HL7 message\n"
        "with an ACK (MSA|AA|<MSH-10>) and counts the messages by type (MSH-9). Ctrl+C or SIGTERM\n"
        "ends it with a summary.\n"
        "\n"
        "Options:\n"
        "  --host ADDRESS  numeric address to listen on (default 127.0.0.1; localhost allowed)\n"
        "  --port PORT     port, 0 to 65535 (default 2575; 0 picks a free port, printed in the\n"
        "                  first line: \"Listening on HOST:PORT (TCP)\")\n"
        "  --udp           also take MLLP frames as UDP datagrams on the same port (not answered)\n"
        "  --nak-every K   answer every K-th message with MSA|AE instead of MSA|AA\n"
        "  --print         print every message, one segment per line, then an empty line\n"
        "  --save FILE     append every message to FILE: one message per line, segments\n"
        "                  separated by CR as on the wire, each message ended by LF\n"
        "  -h, --help      this text\n"
        "  --version       the version of tessaly-listen\n"
        "\n"
        "Exit status:\n"
        "  0  ended by Ctrl+C or SIGTERM\n"
        "  1  the --save file cannot be opened\n"
        "  2  bad arguments\n"
        "  3  the address cannot be bound (port in use, address not local)\n");
}
