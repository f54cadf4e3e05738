#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QStringList languageCodes = {u"en"_s, u"tr"_s, u"de"_s, u"it"_s, u"fr"_s, u"es"_s, u"pt"_s,
                                   u"et"_s, u"pl"_s, u"sv"_s, u"ro"_s, u"fi"_s, u"nl"_s};

const AppLocalizations::Column *findColumn(const QString &code)
{
    const auto &columns = AppLocalizations::localizedValues();
    const auto found
        = std::ranges::find(columns, code, &std::pair<QString, AppLocalizations::Column>::first);
    return found == columns.end() ? nullptr : &found->second;
}

QString textOf(const AppLocalizations::Column &column, const QString &key)
{
    const auto found = std::ranges::find(column, key, &std::pair<QString, QString>::first);
    return found == column.end() ? QString() : found->second;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : languageCodes)
        QTest::newRow(qPrintable(code)) << code;
}

const char childEnvironmentVariable[] = "TESSALY_L10N_FATAL_CHILD";

} // namespace

class TestAppLocalizations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsAreInTableOrder();
    void englishColumn_data();
    void englishColumn();
    void columnHasEnglishKeysInOrder_data() { addLanguageRows(); }
    void columnHasEnglishKeysInOrder();
    void givenRows_data();
    void givenRows();
    void columnFollowsConventions_data() { addLanguageRows(); }
    void columnFollowsConventions();
    void columnTextIsWellFormed_data() { addLanguageRows(); }
    void columnTextIsWellFormed();
    void lookup_data();
    void lookup();
    void canonicalLanguageCode_data();
    void canonicalLanguageCode();
    void instanceKeepsItsLocale();
    void isSupported_data();
    void isSupported();
    void isSupportedLocale_data();
    void isSupportedLocale();
    void loadGivesANewInstanceAtOnce();
    void loadFromLocale();
    void shouldReloadIsAlwaysFalse();
    void ofReturnsTheInstalledInstance();
    void ofWithoutInstanceStops();
};

void TestAppLocalizations::columnsAreInTableOrder()
{
    QStringList codes;
    for (const auto &column : AppLocalizations::localizedValues())
        codes << column.first;
    QCOMPARE(codes, languageCodes);
}

