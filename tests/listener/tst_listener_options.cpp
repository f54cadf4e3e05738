#include "listener_options.h"
#include "message_log.h"

#include <QTemporaryDir>
#include <QTest>

class TstListenerOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void logKeepsOneMessagePerLine();
};

namespace {

QStringList withProgram(const QStringList &arguments)
{
    return QStringList {u"tessaly-listen"_qs} + arguments;
}

} // namespace

void TstListenerOptions::defaults()
{
    QString error;
    const std::optional<ListenerOptions> options = ListenerOptions::parse(withProgram({}), &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->host, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(options->port, 2575);
    QCOMPARE(options->nakEvery, 0);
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
    QTest::newRow("hexadecimal port")
        << QStringList {"--port", "0x0A0F"} << "127.0.0.1" << 2575 << qint64(0);
    QTest::newRow("IPv6 loopback") << QStringList {"--host", "::1"} << "::1" << 2575 << qint64(0);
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
    QString error;
    const std::optional<ListenerOptions> options
        = ListenerOptions::parse(withProgram(arguments), &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->host, QHostAddress(host));
    QCOMPARE(options->port, port);
    QCOMPARE(options->nakEvery, nakEvery);
}

void TstListenerOptions::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("port too high") << QStringList {"--port", "65536"} << "--port needs";
    QTest::newRow("negative port") << QStringList {"--port", "-1"} << "--port needs";
    QTest::newRow("port not a number") << QStringList {"--port", "http"} << "--port needs";
    QTest::newRow("port without value") << QStringList {"--port"} << "Missing value";
    QTest::newRow("nak every 0") << QStringList {"--nak-every", "0"} << "--nak-every needs";
    QTest::newRow("host name") << QStringList {"--host", "example.com"} << "--host needs";
    QTest::newRow("unknown option") << QStringList {"--verbose"} << "Unknown option";
    QTest::newRow("positional") << QStringList {"2575"} << "unexpected argument '2575'";
    QTest::newRow("empty save") << QStringList {"--save", ""} << "--save needs";
}

void TstListenerOptions::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QString text;
    QVERIFY(!ListenerOptions::parse(withProgram(arguments), &text));
    QVERIFY2(text.contains(error), qPrintable(text));
    QVERIFY(!text.contains(u'\n'));
}

void TstListenerOptions::logKeepsOneMessagePerLine()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(u"saved.hl7"_qs);
    {
        MessageLog log;
        QVERIFY(log.open(path));
        log.append("MSH|a\rPID|1");
        log.append("MSH|b\nPID|2");
    }
    {
        MessageLog log;
        QVERIFY(log.open(path));
        log.append("MSH|c");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArrayLiteral("MSH|a\rPID|1\nMSH|b\rPID|2\nMSH|c\n"));

    MessageLog refused;
    QVERIFY(!refused.open(directory.filePath(u"missing/saved.hl7"_qs)));
    QVERIFY(!refused.errorString().isEmpty());
}

QTEST_APPLESS_MAIN(TstListenerOptions)
#include "tst_listener_options.moc"
