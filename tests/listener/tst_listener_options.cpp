/*
 * Checks the command line of the listener and its message log against fixed inputs. Argument lists
 * go through ListenerOptions::parse, and the tests read back either the parsed fields or the
 * reason for refusal. The accepted and refused cases are tables, so a new case is one more row.
 * The log test writes messages to a temporary file in two sessions, then takes the file apart by
 * its framing bytes and compares the result with what went in.
 */
#include "listener_options.h"
#include "message_log.h"

#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class TstListenerOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void faultOptions();
    void logKeepsEveryMessageAsReceived();
};

namespace {

// parse() expects the program name as the first element, as in a process's own argument list.
// Without it the first real option would stand in that place.
QStringList withProgram(const QStringList &arguments)
{
    return QStringList {u"tessaly-listen"_qs} + arguments;
}

} // namespace

void TstListenerOptions::defaults()
{
    const Result<ListenerOptions> options = ListenerOptions::parse(withProgram({}));
    QVERIFY2(options, qPrintable(options.reason()));
    QCOMPARE(options->host, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(options->port, 2575);
    // Zero is how a fault option that was not given is stored. It can't be typed: "--nak-every 0"
    // is refused below.
    QCOMPARE(options->responder.nakEvery, 0);
    QCOMPARE(options->responder.delay.count(), 0);
    QVERIFY(!options->responder.enhanced && !options->responder.validate);
    QVERIFY(!options->oneFramePerRead);
    QVERIFY(!options->udp && !options->print && !options->showHelp);
    QVERIFY(options->saveFile.isEmpty());
}

void TstListenerOptions::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<qint64>("nakEvery");

    QTest::newRow("free port") << QStringList {"--port", "0"} << "127.0.0.1" << 0 << qint64(0);
    QTest::newRow("highest port") << QStringList {"--port", "65535"} << "127.0.0.1" << 65535
                                  << qint64(0);
    // A 0x prefix is read as hexadecimal: 0x0A0F is 10 * 256 + 15 = 2575, the default port.
    QTest::newRow("hexadecimal port")
        << QStringList {"--port", "0x0A0F"} << "127.0.0.1" << 2575 << qint64(0);
    QTest::newRow("IPv6 loopback") << QStringList {"--host", "::1"} << "::1" << 2575 << qint64(0);
    // The name is matched without regard to case and becomes the IPv4 loopback address. Other host
    // names, such as example.com, are refused.
    QTest::newRow("localhost") << QStringList {"--host", "LocalHost"} << "127.0.0.1" << 2575
                               << qint64(0);
    QTest::newRow("nak every 1") << QStringList {"--nak-every", "1"} << "127.0.0.1" << 2575
                                 << qint64(1);
    QTest::newRow("value after =")
        << QStringList {"--port=4000", "--nak-every=7"} << "127.0.0.1" << 4000 << qint64(7);
}

void TstListenerOptions::accepted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(qint64, nakEvery);
    const Result<ListenerOptions> options = ListenerOptions::parse(withProgram(arguments));
    QVERIFY2(options, qPrintable(options.reason()));
    QCOMPARE(options->host, QHostAddress(host));
    QCOMPARE(options->port, port);
    QCOMPARE(options->responder.nakEvery, nakEvery);
}

void TstListenerOptions::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Holds a part of the message, not the whole, so a row passes as long as the reason contains
    // this text.
    QTest::addColumn<QString>("error");

    QTest::newRow("port too high") << QStringList {"--port", "65536"} << "--port needs";
    // "-1" starts with a dash but still counts as the value, so the complaint is about the port.
    // "--print" and "-h" in the rows below count as options, so there the value is missing.
    QTest::newRow("negative port") << QStringList {"--port", "-1"} << "--port needs";
    QTest::newRow("port not a number") << QStringList {"--port", "http"} << "--port needs";
    QTest::newRow("port without value") << QStringList {"--port"} << "Missing value";
    QTest::newRow("port followed by an option")
        << QStringList {"--port", "--print"} << "Missing value after '--port'.";
    // Without this rule "--save" would take "--nak-every" as its file name, and the 3 would be
    // left over as a stray argument.
    QTest::newRow("save followed by a fault option")
        << QStringList {"--save", "--nak-every", "3"} << "Missing value after '--save'.";
    QTest::newRow("a single-dash option after a value option")
        << QStringList {"--host", "-h"} << "Missing value after '--host'.";
    QTest::newRow("save at the end")
        << QStringList {"--print", "--save"} << "Missing value after '--save'.";
    QTest::newRow("nak every 0") << QStringList {"--nak-every", "0"} << "--nak-every needs";
    QTest::newRow("host name") << QStringList {"--host", "example.com"} << "--host needs";
    QTest::newRow("unknown option") << QStringList {"--verbose"} << "Unknown option";
    QTest::newRow("positional") << QStringList {"2575"} << "unexpected argument '2575'";
    QTest::newRow("empty save") << QStringList {"--save", ""} << "--save needs";
    QTest::newRow("silent every 0")
        << QStringList {"--silent-every", "0"} << "--silent-every needs";
    QTest::newRow("close every letters")
        << QStringList {"--close-every", "x"} << "--close-every needs";
    QTest::newRow("negative delay") << QStringList {"--delay", "-1"} << "--delay needs";
    // The limit is 3600000 ms, which is one hour; this is one millisecond more.
    QTest::newRow("delay over an hour") << QStringList {"--delay", "3600001"} << "--delay needs";
}