void TestAppLocalizations::englishColumn_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const std::pair<const char *, QString> rows[] = {
        {"appTitle", u"Tessaly"_s},
        {"home", u"Home"_s},
        {"settings", u"Settings"_s},
        {"log", u"Log"_s},
        {"about", u"About"_s},
        {"aboutDescription",
         u"Professional Multi-Device Patient Simulator for HL7 Message Testing. Simulates Monitor, "
         u"Ventilator, Blood Gas, and Infusion Pump devices."_s},
        {"minimumResolution", u"Please use landscape mode with minimum 1024x600 resolution"_s},
        {"connectionSettings", u"Connection Settings"_s},
        {"targetIp", u"Target IP"_s},
        {"port", u"Port"_s},
        {"protocol", u"Protocol"_s},
        {"waitForAck", u"Wait for ACK"_s},
        {"connected", u"Connected"_s},
        {"disconnected", u"Disconnected"_s},
        {"patientsDevices", u"Patients & Devices"_s},
        {"patient", u"Patient"_s},
        {"devices", u"Devices"_s},
        {"lastValues", u"Last Values"_s},
        {"status", u"Status"_s},
        {"running", u"RUNNING"_s},
        {"stopped", u"STOPPED"_s},
        {"sent", u"Sent"_s},
        {"ack", u"ACK"_s},
        {"failed", u"Failed"_s},
        {"startAll", u"START ALL"_s},
        {"pauseAll", u"PAUSE ALL"_s},
        {"stopAll", u"STOP ALL"_s},
        {"resetAll", u"RESET ALL"_s},
        {"clearLog", u"CLEAR LOG"_s},
        {"statistics", u"Statistics"_s},
        {"totalSent", u"Total Sent"_s},
        {"ackReceived", u"ACK Received"_s},
        {"successRate", u"Success Rate"_s},
        {"runningTime", u"Running Time"_s},
        {"activePatients", u"Active Patients"_s},
        {"activeDevices", u"Active Devices"_s},
        {"messagesPerSec", u"Messages/sec"_s},
        {"save", u"Save"_s},
        {"cancel", u"Cancel"_s},
        {"edit", u"Edit"_s},
        {"interval", u"Interval"_s},
        {"seconds", u"seconds"_s},
        {"language", u"Language"_s},
        {"contactForPro", u"Contact us for the Pro version"_s},
        {"targetLocked", u"Stop the simulation to change the target"_s},
        {"delivery", u"Delivery"_s},
        {"responseTimeout", u"Response timeout (s)"_s},
        {"resendCount", u"Resends"_s},
        {"messagesInFlight", u"Messages in flight"_s},
        {"queueWhileDisconnected", u"Queue while disconnected"_s},
        {"encoding", u"Encoding"_s},
        {"rejected", u"Rejected"_s},
        {"unanswered", u"Unanswered"_s},
        {"timedOut", u"Timed out"_s},
        {"unreadable", u"Unreadable"_s},
        {"sendErrors", u"Send errors"_s},
        {"dropped", u"Dropped"_s},
        {"skipped", u"Skipped"_s},
        {"unmatchedReplies", u"Unmatched replies"_s},
        {"lateReplies", u"Late replies"_s},
        {"deselectedRunning",
         u"Not selected: keeps sending until STOP ALL; left out of the next start"_s},
        {"vitalsTrend", u"Heart rate, SpO2 and blood pressure over the last 10 minutes"_s},
        {"notApplicable", u"n/a"_s},
        {"noRepliesOverUdp", u"No replies over UDP"_s},
        {"noRepliesAwaited", u"No replies awaited: Wait for ACK is off"_s},
        {"retryingInBackground",
         u"Retrying the connection every 5 s in the background. The run starts only with START "
         u"ALL."_s},
        {"skippedHint",
         u"Sends that fell due while disconnected: no message was built for them."_s},
        {"portNotANumber", u"Not a port number: %1 was stored"_s},
        {"time", u"Time"_s},
        {"device", u"Device"_s},
        {"messageType", u"Message type"_s},
        {"controlId", u"Control ID"_s},
        {"outcome", u"Outcome"_s},
        {"latencyMs", u"Latency (ms)"_s},
        {"size", u"Size"_s},
        {"acknowledged", u"Acknowledged"_s},
        {"sendError", u"Send error"_s},
        {"notSent", u"Not sent"_s},
        {"noReplyAwaited", u"Sent, no reply awaited"_s},
        {"awaitingReply", u"Awaiting reply"_s},
        {"allPatients", u"All patients"_s},
        {"allDevices", u"All devices"_s},
        {"allOutcomes", u"All outcomes"_s},
        {"failures", u"Failures"_s},
        {"unansweredOrTimedOut", u"Unanswered or timed out"_s},
        {"findControlId", u"Find control ID"_s},
        {"controlIdNotFound", u"No message with control ID %1 in the log"_s},
        {"pauseScrolling", u"Pause scrolling"_s},
        {"followNew", u"Follow new messages"_s},
        {"export", u"Export"_s},
        {"exportAllHl7", u"All shown, as HL7"_s},
        {"exportAllJson", u"All shown, as JSON lines"_s},
        {"exportSelectionHl7", u"Selection, as HL7"_s},
        {"exportSelectionJson", u"Selection, as JSON lines"_s},
        {"exported", u"Exported %1 messages to %2"_s},
        {"exportFailed", u"Export failed: %1"_s},
        {"nothingToExport", u"No messages to export"_s},
        {"messagesShown", u"%1 of %2 messages"_s},
        {"field", u"Field"_s},
        {"fieldName", u"Name"_s},
        {"fieldValue", u"Value"_s},
        {"message", u"Message"_s},
        {"reply", u"Reply"_s},
        {"noReply", u"No reply"_s},
        {"selectMessage", u"Select a message to see its fields and its reply"_s},
        {"writtenTimes", u"Written %1 times"_s},
        {"logCapacity", u"Log entries kept"_s},
        {"messages", u"Messages"_s},
        {"messageProfile", u"Message profile"_s},
        {"scenarioFile", u"Scenario file"_s},
        {"builtInScenarios", u"The built-in scenarios"_s},
        {"seed", u"Seed"_s},
        {"freshSeed", u"A fresh seed every run"_s},
        {"receivingApplication", u"Receiving application"_s},
        {"receivingFacility", u"Receiving facility"_s},
        {"sendingApplication", u"Sending application (%1)"_s},
        {"sendingFacility", u"Sending facility (%1)"_s},
        {"languageName", u"English"_s},
        {"appSubtitle", u"Patient Device Simulator"_s},
        {"version", u"Version %1"_s},
        {"minimumSize", u"Minimum: 1024x600"_s},
        {"connecting", u"Connecting..."_s},
        {"connectionFailed", u"Connection failed: %1"_s},
        {"connectionLost", u"Connection lost, reconnecting..."_s},
        {"deviceSettingsTitle", u"%1 Settings"_s},
        {"intervalSeconds", u"Interval (seconds)"_s},
        {"intervalRange", u"5-600 seconds"_s},
        {"intervalRefused", u"Interval must be between 5-600 seconds"_s},
        {"responseTimeoutRefused",
         u"Response timeout: enter a whole number of seconds from 0 to %1"_s},
        {"resendsRefused", u"Resends: enter a whole number of resends from 0 to %1"_s},
        {"inFlightRefused", u"Messages in flight: enter a whole number of messages from 0 to %1"_s},
        {"logCapacityRefused",
         u"Log entries kept: enter a whole number of messages from %1 to %2"_s},
        {"seedRefused",
         u"Seed: enter a whole number from 0 to %1, or nothing for a fresh seed every run"_s},
        {"scenarioFileRefused", u"Scenario file %1"_s},
        {"deviceMonitor", u"Monitor"_s},
        {"deviceVentilator", u"Ventilator"_s},
        {"deviceBloodGas", u"Blood Gas"_s},
        {"deviceInfusionPump", u"Infusion Pump"_s},
        {"ageYears", u"%1y"_s},
        {"jsonLinesFilter", u"JSON lines (*.jsonl)"_s},
        {"addPatient", u"Add patient"_s},
        {"importPatients", u"Import patients"_s},
        {"exportPatients", u"Export patients"_s},
        {"patientsImported", u"Imported the patients of %1"_s},
        {"patientsExported", u"Exported the patients to %1"_s},
        {"patientId", u"Patient ID"_s},
        {"name", u"Name"_s},
        {"birthDate", u"Date of birth"_s},
        {"birthDateFromAge", u"YYYY-MM-DD, or empty to use the age"_s},
        {"age", u"Age"_s},
        {"gender", u"Gender"_s},
        {"genderMale", u"Male"_s},
        {"genderFemale", u"Female"_s},
        {"genderOther", u"Other"_s},
        {"genderUnknown", u"Unknown"_s},
        {"genderAmbiguous", u"Ambiguous"_s},
        {"genderNotApplicable", u"Not applicable"_s},
        {"service", u"Service (e.g., ICU, ER)"_s},
        {"unit", u"Unit"_s},
        {"unitFromService", u"The service"_s},
        {"bed", u"Bed"_s},
        {"scenario", u"Scenario"_s},
        {"scenarioNone", u"None"_s},
        {"addDevice", u"Add device"_s},
        {"removeDevice", u"Remove"_s},
        {"deviceAdded", u"added on Save"_s},
        {"noDevices", u"No devices"_s},
        {"duplicatePatient", u"Duplicate patient"_s},
        {"removePatient", u"Remove patient"_s},
        {"patientSettingsTitle", u"Patient Settings - %1"_s},
        {"patientIdEmpty", u"Enter a patient ID"_s},
        {"patientIdTaken", u"Patient ID %1 is already used by another patient"_s},
        {"birthDateInvalid", u"Enter the date as YYYY-MM-DD, or leave it empty to use the age"_s},
        {"ageInvalid", u"Enter the age as a whole number from 0 to 150"_s},
        {"nameNotSendable",
         u"Name can only use Latin-1 characters (ISO-8859-1), it could not be sent"_s},
        {"tls", u"TLS"_s},
        {"tlsHint",
         u"Used with TCP + TLS. The server's certificate is always verified: to trust a self-signed test server, give its certificate as the CA file."_s},
        {"tlsCaFile", u"CA certificates (PEM file)"_s},
        {"tlsSystemCertificates", u"The system's CA certificates"_s},
        {"tlsCertificateFile", u"Client certificate (PEM file)"_s},
        {"tlsKeyFile", u"Private key of the client certificate (PEM file)"_s},
        {"tlsNone", u"None"_s},
        {"tlsServerName", u"Server name to verify"_s},
        {"tlsServerNameFromHost", u"The target IP or host name"_s},
        {"keyPassphraseTitle", u"Private key passphrase"_s},
        {"keyPassphrasePrompt",
         u"Passphrase of the private key %1 (kept in memory until the program ends, never stored):"_s},
    };
    int position = 0;
    for (const auto &[key, text] : rows) {
        QTest::newRow(key) << position << QString::fromLatin1(key) << text;
        ++position;
    }
}

