#include "cli_options.h"

#include "integer_text.h"
#include "time/message_numbers.h"

#include <QCommandLineParser>

namespace {

const QString targetOption = QStringLiteral("target");
const QString udpOption = QStringLiteral("udp");
const QString noWaitAckOption = QStringLiteral("no-wait-ack");
const QString jsonOption = QStringLiteral("json");
const QString durationOption = QStringLiteral("duration");
const QString patientsOption = QStringLiteral("patients");
const QString settingsOption = QStringLiteral("settings");
const QString countOption = QStringLiteral("count");
const QString kindOption = QStringLiteral("kind");
const QString windowOption = QStringLiteral("window");
const QString timeoutOption = QStringLiteral("timeout");
const QString responseTimeoutOption = QStringLiteral("response-timeout");
const QString resendsOption = QStringLiteral("resends");
const QString encodingOption = QStringLiteral("encoding");
const QString inFlightOption = QStringLiteral("in-flight");
const QString queueOption = QStringLiteral("queue-while-disconnected");
const QString logOption = QStringLiteral("log");
const QString logFormatOption = QStringLiteral("log-format");
const QString staggerOption = QStringLiteral("stagger");
const QString profileOption = QStringLiteral("profile");
const QString seedOption = QStringLiteral("seed");
const QString scenarioOption = QStringLiteral("scenario");
const QString sendingApplicationOption = QStringLiteral("sending-application");
const QString sendingFacilityOption = QStringLiteral("sending-facility");
const QString receivingApplicationOption = QStringLiteral("receiving-application");
const QString receivingFacilityOption = QStringLiteral("receiving-facility");
const QString helpOption = QStringLiteral("help");
const QString patientsFileOption = QStringLiteral("patients-file");
const QString shardOption = QStringLiteral("shard");
const QString waitForTargetOption = QStringLiteral("wait-for-target");
const QString statusJsonOption = QStringLiteral("status-json");
const QString tlsOption = QStringLiteral("tls");
const QString caOption = QStringLiteral("ca");
const QString certOption = QStringLiteral("cert");
const QString keyOption = QStringLiteral("key");
const QString keyPassphraseFileOption = QStringLiteral("key-passphrase-file");
const QString serverNameOption = QStringLiteral("server-name");

constexpr qint64 mostPatients = 100000;

// The option's value as a whole number from low to high, or an error line.
std::optional<qint64> integerOption(const QCommandLineParser &parser, const QString &name,
                                    qint64 low, qint64 high, QString *error)
{
    const QString text = parser.value(name);
    const std::optional<qint64> value = parseInteger(text);
    if (value && *value >= low && *value <= high)
        return value;
    *error = QStringLiteral("--") % name % QStringLiteral(" needs a whole number from ")
        % QString::number(low) % QStringLiteral(" to ") % QString::number(high)
        % QStringLiteral(", not '") % text % u'\'';
    return std::nullopt;
}

// --sending-application and --sending-facility: "TEXT" for every kind or "KIND=TEXT" for one,
// repeatable; later values win.
bool sendingOption(const QCommandLineParser &parser, const QString &name,
                   std::array<QString, 4> &fields, QString *error)
{
    for (const QString &value : parser.values(name)) {
        const qsizetype equals = value.indexOf(u'=');
        const std::optional<DeviceType> kind
            = equals > 0 ? CliOptions::kindFromName(value.left(equals)) : std::nullopt;
        const QString text = kind ? value.mid(equals + 1) : value;
        if (text.isEmpty()) {
            *error = QStringLiteral("--") % name % QStringLiteral(" needs a text, or KIND=TEXT");
            return false;
        }
        if (kind) {
            fields[std::size_t(*kind)] = text;
        } else {
            fields.fill(text);
        }
    }
    return true;
}

// --shard INDEX/COUNT, or auto/COUNT with the index from the Indexed Job's variable.
std::optional<CliOptions::Shard> shardValue(const QString &text, const QString &jobIndex,
                                            QString *error)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        *error = QStringLiteral("--shard needs INDEX/COUNT or auto/COUNT, not '") % text % u'\'';
        return std::nullopt;
    }
    const std::optional<qint64> count = parseInteger(QStringView(text).mid(slash + 1));
    if (!count || *count < 1 || *count > MessageNumbers::mostShards) {
        *error = QStringLiteral("--shard needs a COUNT from 1 to ")
            % QString::number(MessageNumbers::mostShards) % QStringLiteral(", not '") % text
            % u'\'';
        return std::nullopt;
    }
    const QString indexText = text.left(slash);
    const bool automatic = indexText == u"auto";
    if (automatic && jobIndex.isEmpty()) {
        *error = QStringLiteral("--shard ") % text % QStringLiteral(": ")
            % QLatin1StringView(CliOptions::jobIndexVariable)
            % QStringLiteral(" is not set (it is set in the pods of a Kubernetes Indexed Job)");
        return std::nullopt;
    }
    const std::optional<qint64> index = parseInteger(automatic ? jobIndex : indexText);
    if (!index || *index < 0 || *index >= *count) {
        if (automatic)
            *error = QStringLiteral("--shard ") % text % QStringLiteral(": ")
                % QLatin1StringView(CliOptions::jobIndexVariable) % QStringLiteral(" is '")
                % jobIndex % QStringLiteral("', not an index from 0 to ")
                % QString::number(*count - 1);
        else
            *error = QStringLiteral("--shard needs an INDEX from 0 to ")
                % QString::number(*count - 1) % QStringLiteral(", not '") % text % u'\'';
        return std::nullopt;
    }
    return CliOptions::Shard {*index, *count};
}

} // namespace