void TstListenerOptions::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Result<ListenerOptions> options = ListenerOptions::parse(withProgram(arguments));
    QVERIFY(!options);
    const QString &text = options.reason();
    QVERIFY2(text.contains(error), qPrintable(text));
    // The reason has to fit on one line.
    QVERIFY(!text.contains(u'\n'));
}

void TstListenerOptions::faultOptions()
{
    // Each number differs from the others, so a value stored in the wrong field shows up as a
    // mismatch.
    const Result<ListenerOptions> options = ListenerOptions::parse(
        withProgram({"--delay", "250", "--silent-every", "3", "--close-every", "4", "--reset-every",
                     "5", "--enhanced", "--duplicate-every", "6", "--garbage-every", "7",
                     "--one-frame-per-read", "--validate", "--nak-every", "8"}));
    QVERIFY2(options, qPrintable(options.reason()));
    const ResponderOptions &r = options->responder;
    QCOMPARE(r.delay.count(), 250);
    QCOMPARE(r.silentEvery, 3);
    QCOMPARE(r.closeEvery, 4);
    QCOMPARE(r.resetEvery, 5);
    QVERIFY(r.enhanced);
    QCOMPARE(r.duplicateEvery, 6);
    QCOMPARE(r.garbageEvery, 7);
    QCOMPARE(r.nakEvery, 8);
    QVERIFY(r.validate);
    QVERIFY(options->oneFramePerRead);
    // Every option is documented.
    for (const char *name : {"--delay", "--silent-every", "--close-every", "--reset-every",
                             "--enhanced", "--duplicate-every", "--garbage-every",
                             "--one-frame-per-read", "--validate", "--nak-every"})
        QVERIFY2(ListenerOptions::help().contains(QLatin1String(name)), name);
}

void TstListenerOptions::logKeepsEveryMessageAsReceived()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(u"saved.hl7"_qs);
    // The line endings differ (CR, CR LF, LF), one message holds a 0x1C of its own, and the last
    // is empty. None of them may be changed or dropped on the way to the file.
    const QByteArrayList messages {"MSH|a\rPID|1", "MSH|b\r\nPID|2\r\n", "MSH|c\nPID|\x1c|3",
                                   QByteArray()};
    {
        MessageLog log;
        QVERIFY(log.open(path));
        for (qsizetype i = 0; i < 2; ++i)
            QVERIFY(log.append(messages[i]));
    }
    {
        // The first log is gone by now, so this one opens a file that already holds two messages.
        // It has to add to them; truncating would lose the first two.
        MessageLog log;
        QVERIFY(log.open(path));
        QVERIFY(log.append(messages[2]));
        QVERIFY(log.append(messages[3]));
    }
    // Each message as an MLLP frame and a line feed: split on 0x1C 0x0D 0x0A, drop the 0x0B.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QByteArrayList read;
    qsizetype start = 0;
    while (start < content.size()) {
        // The search is for all three bytes, so the lone 0x1C in the third message, followed by
        // '|', does not end it early.
        const qsizetype end = content.indexOf("\x1c\r\n", start);
        // A missing end mark gives -1, and start would then be set to 2 again and again. The check
        // leaves the test instead of looping for ever.
        QVERIFY(end >= 0);
        QCOMPARE(content.at(start), '\x0b');
        // For the first message, 11 bytes long, start is 0 and end is 12: bytes 1 to 11 are taken
        // and the next start is 15. The empty message gives a length of 0.
        read.append(content.mid(start + 1, end - start - 1));
        start = end + 3;
    }
    QCOMPARE(read, messages);

    MessageLog refused;
    // The directory "missing" does not exist and open() does not create it, so opening fails.
    const Result<> opened = refused.open(directory.filePath(u"missing/saved.hl7"_qs));
    QVERIFY(!opened);
    QVERIFY(!opened.reason().isEmpty());

    // A disk that takes nothing: the write fails and says why.
    MessageLog full;
    // Opening this device works, but writes to it fail for lack of space. QSKIP leaves the
    // function, so a check added after this point does not run where the device is absent.
    if (!full.open(u"/dev/full"_qs))
        QSKIP("no /dev/full here");
    // The failure can show here only if append() hands the bytes to the system before it returns,
    // rather than leaving them in a buffer.
    const Result<> kept = full.append("MSH|x");
    QVERIFY(!kept);
    QVERIFY(!kept.reason().isEmpty());
}

QTEST_APPLESS_MAIN(TstListenerOptions)
#include "tst_listener_options.moc"