void TestAppLocalizations::englishColumn()
{
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, text);

    const AppLocalizations::Column *english = findColumn(u"en"_s);
    QVERIFY(english);
    QCOMPARE(english->size(), std::size_t(186));
    QCOMPARE(english->at(std::size_t(position)).first, key);
    QCOMPARE(english->at(std::size_t(position)).second, text);
    QCOMPARE(AppLocalizations(u"en"_s).translate(key), text);
}

void TestAppLocalizations::columnHasEnglishKeysInOrder()
{
    QFETCH(QString, code);

    const AppLocalizations::Column *english = findColumn(u"en"_s);
    const AppLocalizations::Column *column = findColumn(code);
    QVERIFY(english);
    QVERIFY(column);
    QCOMPARE(column->size(), english->size());
    for (std::size_t i = 0; i < english->size(); ++i) {
        QCOMPARE(column->at(i).first, english->at(i).first);
        QVERIFY2(!column->at(i).second.isEmpty(), qPrintable(column->at(i).first));
    }
}

void TestAppLocalizations::givenRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("startAll");
    QTest::addColumn<QString>("waitForAck");
    // How the language is offered in the settings: by its own name.
    QTest::addColumn<QString>("languageName");

    QTest::newRow("en") << u"en"_s << u"START ALL"_s << u"Wait for ACK"_s << u"English"_s;
    QTest::newRow("tr") << u"tr"_s << u"TÜMÜNÜ BAŞLAT"_s << u"ACK Bekle"_s << u"Türkçe"_s;
    QTest::newRow("de") << u"de"_s << u"ALLE STARTEN"_s << u"Auf ACK warten"_s << u"Deutsch"_s;
    QTest::newRow("it") << u"it"_s << u"AVVIA TUTTO"_s << u"Attendi ACK"_s << u"Italiano"_s;
    QTest::newRow("fr") << u"fr"_s << u"TOUT DÉMARRER"_s << u"Attendre ACK"_s << u"Français"_s;
    QTest::newRow("es") << u"es"_s << u"INICIAR TODO"_s << u"Esperar ACK"_s << u"Español"_s;
    QTest::newRow("pt") << u"pt"_s << u"INICIAR TUDO"_s << u"Aguardar ACK"_s << u"Português"_s;
    QTest::newRow("et") << u"et"_s << u"KÄIVITA KÕIK"_s << u"Oota ACK-i"_s << u"Eesti"_s;
    QTest::newRow("pl") << u"pl"_s << u"URUCHOM WSZYSTKO"_s << u"Czekaj na ACK"_s << u"Polski"_s;
    QTest::newRow("sv") << u"sv"_s << u"STARTA ALLA"_s << u"Vänta på ACK"_s << u"Svenska"_s;
    QTest::newRow("ro") << u"ro"_s << u"PORNEȘTE TOT"_s << u"Așteaptă ACK"_s << u"Română"_s;
    QTest::newRow("fi") << u"fi"_s << u"KÄYNNISTÄ KAIKKI"_s << u"Odota ACK:ta"_s << u"Suomi"_s;
    QTest::newRow("nl") << u"nl"_s << u"ALLES STARTEN"_s << u"Wachten op ACK"_s << u"Nederlands"_s;
}