QString CliOptions::Shard::text() const
{
    return QString::number(index) % u'/' % QString::number(count);
}

std::optional<CliOptions> CliOptions::parse(const QStringList &arguments, QString *error,
                                            const QString &jobIndex)
{
    const auto fail = [error](const QString &text) {
        *error = text;
        return std::nullopt;
    };

    CliOptions options;
    QStringList rest = arguments.mid(1);
    if (rest.isEmpty())
        return fail(QStringLiteral("no command given: use run or send"));
    const QString command = rest.takeFirst();
    if (command == u"-h" || command == u"--help" || command == u"help") {
        options.showHelp = true;
        return options;
    }
    if (command == u"--version") {
        options.showVersion = true;
        return options;
    }
    if (command == u"run")
        options.command = Command::run;
    else if (command == u"send")
        options.command = Command::send;
    else if (command.startsWith(u'-'))
        return fail(QStringLiteral("no command given before '") % command
                    % QStringLiteral("': use run or send"));
    else
        return fail(QStringLiteral("unknown command '") % command
                    % QStringLiteral("': use run or send"));
    const bool run = options.command == Command::run;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {targetOption, QString(), QStringLiteral("host:port")},
        {udpOption, QString()},
        {tlsOption, QString()},
        {caOption, QString(), QStringLiteral("file")},
        {certOption, QString(), QStringLiteral("file")},
        {keyOption, QString(), QStringLiteral("file")},
        {keyPassphraseFileOption, QString(), QStringLiteral("file")},
        {serverNameOption, QString(), QStringLiteral("name")},
        {noWaitAckOption, QString()},
        {jsonOption, QString()},
        {responseTimeoutOption, QString(), QStringLiteral("seconds")},
        {resendsOption, QString(), QStringLiteral("n")},
        {encodingOption, QString(), QStringLiteral("charset")},
        {logOption, QString(), QStringLiteral("file")},
        {logFormatOption, QString(), QStringLiteral("format")},
        {profileOption, QString(), QStringLiteral("profile")},
        {seedOption, QString(), QStringLiteral("n")},
        {scenarioOption, QString(), QStringLiteral("file")},
        {sendingApplicationOption, QString(), QStringLiteral("text")},
        {sendingFacilityOption, QString(), QStringLiteral("text")},
        {receivingApplicationOption, QString(), QStringLiteral("text")},
        {receivingFacilityOption, QString(), QStringLiteral("text")},
        {{QStringLiteral("h"), helpOption}, QString()},
    });
    if (run) {
        parser.addOptions({
            {durationOption, QString(), QStringLiteral("seconds")},
            {patientsOption, QString(), QStringLiteral("n")},
            {settingsOption, QString(), QStringLiteral("file")},
            {inFlightOption, QString(), QStringLiteral("w")},
            {queueOption, QString()},
            {staggerOption, QString(), QStringLiteral("ms")},
            {patientsFileOption, QString(), QStringLiteral("file")},
            {shardOption, QString(), QStringLiteral("index/count")},
            {waitForTargetOption, QString()},
            {statusJsonOption, QString()},
        });
    } else {
        parser.addOptions({
            {countOption, QString(), QStringLiteral("n")},
            {kindOption, QString(), QStringLiteral("kind")},
            {windowOption, QString(), QStringLiteral("w")},
            {timeoutOption, QString(), QStringLiteral("seconds")},
        });
    }
    rest.prepend(arguments.value(0));
    if (!parser.parse(rest))
        return fail(command % QStringLiteral(": ") % parser.errorText());
    if (parser.isSet(helpOption)) {
        options.showHelp = true;
        return options;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '") % parser.positionalArguments().first()
                    % u'\'');

    if (!parser.isSet(targetOption))
        return fail(QStringLiteral("no target given: use --target HOST:PORT"));
    const Result<ConnectionTarget> target
        = ConnectionTarget::parseAddress(parser.value(targetOption));
    if (!target)
        return fail(QStringLiteral("--target: ") % target.reason());
    options.target = target.value();
    options.target.transport = parser.isSet(udpOption) ? Transport::udp : Transport::tcp;
    if (parser.isSet(tlsOption)) {
        if (parser.isSet(udpOption))
            return fail(QStringLiteral("--tls cannot go with --udp: TLS needs a connection"));
        options.target.transport = Transport::tls;
    }
    for (const auto &[name, field] :
         {std::pair {caOption, &options.target.tls.caFile},
          std::pair {certOption, &options.target.tls.certificateFile},
          std::pair {keyOption, &options.target.tls.keyFile},
          std::pair {keyPassphraseFileOption, &options.keyPassphraseFile},
          std::pair {serverNameOption, &options.target.tls.serverName}}) {
        if (!parser.isSet(name))
            continue;
        if (options.target.transport != Transport::tls)
            return fail(QStringLiteral("--") % name % QStringLiteral(" needs --tls"));
        *field = parser.value(name).trimmed();
        if (field->isEmpty())
            return fail(QStringLiteral("--") % name
                        % (name == serverNameOption ? QStringLiteral(" needs a name")
                                                    : QStringLiteral(" needs a file name")));
    }
    if (options.target.tls.certificateFile.isEmpty() != options.target.tls.keyFile.isEmpty())
        return fail(QStringLiteral("--cert and --key go together: a client certificate needs its "
                                   "key"));
    options.target.waitForAck = !parser.isSet(noWaitAckOption);
    options.json = parser.isSet(jsonOption);
    if (parser.isSet(responseTimeoutOption)) {
        const std::optional<qint64> seconds = integerOption(
            parser, responseTimeoutOption, 0, DeliveryOptions::mostResponseTimeout.count(), error);
        if (!seconds)
            return std::nullopt;
        options.delivery.responseTimeout = std::chrono::seconds(*seconds);
    }
    if (parser.isSet(resendsOption)) {
        const std::optional<qint64> resends
            = integerOption(parser, resendsOption, 0, DeliveryOptions::mostResends, error);
        if (!resends)
            return std::nullopt;
        options.delivery.resends = int(*resends);
    }
    if (parser.isSet(encodingOption)) {
        const std::optional<CharacterSet> set
            = hl7::characterSetFromName(parser.value(encodingOption));
        if (!set)
            return fail(QStringLiteral("--encoding needs ISO-8859-1 or UTF-8, not '")
                        % parser.value(encodingOption) % u'\'');
        options.characterSet = *set;
    }
    if (parser.isSet(profileOption)) {
        const std::optional<MessageProfile> profile = profileFromName(parser.value(profileOption));
        if (!profile)
            return fail(QStringLiteral("--profile needs classic, hl7-v2.5 or ihe-pcd-01, not '")
                        % parser.value(profileOption) % u'\'');
        options.profile = *profile;
    }
    if (parser.isSet(seedOption)) {
        bool ok = false;
        const quint64 seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok)
            return fail(
                QStringLiteral("--seed needs a whole number from 0 to 18446744073709551615, "
                               "not '")
                % parser.value(seedOption) % u'\'');
        options.seed = seed;
    }
    if (parser.isSet(scenarioOption)) {
        options.scenarioFile = parser.value(scenarioOption);
        if (options.scenarioFile.isEmpty())
            return fail(QStringLiteral("--scenario needs a file name"));
    }
    if (!sendingOption(parser, sendingApplicationOption, options.header.sendingApplication, error)
        || !sendingOption(parser, sendingFacilityOption, options.header.sendingFacility, error))
        return std::nullopt;
    for (const auto &[name, field] :
         {std::pair {receivingApplicationOption, &options.header.receivingApplication},
          std::pair {receivingFacilityOption, &options.header.receivingFacility}}) {
        if (!parser.isSet(name))
            continue;
        *field = parser.value(name);
        if (field->isEmpty())
            return fail(QStringLiteral("--") % name % QStringLiteral(" needs a text"));
    }
    if (parser.isSet(logOption)) {
        options.logFile = parser.value(logOption);
        if (options.logFile.isEmpty())
            return fail(QStringLiteral("--log needs a file name"));
    }
    if (parser.isSet(logFormatOption)) {
        const QString format = parser.value(logFormatOption);
        if (format == u"json")
            options.logFormat = traffic::ExportFormat::jsonLines;
        else if (format == u"hl7")
            options.logFormat = traffic::ExportFormat::hl7;
        else
            return fail(QStringLiteral("--log-format needs json or hl7, not '") % format % u'\'');
        if (!parser.isSet(logOption))
            return fail(QStringLiteral("--log-format needs --log FILE"));
    }

    if (run) {
        if (parser.isSet(durationOption)) {
            options.durationSeconds
                = integerOption(parser, durationOption, 1, qint64(365) * 24 * 3600, error);
            if (!options.durationSeconds)
                return std::nullopt;
        }
        if (parser.isSet(patientsOption)) {
            options.patients = integerOption(parser, patientsOption, 1, mostPatients, error);
            if (!options.patients)
                return std::nullopt;
        }
        if (parser.isSet(settingsOption)) {
            options.settingsFile = parser.value(settingsOption);
            if (options.settingsFile.isEmpty())
                return fail(QStringLiteral("--settings needs a file name"));
        }
        if (parser.isSet(patientsFileOption)) {
            options.patientsFile = parser.value(patientsFileOption);
            if (options.patientsFile.isEmpty())
                return fail(QStringLiteral("--patients-file needs a file name"));
        }
        // The store serves the run only for its patient list: each of the three names the
        // whole list, so two of them contradict each other.
        QStringList given;
        for (const QString &name : {patientsOption, patientsFileOption, settingsOption}) {
            if (parser.isSet(name))
                given.append(QStringLiteral("--") % name);
        }
        if (given.size() > 1)
            return fail(given.join(QStringLiteral(" and "))
                        % QStringLiteral(" each give the patient list: use one"));
        if (parser.isSet(shardOption)) {
            options.shard = shardValue(parser.value(shardOption), jobIndex, error);
            if (!options.shard)
                return std::nullopt;
        }
        options.waitForTarget = parser.isSet(waitForTargetOption);
        options.statusJson = parser.isSet(statusJsonOption);
        if (parser.isSet(inFlightOption)) {
            const std::optional<qint64> window
                = integerOption(parser, inFlightOption, 0, DeliveryOptions::mostWindow, error);
            if (!window)
                return std::nullopt;
            options.delivery.window = int(*window);
        }
        options.delivery.queueWhileDisconnected = parser.isSet(queueOption);
        if (parser.isSet(staggerOption)) {
            const std::optional<qint64> ms = integerOption(parser, staggerOption, 0, 60000, error);
            if (!ms)
                return std::nullopt;
            options.stagger = std::chrono::milliseconds(*ms);
        }
        return options;
    }

    if (!parser.isSet(countOption))
        return fail(QStringLiteral("no message count given: use --count N"));
    const std::optional<qint64> count
        = integerOption(parser, countOption, 1, qint64(1) << 40, error);
    if (!count)
        return std::nullopt;
    options.count = *count;
    if (parser.isSet(kindOption)) {
        const std::optional<DeviceType> kind = kindFromName(parser.value(kindOption));
        if (!kind)
            return fail(QStringLiteral("--kind needs monitor, ventilator, bloodgas or infusion, "
                                       "not '")
                        % parser.value(kindOption) % u'\'');
        options.kind = *kind;
    }
    if (parser.isSet(windowOption)) {
        const std::optional<qint64> window = integerOption(parser, windowOption, 0, 1000000, error);
        if (!window)
            return std::nullopt;
        options.window = *window;
    }
    if (parser.isSet(timeoutOption)) {
        const std::optional<qint64> timeout = integerOption(parser, timeoutOption, 1, 3600, error);
        if (!timeout)
            return std::nullopt;
        options.timeoutSeconds = *timeout;
    }
    return options;
}

