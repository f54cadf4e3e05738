/*
 * Checks text lookup by language and country, the canonical form of language codes, the delegate's
 * support test and loading, and the installed current instance. A slot ending in _data fills a
 * table, and the slot of the same name without that ending runs once per row, so a new case there
 * is one more row. The lookups expect two rules: an unknown key comes back as itself, and a
 * language that is not offered gets English texts. The current instance outlives a slot, so the
 * slot that installs one clears it again, while the slot that expects a fatal stop runs itself in
 * a child process.
 */
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"

#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The order counts: languagesInOfferedOrder compares this list element by element. It also
// supplies the supported rows of isSupported_data, so a new language has to be added here and, for
// its texts, in givenRows_data.
const QStringList languageCodes = {u"en"_s, u"tr"_s, u"de"_s, u"it"_s, u"fr"_s, u"es"_s, u"pt"_s,
                                   u"et"_s, u"pl"_s, u"sv"_s, u"ro"_s, u"fi"_s, u"nl"_s};

// Its presence alone tells ofWithoutInstanceStops that it is running in the child; the value is
// not looked at.
const char childEnvironmentVariable[] = "TESSALY_L10N_FATAL_CHILD";

} // namespace

class TestAppLocalizations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languagesInOfferedOrder();
    void givenRows_data();
    void givenRows();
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

void TestAppLocalizations::languagesInOfferedOrder()
{
    QCOMPARE(AppLocalizations::languageCodes(), languageCodes);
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

    // No country is passed, so these rows depend on the language code alone.
    const AppLocalizations localizations(code);
    QCOMPARE(localizations.translate(u"startAll"_s), startAll);
    QCOMPARE(localizations.translate(u"waitForAck"_s), waitForAck);
    QCOMPARE(localizations.translate(u"languageName"_s), languageName);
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
    // An unknown key is returned unchanged, whether the language has its own catalogue (tr), is
    // the fallback itself (en) or is not offered (ja).
    QTest::newRow("missing key en") << u"en"_s << QString() << u"noSuchKey"_s << u"noSuchKey"_s;
    QTest::newRow("missing key tr") << u"tr"_s << QString() << u"noSuchKey"_s << u"noSuchKey"_s;
    QTest::newRow("missing key ja") << u"ja"_s << QString() << u"noSuchKey"_s << u"noSuchKey"_s;
    QTest::newRow("empty key") << u"fr"_s << QString() << QString() << QString();
    QTest::newRow("ja falls back to en") << u"ja"_s << u"JP"_s << u"startAll"_s << u"START ALL"_s;
    // The old code mo is turned into ro before the lookup, so it finds the Romanian text instead
    // of falling back to English.
    QTest::newRow("mo reads ro") << u"mo"_s << QString() << u"startAll"_s << u"PORNEȘTE TOT"_s;
    QTest::newRow("pt with BR") << u"pt"_s << u"BR"_s << u"startAll"_s << u"INICIAR TUDO"_s;
    QTest::newRow("pt with PT") << u"pt"_s << u"PT"_s << u"waitForAck"_s << u"Aguardar ACK"_s;
    // The country must not stand in for the language: ja with DE gives the English "STOP ALL", not
    // the German "ALLE STOPPEN".
    QTest::newRow("country alone selects nothing")
        << u"ja"_s << u"DE"_s << u"stopAll"_s << u"STOP ALL"_s;
    // Keys are case-sensitive, so "StartAll" is an unknown key and comes back as it was given, in
    // the fallback language as well as in German.
    QTest::newRow("key case en") << u"en"_s << QString() << u"StartAll"_s << u"StartAll"_s;
    QTest::newRow("key case de") << u"de"_s << QString() << u"StartAll"_s << u"StartAll"_s;
    // Replacing the deprecated code does not help when the new one, he or id, is not offered
    // either; the text is then English.
    QTest::newRow("iw is he, no column") << u"iw"_s << QString() << u"save"_s << u"Save"_s;
    QTest::newRow("in is id, no column") << u"in"_s << u"ID"_s << u"cancel"_s << u"Cancel"_s;
}

void TestAppLocalizations::lookup()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const AppLocalizations localizations(language, country);
    QCOMPARE(localizations.translate(key), expected);
    // The same key given as a UTF-8 C string must yield the same text. For the empty key this
    // passes a pointer to an empty string, since constData() does not return null.
    QCOMPARE(localizations.translate(key.toUtf8().constData()), expected);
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
    // Codes are compared whole: neither the shorter "i" nor the longer "iwx" may match the entry
    // "iw", and both pass through unchanged.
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
    // The constructor has to apply the same mapping as the static function, so an instance built
    // from "iw" reports "he".
    QCOMPARE(AppLocalizations(code).languageCode(), canonical);
}