void TestAppLocalizations::givenRows()
{
    QFETCH(QString, code);
    QFETCH(QString, startAll);
    QFETCH(QString, waitForAck);
    QFETCH(QString, languageName);

    const AppLocalizations localizations(code);
    QCOMPARE(localizations.translate(u"startAll"_s), startAll);
    QCOMPARE(localizations.translate(u"waitForAck"_s), waitForAck);
    QCOMPARE(localizations.translate(u"languageName"_s), languageName);
}

void TestAppLocalizations::columnFollowsConventions()
{
    QFETCH(QString, code);

    const AppLocalizations::Column *english = findColumn(u"en"_s);
    const AppLocalizations::Column *column = findColumn(code);
    QVERIFY(english);
    QVERIFY(column);

    const QStringList upperCaseKeys = {u"running"_s, u"stopped"_s,  u"startAll"_s, u"pauseAll"_s,
                                       u"stopAll"_s, u"resetAll"_s, u"clearLog"_s};
    for (const QString &key : upperCaseKeys) {
        const QString text = textOf(*column, key);
        QVERIFY2(std::ranges::any_of(text, [](QChar c) { return c.isLetter(); }), qPrintable(key));
        QVERIFY2(std::ranges::none_of(text, [](QChar c) { return c.isLower(); }),
                 qPrintable(key % u": "_s % text));
    }

    // Terms kept untranslated wherever the English text has them.
    const QStringList terms = {u"ACK"_s, u"IP"_s, u"HL7"_s, u"1024x600"_s};
    for (const auto &[key, englishText] : *english) {
        const QString text = textOf(*column, key);
        for (const QString &term : terms) {
            if (englishText.contains(term))
                QVERIFY2(text.contains(term), qPrintable(key % u": "_s % text));
        }
    }
    // The same placeholders as the English text: a lost one drops a value from the screen.
    static const QRegularExpression placeholder(u"%\\d"_s);
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
            found << match.captured();
        found.sort();
        return found;
    };
    for (const auto &[key, englishText] : *english) {
        QVERIFY2(placeholders(textOf(*column, key)) == placeholders(englishText),
                 qPrintable(key % u": "_s % textOf(*column, key)));
    }
    QCOMPARE(textOf(*column, u"ack"_s), u"ACK"_s);
    QCOMPARE(textOf(*column, u"appTitle"_s), u"Tessaly"_s);
}