std::optional<DeviceType> CliOptions::kindFromName(const QString &name)
{
    for (const DeviceType kind : allDeviceTypes) {
        if (name.compare(kindName(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

QString CliOptions::kindName(DeviceType kind)
{
    switch (kind) {
    case DeviceType::monitor:
        return QStringLiteral("monitor");
    case DeviceType::ventilator:
        return QStringLiteral("ventilator");
    case DeviceType::bloodGas:
        return QStringLiteral("bloodgas");
    case DeviceType::infusion:
        return QStringLiteral("infusion");
    }
    Q_UNREACHABLE();
    return {};
}

QString CliOptions::usage()
{
    return QStringLiteral(
        "Usage: tessaly-cli run --target HOST:PORT [--udp | --tls [TLS options]] [--no-wait-ack]\n"
        "                       [--duration SECONDS]\n"
        "                       [--patients N | --patients-file FILE | --settings FILE]\n"
        "                       [--shard INDEX/COUNT] [--wait-for-target] [--in-flight W]\n"
        "                       [--stagger MS] [--queue-while-disconnected] [message options]\n"
        "                       [delivery options] [--json] [--status-json]\n"
        "       tessaly-cli send --target HOST:PORT --count N [--kind KIND] [--window W]\n"
        "                       [--timeout SECONDS] [--udp | --tls [TLS options]]\n"
        "                       [--no-wait-ack] [message options] [delivery options] [--json]\n"
        "Try 'tessaly-cli --help' for more.");
}

QString CliOptions::help()
{
    return QStringLiteral(
        "Usage: tessaly-cli run --target HOST:PORT [--udp | --tls [TLS options]] [--no-wait-ack]\n"
        "                       [--duration SECONDS]\n"
        "                       [--patients N | --patients-file FILE | --settings FILE]\n"
        "                       [--shard INDEX/COUNT] [--wait-for-target] [--in-flight W]\n"
        "                       [--stagger MS] [--queue-while-disconnected] [message options]\n"
        "                       [delivery options] [--json] [--status-json]\n"
        "       tessaly-cli send --target HOST:PORT --count N [--kind KIND] [--window W]\n"
        "                       [--timeout SECONDS] [--udp | --tls [TLS options]]\n"
        "                       [--no-wait-ack] [message options] [delivery options] [--json]\n"
        "\n"
        "run   simulates a patient list (the saved one, a file's or a generated ward) as START\n"
        "      ALL does in the desktop program, until the duration ends or Ctrl+C; one status\n"
        "      line a second and a summary at the end.\n"
        "send  sends N messages of one kind as fast as the target allows, with at most W\n"
        "      unacknowledged, and reports messages per second and acknowledgement latencies.\n"
        "\n"
        "Options:\n"
        "  --target HOST:PORT  the receiving system (required; [::1]:2575 for IPv6)\n"
        "  --udp               one MLLP frame per UDP datagram instead of TCP (no replies)\n"
        "  --tls               MLLP inside TLS (1.2 or later); the server's certificate is\n"
        "                      always verified (see TLS options)\n"
        "  --no-wait-ack       do not wait for or count acknowledgements\n"
        "  --json              print the summary as one JSON object on standard output\n"
        "  --status-json       run: print the status line each second as one JSON object on\n"
        "                      standard output (time, shard, seconds, sent, acknowledged,\n"
        "                      failed, unanswered, skipped, rate, connected)\n"
        "  --duration SECONDS  run: end after this many seconds (default: until Ctrl+C)\n"
        "  --patients N        run: a generated ward of N patients P001, P002, ... with\n"
        "                      distinct names, ages, sexes, units and beds (the same for the\n"
        "                      same --seed) instead of the saved list\n"
        "  --patients-file FILE\n"
        "                      run: the patient list of a JSON file, as the desktop program\n"
        "                      saves it ({\"patients\":[...]}) instead of the saved list\n"
        "  --settings FILE     run: read the saved patient list from this INI file instead of\n"
        "                      the desktop program's store (also TESSALY_SETTINGS_FILE); a\n"
        "                      saved list that cannot be used ends the run (exit 2)\n"
        "  --shard INDEX/COUNT run: be runner INDEX (0 to COUNT-1) of COUNT sharing one list:\n"
        "                      take the patients at positions INDEX, INDEX+COUNT, ... and end\n"
        "                      every control id in the three digits of INDEX (COUNT up to 1000);\n"
        "                      auto/COUNT takes INDEX from JOB_COMPLETION_INDEX (a Kubernetes\n"
        "                      Indexed Job). Give every runner the same --seed with --patients\n"
        "  --wait-for-target   run: retry the first connection every 5 seconds until the target\n"
        "                      accepts it, instead of ending with exit status 3; --duration\n"
        "                      counts from the first connection\n"
        "  --in-flight W       run: most messages awaiting a reply at once (default 1: each\n"
        "                      message waits for the reply to the one before; 0: no limit)\n"
        "  --stagger MS        run: milliseconds between two starts (default 200)\n"
        "  --queue-while-disconnected\n"
        "                      run: build and keep the messages that fall due while the\n"
        "                      connection is down (up to 1000), and send them once it is back\n"
        "  --count N           send: number of messages\n"
        "  --kind KIND         send: monitor (default), ventilator, bloodgas or infusion\n"
        "  --window W          send: most messages awaiting a reply (default 1; 0: no limit)\n"
        "  --timeout SECONDS   send: give up when no reply came for this long (default 10)\n"
        "\n"
        "Message options (run and send):\n"
        "  --profile PROFILE   classic (default: the messages as Tessaly has always sent them),\n"
        "                      hl7-v2.5 (LOINC codes, UCUM units, flags from the ranges) or\n"
        "                      ihe-pcd-01 (IHE PCD-01 device observations, ISO/IEEE 11073 codes)\n"
        "  --scenario FILE     the clinical scenarios the patients follow (a JSON file; see\n"
        "                      docs/scenarios.md); without it, the scenarios that come with the\n"
        "                      program, which name none for any patient\n"
        "  --seed N            the seed of the patients' physiology and of the classic profile's\n"
        "                      draws: the same seed gives the same values (default: a fresh seed\n"
        "                      for every run)\n"
        "  --sending-application TEXT or KIND=TEXT\n"
        "  --sending-facility TEXT or KIND=TEXT\n"
        "                      MSH-3 and MSH-4 for every kind or for one (repeatable; default\n"
        "                      MONITOR, VENTILATOR, BLOODGAS, INFUSION at ICU, ICU, LAB, ICU)\n"
        "  --receiving-application TEXT\n"
        "  --receiving-facility TEXT\n"
        "                      MSH-5 and MSH-6 (default MORLENT and HOSPITAL)\n"
        "\n"
        "TLS options (with --tls):\n"
        "  --ca FILE           trust the CA certificates of FILE (PEM) instead of the system's;\n"
        "                      to trust a self-signed test server, give its certificate\n"
        "  --cert FILE         a client certificate (PEM) to show when the server asks for one\n"
        "  --key FILE          its private key (PEM, RSA or EC)\n"
        "  --key-passphrase-file FILE\n"
        "                      the passphrase of an encrypted key, the first line of FILE\n"
        "                      (default: the variable TESSALY_KEY_PASSPHRASE; never an argument)\n"
        "  --server-name NAME  the name the server's certificate must carry (default: the host\n"
        "                      of --target)\n"
        "\n"
        "Delivery options (run and send):\n"
        "  --response-timeout SECONDS\n"
        "                      a message with no reply after this long has timed out\n"
        "                      (default 10; 0: never)\n"
        "  --resends N         write a timed-out message again, with the same MSH-10, up to N\n"
        "                      times (default 0)\n"
        "  --encoding CHARSET  ISO-8859-1 (default) or UTF-8; a message with characters outside\n"
        "                      ASCII names its character set in MSH-18\n"
        "  --log FILE          write every message, once it has ended, with its reply and\n"
        "                      outcome to FILE, one per line (the desktop log's export)\n"
        "  --log-format FORMAT json (default: JSON lines) or hl7 (the messages alone, one per\n"
        "                      line, segments separated by CR)\n"
        "  -h, --help          this text\n"
        "  --version           the version of tessaly-cli\n"
        "\n"
        "Exit status:\n"
        "  0    every message sent and, when awaited, positively acknowledged\n"
        "  1    any other failure\n"
        "  2    bad arguments, or a --scenario, --log, --patients-file or TLS file or a saved\n"
        "       patient list that cannot be used\n"
        "  3    the connection could not be opened, or was lost (send) or down at the end (run)\n"
        "  4    some messages were negatively acknowledged, unanswered or could not be sent\n"
        "  130  send stopped by Ctrl+C before it was complete\n"
        "\n"
        "TESSALY_TIME_SCALE=F (a number above 0) runs every delay of the runner F times as long:\n"
        "interval seconds, start stagger, reconnection delay, status period, --duration,\n"
        "--timeout and --response-timeout. For tests.\n");
}