void TestAppLocalizations::instanceKeepsItsLocale()
{
    // Only the language is made canonical; the country MD stays as given next to ro.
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

    // qPrintable's buffer lasts until the end of the statement, which is enough because newRow
    // copies the tag.
    for (const QString &code : languageCodes)
        QTest::newRow(qPrintable(code)) << code << true;
    // Support is judged on the canonical code: mo counts because ro is offered, while iw becomes
    // he, which is not.
    QTest::newRow("mo") << u"mo"_s << true;
    QTest::newRow("ja") << u"ja"_s << false;
    QTest::newRow("iw") << u"iw"_s << false;
    QTest::newRow("he") << u"he"_s << false;
    QTest::newRow("empty") << QString() << false;
    // A string is taken as one language code and is not split at the underscore. Callers with a
    // full locale use the QLocale overload, which accepts pt_BR.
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
    // The territory plays no part in the answer: German for Austria is supported because de is.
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
    // Both pointers are still owned here, so different addresses prove that load built two objects
    // rather than sharing one for equal arguments.
    QVERIFY(first.get() != second.get());
    QCOMPARE(first->languageCode(), u"ro"_s);
    QCOMPARE(first->countryCode(), u"MD"_s);
    QCOMPARE(first->translate(u"stopAll"_s), u"OPREȘTE TOT"_s);

    // load does not refuse a language for which isSupported is false; it returns an instance that
    // answers in English.
    const std::unique_ptr<AppLocalizations> japanese = delegate.load(u"ja"_s);
    QVERIFY(japanese);
    QCOMPARE(japanese->translate(u"stopAll"_s), u"STOP ALL"_s);
}

void TestAppLocalizations::loadFromLocale()
{
    // The locale is split into language and country, so pt_BR arrives as "pt" and "BR".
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
    // A second delegate makes sure the answer does not depend on comparing an object with itself.
    const AppLocalizationsDelegate other;
    QVERIFY(!delegate.shouldReload(delegate));
    QVERIFY(!delegate.shouldReload(other));
}

void TestAppLocalizations::ofReturnsTheInstalledInstance()
{
    // A failing QCOMPARE returns from the slot at once, so the reset is tied to the scope. Without
    // it, later slots could find a pointer to an instance that no longer exists.
    const auto uninstall = qScopeGuard([] { AppLocalizations::setCurrent(nullptr); });
    const AppLocalizations english(u"en"_s);
    AppLocalizations::setCurrent(&english);
    // Addresses are compared because setCurrent must register the caller's object, not a copy. The
    // caller keeps ownership and has to keep the object alive while it is installed.
    QCOMPARE(&AppLocalizations::of(), &english);

    const AppLocalizations german(u"de"_s);
    // Installing a second instance replaces the first without a reset in between.
    AppLocalizations::setCurrent(&german);
    QCOMPARE(&AppLocalizations::of(), &german);
    QCOMPARE(AppLocalizations::of().translate(u"save"_s), u"Speichern"_s);
}

// Asking with nothing installed must stop the program, so the check runs in a child copy of this
// test executable and looks at how it ended.
void TestAppLocalizations::ofWithoutInstanceStops()
{
    // Taken in the child alone. Without this branch the child would go on to start a child of its
    // own, and so on.
    if (qEnvironmentVariableIsSet(childEnvironmentVariable)) {
#ifdef Q_OS_UNIX
        // The crash is intended, so a zero limit keeps it from leaving a core file behind.
        const rlimit noCoreFile {0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
#endif
        AppLocalizations::setCurrent(nullptr);
        AppLocalizations::of();
        // Reached only if of() returned. The child then ends normally with a failed test, and the
        // parent's check for CrashExit fails in turn.
        QFAIL("AppLocalizations::of returned without an installed instance");
    }

    QProcess child;
    // Starts from the parent's environment, because the child may need the same variables, such as
    // library paths, to run at all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childEnvironmentVariable), u"1"_s);
    child.setProcessEnvironment(environment);
    // Puts standard error into the same stream as standard output, so the fatal message is found
    // by readAll whichever of the two it was written to.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The slot's name limits the child to this one test, and -nocrashhandler keeps Qt Test from
    // handling the crash itself.
    child.start(QCoreApplication::applicationFilePath(),
                {u"-nocrashhandler"_s, u"ofWithoutInstanceStops"_s});
    // False if the child could not start or is still running after 30 seconds; on that early
    // return the QProcess destructor kills a child that is still running.
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    // An unrelated crash would also give CrashExit, so the message is checked as well.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(output.contains("no AppLocalizations is installed"), output.constData());
}

// Creates a QCoreApplication without a GUI, which applicationFilePath needs; no display is
// required.
QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