void TestAppLocalizations::columnTextIsWellFormed()
{
    QFETCH(QString, code);

    const AppLocalizations::Column *column = findColumn(code);
    QVERIFY(column);
    for (const auto &[key, text] : *column) {
        const QByteArray where = (code % u'/' % key % u": "_s % text).toUtf8();
        QCOMPARE(text.trimmed(), text);
        // Precomposed letters only, so that comparisons and fonts see one character per letter.
        QVERIFY2(text.normalized(QString::NormalizationForm_C) == text, where.constData());
        QVERIFY2(std::ranges::none_of(text,
                                      [](QChar c) {
                                          return c.category() == QChar::Other_Control
                                              || c == QChar::ReplacementCharacter;
                                      }),
                 where.constData());
        if (code == u"ro") {
            // Romanian takes the comma-below letters; the cedilla forms are a common mistake.
            QVERIFY2(!text.contains(QRegularExpression(u"[\u015E\u015F\u0162\u0163]"_s)),
                     where.constData());
        }
        if (code == u"tr") {
            QVERIFY2(!text.contains(QRegularExpression(u"[\u0218\u0219\u021A\u021B]"_s)),
                     where.constData());
        }
    }
}

void TestAppLocalizations::lookup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en startAll") << u"en"_s << QString() << u"startAll"_s << u"START ALL"_s;
    QTest::newRow("en appTitle") << u"en"_s << QString() << u"appTitle"_s << u"Tessaly"_s;
    QTest::newRow("de column") << u"de"_s << QString() << u"stopAll"_s << u"ALLE STOPPEN"_s;
    QTest::newRow("key shown nowhere")
        << u"pl"_s << QString() << u"clearLog"_s << u"WYCZYŚĆ DZIENNIK"_s;
    QTest::newRow("missing key en") << u"en"_s << QString() << u"noSuchKey"_s << u"noSuchKey"_s;
    QTest::newRow("missing key tr") << u"tr"_s << QString() << u"noSuchKey"_s << u"noSuchKey"_s;
    QTest::newRow("missing key ja") << u"ja"_s << QString() << u"noSuchKey"_s << u"noSuchKey"_s;
    QTest::newRow("empty key") << u"fr"_s << QString() << QString() << QString();
    QTest::newRow("ja falls back to en") << u"ja"_s << u"JP"_s << u"startAll"_s << u"START ALL"_s;
    QTest::newRow("mo reads ro") << u"mo"_s << QString() << u"startAll"_s << u"PORNEȘTE TOT"_s;
    QTest::newRow("pt with BR") << u"pt"_s << u"BR"_s << u"startAll"_s << u"INICIAR TUDO"_s;
    QTest::newRow("pt with PT") << u"pt"_s << u"PT"_s << u"waitForAck"_s << u"Aguardar ACK"_s;
    QTest::newRow("country alone selects nothing")
        << u"ja"_s << u"DE"_s << u"stopAll"_s << u"STOP ALL"_s;
    QTest::newRow("key case en") << u"en"_s << QString() << u"StartAll"_s << u"StartAll"_s;
    QTest::newRow("key case de") << u"de"_s << QString() << u"StartAll"_s << u"StartAll"_s;
    QTest::newRow("iw is he, no column") << u"iw"_s << QString() << u"save"_s << u"Save"_s;
    QTest::newRow("in is id, no column") << u"in"_s << u"ID"_s << u"cancel"_s << u"Cancel"_s;
}

