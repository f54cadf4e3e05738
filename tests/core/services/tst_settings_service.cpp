#include "services/settings_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Every service here works on an INI file inside a temporary folder, never the user's store.
class TstSettingsService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void freshStoreGivesDefaults();
    void twoServicesShareTheStore();
    void writesReachTheFile();
    void defaultPathSeam();
    void roundTripText_data();
    void roundTripText();
    void roundTripPort_data();
    void roundTripPort();
    void roundTripWaitAck_data();
    void roundTripWaitAck();
    void handEditedStore_data();
    void handEditedStore();

private:
    QString storePath() const { return _dir->filePath(QStringLiteral("store.ini")); }

    QString unusedPath() const { return _unusedDir.filePath(QStringLiteral("unused.ini")); }

    QTemporaryDir _unusedDir;
    std::unique_ptr<QTemporaryDir> _dir;
};

void TstSettingsService::initTestCase()
{
    // A service built with an empty path must not reach the user's store either.
    QVERIFY(_unusedDir.isValid());
    SettingsService::setDefaultSettingsFilePath(unusedPath());
}

void TstSettingsService::init()
{
    // A fresh folder per case: the store starts empty every time.
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
}

void TstSettingsService::cleanupTestCase()
{
    SettingsService::setDefaultSettingsFilePath(QString());
}

void TstSettingsService::freshStoreGivesDefaults()
{
    SettingsService service(storePath());
    QCOMPARE(service.getIp(), QStringLiteral("192.168.1.100"));
    QCOMPARE(service.getPort(), qint64(2575));
    QCOMPARE(service.getProtocol(), QStringLiteral("TCP"));
    QCOMPARE(service.getWaitAck(), true);
    QCOMPARE(service.getPatientsData(), QString());
}

void TstSettingsService::twoServicesShareTheStore()
{
    SettingsService home(storePath());
    SettingsService settings(storePath());
    // Both have read before the writes, so neither can rely on a first read after them.
    QCOMPARE(home.getIp(), settings.getIp());

    home.saveIp(QStringLiteral("10.1.2.3"));
    home.savePort(6661);
    home.saveProtocol(QStringLiteral("UDP"));
    home.saveWaitAck(false);
    home.savePatientsData(QStringLiteral("{\"patients\":[]}"));
    QCOMPARE(settings.getIp(), QStringLiteral("10.1.2.3"));
    QCOMPARE(settings.getPort(), qint64(6661));
    QCOMPARE(settings.getProtocol(), QStringLiteral("UDP"));
    QCOMPARE(settings.getWaitAck(), false);
    QCOMPARE(settings.getPatientsData(), QStringLiteral("{\"patients\":[]}"));

    settings.saveIp(QStringLiteral("10.9.9.9"));
    settings.saveWaitAck(true);
    QCOMPARE(home.getIp(), QStringLiteral("10.9.9.9"));
    QCOMPARE(home.getWaitAck(), true);
}

void TstSettingsService::writesReachTheFile()
{
    // The next run of the program reads the file, so a write must not wait in memory.
    SettingsService service(storePath());
    service.savePort(6661);
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("target_port=6661"));
}

void TstSettingsService::defaultPathSeam()
{
    SettingsService::setDefaultSettingsFilePath(storePath());
    SettingsService byDefault;
    byDefault.saveProtocol(QStringLiteral("UDP"));
    SettingsService::setDefaultSettingsFilePath(unusedPath());
    QCOMPARE(SettingsService(storePath()).getProtocol(), QStringLiteral("UDP"));
}

void TstSettingsService::roundTripText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QString document = QStringLiteral(
        "{\"patients\":[{\"id\":\"P001\",\"name\":\"Zo\u00eb \\\"Q\\\" \\\\ \u00c5, \U0001F489\","
        "\"age\":45,\"gender\":\"F\",\"service\":\"ICU; B\",\"devices\":[]}]}");
    QTest::newRow("ip") << "target_ip"
                        << "127.0.0.1";
    QTest::newRow("ip, not an address") << "target_ip"
                                        << "not an address, really";
    QTest::newRow("ip, empty is kept") << "target_ip"
                                       << "";
    QTest::newRow("ip, leading blanks and @") << "target_ip"
                                              << "  @host  ";
    QTest::newRow("protocol") << "protocol"
                              << "UDP";
    QTest::newRow("protocol, empty is kept") << "protocol"
                                             << "";
    QTest::newRow("document") << "patients_data" << document;
    QTest::newRow("document, line breaks") << "patients_data"
                                           << "a\nb\r\n=c;#d";
}