void TestAppLocalizations::lookup()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QCOMPARE(AppLocalizations(language, country).translate(key), expected);
}

void TestAppLocalizations::canonicalLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("canonical");

    QTest::newRow("iw") << u"iw"_s << u"he"_s;
    QTest::newRow("in") << u"in"_s << u"id"_s;
    QTest::newRow("ji") << u"ji"_s << u"yi"_s;
    QTest::newRow("jw") << u"jw"_s << u"jv"_s;
    QTest::newRow("mo") << u"mo"_s << u"ro"_s;
    QTest::newRow("first three-letter entry") << u"aam"_s << u"aas"_s;
    QTest::newRow("three-letter to two-letter") << u"adp"_s << u"dz"_s;
    QTest::newRow("last entry") << u"yuu"_s << u"yug"_s;
    QTest::newRow("ro unchanged") << u"ro"_s << u"ro"_s;
    QTest::newRow("he unchanged") << u"he"_s << u"he"_s;
    QTest::newRow("no is not deprecated") << u"no"_s << u"no"_s;
    QTest::newRow("tl is not deprecated") << u"tl"_s << u"tl"_s;
    QTest::newRow("prefix of an entry") << u"i"_s << u"i"_s;
    QTest::newRow("longer than an entry") << u"iwx"_s << u"iwx"_s;
    QTest::newRow("case-sensitive") << u"IW"_s << u"IW"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestAppLocalizations::canonicalLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(QString, canonical);

    QCOMPARE(AppLocalizations::canonicalLanguageCode(code), canonical);
    QCOMPARE(AppLocalizations(code).languageCode(), canonical);
}

void TestAppLocalizations::instanceKeepsItsLocale()
{
    const AppLocalizations moldovan(u"mo"_s, u"MD"_s);
    QCOMPARE(moldovan.languageCode(), u"ro"_s);
    QCOMPARE(moldovan.countryCode(), u"MD"_s);

    const AppLocalizations english(u"en"_s);
    QCOMPARE(english.languageCode(), u"en"_s);
    QVERIFY(english.countryCode().isEmpty());
}

void TestAppLocalizations::isSupported_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("supported");

    for (const QString &code : languageCodes)
        QTest::newRow(qPrintable(code)) << code << true;
    QTest::newRow("mo") << u"mo"_s << true;
    QTest::newRow("ja") << u"ja"_s << false;
    QTest::newRow("iw") << u"iw"_s << false;
    QTest::newRow("he") << u"he"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("with country") << u"pt_BR"_s << false;
}

void TestAppLocalizations::isSupported()
{
    QFETCH(QString, code);
    QFETCH(bool, supported);

    QCOMPARE(AppLocalizationsDelegate().isSupported(code), supported);
}

void TestAppLocalizations::isSupportedLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("supported");

    QTest::newRow("pt_BR") << QLocale(u"pt_BR"_s) << true;
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << true;
    QTest::newRow("ro_MD") << QLocale(QLocale::Romanian, QLocale::Moldova) << true;
    QTest::newRow("ja_JP") << QLocale(u"ja_JP"_s) << false;
    QTest::newRow("C") << QLocale::c() << false;
}

void TestAppLocalizations::isSupportedLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, supported);

    QCOMPARE(AppLocalizationsDelegate().isSupported(locale), supported);
}

void TestAppLocalizations::loadGivesANewInstanceAtOnce()
{
    const AppLocalizationsDelegate delegate;
    const std::unique_ptr<AppLocalizations> first = delegate.load(u"mo"_s, u"MD"_s);
    const std::unique_ptr<AppLocalizations> second = delegate.load(u"mo"_s, u"MD"_s);
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(first.get() != second.get());
    QCOMPARE(first->languageCode(), u"ro"_s);
    QCOMPARE(first->countryCode(), u"MD"_s);
    QCOMPARE(first->translate(u"stopAll"_s), u"OPREȘTE TOT"_s);

    const std::unique_ptr<AppLocalizations> japanese = delegate.load(u"ja"_s);
    QVERIFY(japanese);
    QCOMPARE(japanese->translate(u"stopAll"_s), u"STOP ALL"_s);
}

void TestAppLocalizations::loadFromLocale()
{
    const std::unique_ptr<AppLocalizations> brazilian
        = AppLocalizationsDelegate().load(QLocale(u"pt_BR"_s));
    QVERIFY(brazilian);
    QCOMPARE(brazilian->languageCode(), u"pt"_s);
    QCOMPARE(brazilian->countryCode(), u"BR"_s);
    QCOMPARE(brazilian->translate(u"startAll"_s), u"INICIAR TUDO"_s);
}

void TestAppLocalizations::shouldReloadIsAlwaysFalse()
{
    const AppLocalizationsDelegate delegate;
    const AppLocalizationsDelegate other;
    QVERIFY(!delegate.shouldReload(delegate));
    QVERIFY(!delegate.shouldReload(other));
}

void TestAppLocalizations::ofReturnsTheInstalledInstance()
{
    const auto uninstall = qScopeGuard([] { AppLocalizations::setCurrent(nullptr); });
    const AppLocalizations english(u"en"_s);
    AppLocalizations::setCurrent(&english);
    QCOMPARE(&AppLocalizations::of(), &english);
    QObject page;
    QCOMPARE(&AppLocalizations::of(&page), &english);

    const AppLocalizations german(u"de"_s);
    AppLocalizations::setCurrent(&german);
    QCOMPARE(AppLocalizations::of(&page).translate(u"save"_s), u"Speichern"_s);
}

// Asking with nothing installed must stop the program, so the check runs in a child copy of this
// test executable and looks at how it ended.
void TestAppLocalizations::ofWithoutInstanceStops()
{
    if (qEnvironmentVariableIsSet(childEnvironmentVariable)) {
#ifdef Q_OS_UNIX
        const rlimit noCoreFile {0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
#endif
        AppLocalizations::setCurrent(nullptr);
        AppLocalizations::of();
        QFAIL("AppLocalizations::of returned without an installed instance");
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childEnvironmentVariable), u"1"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"-nocrashhandler"_s, u"ofWithoutInstanceStops"_s});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(output.contains("no AppLocalizations is installed"), output.constData());
}

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