void TstSettingsService::roundTripText()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    {
        SettingsService writer(storePath());
        if (key == u"target_ip")
            writer.saveIp(value);
        else if (key == u"protocol")
            writer.saveProtocol(value);
        else
            writer.savePatientsData(value);
    }
    SettingsService reader(storePath());
    const QString read = key == u"target_ip" ? reader.getIp()
        : key == u"protocol"                 ? reader.getProtocol()
                                             : reader.getPatientsData();
    QCOMPARE(read, value);
}

void TstSettingsService::roundTripPort_data()
{
    QTest::addColumn<qint64>("port");
    QTest::newRow("typical") << qint64(6661);
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("above 65535") << qint64(70000);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

void TstSettingsService::roundTripPort()
{
    QFETCH(qint64, port);
    SettingsService(storePath()).savePort(port);
    QCOMPARE(SettingsService(storePath()).getPort(), port);
}

void TstSettingsService::roundTripWaitAck_data()
{
    QTest::addColumn<bool>("waitAck");
    QTest::newRow("false") << false;
    QTest::newRow("true") << true;
}

void TstSettingsService::roundTripWaitAck()
{
    QFETCH(bool, waitAck);
    SettingsService(storePath()).saveWaitAck(!waitAck);
    SettingsService(storePath()).saveWaitAck(waitAck);
    QCOMPARE(SettingsService(storePath()).getWaitAck(), waitAck);
}

void TstSettingsService::handEditedStore_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("port");
    QTest::addColumn<bool>("waitAck");

    // Port text is read with the shared integer rule; anything it refuses gives 2575.
    QTest::newRow("port decimal") << QByteArray("target_port=8080") << qint64(8080) << true;
    QTest::newRow("port blanks") << QByteArray("target_port=  +8080  ") << qint64(8080) << true;
    QTest::newRow("port hex") << QByteArray("target_port=0x10") << qint64(16) << true;
    QTest::newRow("port letters") << QByteArray("target_port=abc") << qint64(2575) << true;
    QTest::newRow("port trailing") << QByteArray("target_port=80x") << qint64(2575) << true;
    QTest::newRow("port real") << QByteArray("target_port=80.5") << qint64(2575) << true;
    QTest::newRow("port empty") << QByteArray("target_port=") << qint64(2575) << true;
    QTest::newRow("port too large")
        << QByteArray("target_port=9223372036854775808") << qint64(2575) << true;
    QTest::newRow("port list") << QByteArray("target_port=1, 2") << qint64(2575) << true;
    // wait_ack accepts true/false in any case and 1/0; anything else gives true.
    QTest::newRow("ack false") << QByteArray("wait_ack=false") << qint64(2575) << false;
    QTest::newRow("ack FALSE") << QByteArray("wait_ack=FALSE") << qint64(2575) << false;
    QTest::newRow("ack 0") << QByteArray("wait_ack=0") << qint64(2575) << false;
    QTest::newRow("ack True") << QByteArray("wait_ack=True") << qint64(2575) << true;
    QTest::newRow("ack 1") << QByteArray("wait_ack=1") << qint64(2575) << true;
    QTest::newRow("ack maybe") << QByteArray("wait_ack=maybe") << qint64(2575) << true;
    QTest::newRow("ack no") << QByteArray("wait_ack=no") << qint64(2575) << true;
    QTest::newRow("ack empty") << QByteArray("wait_ack=") << qint64(2575) << true;
}

void TstSettingsService::handEditedStore()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, port);
    QFETCH(bool, waitAck);
    {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + line + '\n');
    }
    SettingsService service(storePath());
    QCOMPARE(service.getPort(), port);
    QCOMPARE(service.getWaitAck(), waitAck);
}

QTEST_GUILESS_MAIN(TstSettingsService)
#include "tst_settings_service.moc"
