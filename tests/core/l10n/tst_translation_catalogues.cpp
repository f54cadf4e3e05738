/*
 * Compares the .ts translation files with the offered languages, with the keys written in the
 * source code and with what the running program returns for them. readCatalogue parses one file
 * into a Catalogue, and catalogue() keeps the result for the slots that run per language. English
 * is the reference: its ids define the set of keys, and its translations are the texts that the
 * other languages must name as their source. The slots for keys gather their faults in a list
 * before failing, so one run shows them together.
 */
#include "l10n/app_localizations.h"
#include "result.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Texts that a language leaves to English on purpose, as "code/key". A key missing from a
// language, or left unfinished in Qt Linguist, fails the test unless it is listed here.
const QSet<QString> deliberateFallbacks = {};

struct Message
{
    // The key, as the code passes it to translate().
    QString id;
    // The English text the translator worked from. languageHasEveryKey compares it with the
    // current English translation.
    QString source;
    QString translation;
    // Qt Linguist's state: empty when finished, else "unfinished", "vanished" or "obsolete".
    QString type;
};

struct Catalogue
{
    QString language;
    QString sourceLanguage;
    std::vector<Message> messages; // in file order
    // Maps an id to its index in messages. Indexes stay right while the vector grows during
    // reading, where pointers could be left dangling.
    QHash<QString, std::size_t> positions;

    // Returns null for an unknown id. The pointer leads into messages, so it holds only as long as
    // the catalogue lives and is not changed.
    const Message *find(const QString &id) const
    {
        const auto found = positions.constFind(id);
        return found == positions.constEnd() ? nullptr : &messages[*found];
    }
};

QString translationsDir()
{
    return QString::fromUtf8(TESSALY_TRANSLATIONS_DIR);
}

QString cataloguePath(const QString &code)
{
    return translationsDir() % u"/tessaly_"_s % code % u".ts"_s;
}

// Reads the file as a stream: a message start tag appends an entry, and the elements inside it
// fill the last one. An unreadable file, broken XML, an empty id or a repeated id gives a failure
// that names the path, not a partly filled catalogue.
Result<Catalogue> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<Catalogue>::failure(path % u": "_s % file.errorString());
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Checked at the end tag because the source has been read by then and can be quoted when
        // the id is missing. The entry is the last one, so its index is size() - 1: the first
        // message gets 0.
        if (xml.isEndElement() && xml.name() == u"message") {
            const Message &message = catalogue.messages.back();
            if (message.id.isEmpty())
                return Result<Catalogue>::failure(path % u": a message without an id: "_s
                                                  % message.source);
            if (catalogue.positions.contains(message.id))
                return Result<Catalogue>::failure(path % u": the id "_s % message.id % u" twice"_s);
            catalogue.positions.insert(message.id, catalogue.messages.size() - 1);
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            catalogue.language = xml.attributes().value(u"language"_s).toString();
            catalogue.sourceLanguage = xml.attributes().value(u"sourcelanguage"_s).toString();
        } else if (xml.name() == u"message") {
            // The remaining fields stay empty until their elements turn up, so a message without a
            // translation element later counts as missing.
            catalogue.messages.push_back({xml.attributes().value(u"id"_s).toString(), {}, {}, {}});
        } else if (xml.name() == u"source" && !catalogue.messages.empty()) {
            // readElementText moves on to the closing tag. A nested element makes it raise an
            // error, which ends the loop and is reported below. The check for an empty list guards
            // back() against a source element outside a message.
            catalogue.messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !catalogue.messages.empty()) {
            // The attribute has to be read first, since readElementText leaves the reader on the
            // end tag, where the attributes are gone.
            catalogue.messages.back().type = xml.attributes().value(u"type"_s).toString();
            catalogue.messages.back().translation = xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so leaving the loop does not yet mean that the
    // whole file was read.
    if (xml.hasError()) {
        return Result<Catalogue>::failure(path % u':' % QString::number(xml.lineNumber()) % u": "_s
                                          % xml.errorString());
    }
    return catalogue;
}

// Read once: every test function looks at the same files.
const Catalogue &catalogue(const QString &code)
{
    // A std::map keeps its elements in place when others are added, so a caller may hold one
    // language's reference while english() loads another.
    static std::map<QString, Catalogue> read;
    const auto found = read.find(code);
    if (found != read.end())
        return found->second;
    // A reference cannot express failure, so a bad file stops the whole test program here.
    // oneCataloguePerLanguage calls readCatalogue itself and reports the same problem as an
    // ordinary test failure.
    Result<Catalogue> result = readCatalogue(cataloguePath(code));
    if (!result)
        qFatal("%s", qPrintable(result.reason()));
    return read.emplace(code, result.take()).first->second;
}

const Catalogue &english()
{
    return catalogue(u"en"_s);
}

// Gives the per-language slots one row for each offered language, so a newly offered one is tested
// without a change here.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : AppLocalizations::languageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

// Where the code names a key: every key is written as QT_TRID_NOOP("key").
struct KeyUse
{
    QString key;
    QString where; // "file:line"
};

QString whereIn(const QString &path, const QString &text, qsizetype offset)
{
    const QString relative = QDir(QString::fromUtf8(TESSALY_SOURCE_DIR)).relativeFilePath(path);
    return relative % u':' % QString::number(text.left(offset).count(u'\n') + 1);
}

struct SourceScan
{
    std::vector<KeyUse> marked;
    // A literal handed straight to translate() without the marker: the scan would miss its key.
    std::vector<KeyUse> unmarked;
};

SourceScan scanSources()
{
    // Captures the key between the quotes; spaces and line breaks around it are allowed. A literal
    // containing a backslash does not match.
    static const QRegularExpression marker(uR"re(\bQT_TRID_NOOP\(\s*"([^"\\]*)"\s*\))re"_s);
    // Matches a quote that directly follows translate(, or follows it after a listed wrapper or a
    // u or u8 prefix, so translate(u"save"_s) is caught. translate(QT_TRID_NOOP("save")) is not,
    // because the marker stands in between; nor is a key held in a variable.
    static const QRegularExpression bareLiteral(
        uR"re(\btranslate\(\s*(?:QStringLiteral\(\s*|QLatin1String(?:View)?\(\s*|u8?)?"([^"\\]*)")re"_s);
    SourceScan scan;
    QDirIterator files(QString::fromUtf8(TESSALY_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // Skipping the file would quietly drop its keys from the check, so the run stops instead.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : marker.globalMatch(text))
            scan.marked.push_back({match.captured(1), whereIn(path, text, match.capturedStart())});
        for (const QRegularExpressionMatch &match : bareLiteral.globalMatch(text))
            scan.unmarked.push_back(
                {match.captured(1), whereIn(path, text, match.capturedStart())});
    }
    return scan;
}

// Returns the placeholders sorted, because a translation may put them in another order: "%2 of %1"
// and "%1: %2" both give %1, %2. Repeats are kept, so using one twice differs from using it once.
// One digit is read, so "%12" counts as %1.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(u"%\\d"_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneCataloguePerLanguage();
    void keysUsedInTheCodeAreInEnglish();
    void languageHasEveryKey_data() { addLanguageRows(); }
    void languageHasEveryKey();
    void translationFollowsConventions_data() { addLanguageRows(); }
    void translationFollowsConventions();
    void translationIsWellFormed_data() { addLanguageRows(); }
    void translationIsWellFormed();
};

// A catalogue the code does not offer would never be shown; a language offered without one would
// show English under its own name.
void TestTranslationCatalogues::oneCataloguePerLanguage()
{
    QStringList files = QDir(translationsDir()).entryList({u"*.ts"_s}, QDir::Files);
    QStringList expected;
    for (const QString &code : AppLocalizations::languageCodes())
        expected << u"tessaly_"_s % code % u".ts"_s;
    // Directory order and offered order differ, and only the set of names matters here.
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);

    for (const QString &code : AppLocalizations::languageCodes()) {
        const Result<Catalogue> read = readCatalogue(cataloguePath(code));
        QVERIFY2(read, qPrintable(read.reason()));
        // Compares the language stated inside the file with the code in its name, which exposes a
        // catalogue copied from another language and not relabelled.
        QCOMPARE(read->language, code);
        QCOMPARE(read->sourceLanguage, u"en"_s);
    }
}

void TestTranslationCatalogues::keysUsedInTheCodeAreInEnglish()
{
    const SourceScan scan = scanSources();
    // The scan must see the code at all: the tabs' keys are marked in the main screen.
    QVERIFY(std::ranges::any_of(scan.marked, [](const KeyUse &use) { return use.key == u"home"; }));

    QStringList faults;
    for (const KeyUse &use : scan.marked) {
        // Looking in English is enough, because languageHasEveryKey holds the other languages to
        // the same ids.
        if (!english().find(use.key))
            faults << use.where % u": the key \""_s % use.key % u"\" is not in tessaly_en.ts"_s;
    }
    for (const KeyUse &use : scan.unmarked) {
        faults << use.where % u": write the key \""_s % use.key % u"\" as QT_TRID_NOOP(\""_s
                % use.key % u"\")"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Every key of English, finished, with the English text that was translated, and the compiled
// catalogue that the program loads gives the same text.
void TestTranslationCatalogues::languageHasEveryKey()
{
    QFETCH(QString, code);

    const Catalogue &language = catalogue(code);
    const AppLocalizations localizations(code);
    QStringList faults;
    // English is also checked against itself, so in tessaly_en.ts a finished message needs a
    // source equal to its translation.
    for (const Message &reference : english().messages) {
        const QString where = code % u'/' % reference.id;
        const Message *message = language.find(reference.id);
        // A non-empty type of whatever kind counts as missing, even when a translation is present.
        const bool missing = !message || !message->type.isEmpty() || message->translation.isEmpty();
        // Catches both mistakes. A missing "de/save" that is not listed gives true != false, and a
        // translated one that is still listed gives false != true, so the list cannot keep
        // outdated entries.
        if (missing != deliberateFallbacks.contains(where)) {
            faults << where
                    % (missing ? u": missing or unfinished"_s
                               : u": translated, yet listed as a "
                                 u"deliberate fallback"_s);
            continue;
        }
        if (missing)
            continue;
        // Translators see <source>: an English text changed since keeps the old one here.
        if (message->source != reference.translation)
            faults << where % u": the source is not the English text \""_s % reference.translation
                    % u'"';
        if (localizations.translate(reference.id) != message->translation)
            faults << where % u": the compiled catalogue gives \""_s
                    % localizations.translate(reference.id) % u'"';
    }
    // The reverse direction: finds ids that English does not have, such as keys since removed or
    // renamed, whatever their type.
    for (const Message &message : language.messages) {
        if (!english().find(message.id))
            faults << code % u'/' % message.id % u": not a key of tessaly_en.ts"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslationCatalogues::translationFollowsConventions()
{
    QFETCH(QString, code);

    const Catalogue &language = catalogue(code);
    // An absent key gives an empty text, which then fails the checks below that need a letter, a
    // term or a placeholder.
    const auto textOf = [&language](const QString &key) {
        const Message *message = language.find(key);
        return message ? message->translation : QString();
    };

    const QStringList upperCaseKeys = {u"running"_s, u"stopped"_s,  u"startAll"_s, u"pauseAll"_s,
                                       u"stopAll"_s, u"resetAll"_s, u"clearLog"_s};
    for (const QString &key : upperCaseKeys) {
        const QString text = textOf(key);
        // Needed because an empty text would pass the next check, having no lower-case letter.
        // "ALLE STARTEN" passes both; "Alle starten" fails the second.
        QVERIFY2(std::ranges::any_of(text, [](QChar c) { return c.isLetter(); }), qPrintable(key));
        QVERIFY2(std::ranges::none_of(text, [](QChar c) { return c.isLower(); }),
                 qPrintable(key % u": "_s % text));
    }

    // Terms kept untranslated wherever the English text has them.
    const QStringList terms = {u"ACK"_s, u"IP"_s, u"HL7"_s, u"1024x600"_s};
    for (const Message &reference : english().messages) {
        const QString text = textOf(reference.id);
        for (const QString &term : terms) {
            // Works in one direction: a translation may contain a term that the English text
            // lacks, but may not drop one.
            if (reference.translation.contains(term))
                QVERIFY2(text.contains(term), qPrintable(reference.id % u": "_s % text));
        }
        // The same placeholders as the English text: a lost one drops a value from the screen.
        QVERIFY2(placeholders(text) == placeholders(reference.translation),
                 qPrintable(reference.id % u": "_s % text));
    }
    QCOMPARE(textOf(u"ack"_s), u"ACK"_s);
    QCOMPARE(textOf(u"appTitle"_s), u"Tessaly"_s);
}

void TestTranslationCatalogues::translationIsWellFormed()
{
    QFETCH(QString, code);

    // Goes through the language's own messages, so unfinished and obsolete texts are checked too.
    for (const Message &message : catalogue(code).messages) {
        const QString &text = message.translation;
        // Kept in a variable because the checks below use its constData(), which must outlive the
        // expression that builds it.
        const QByteArray where = (code % u'/' % message.id % u": "_s % text).toUtf8();
        // Rejects white space at either end; spaces inside the text are left alone.
        QCOMPARE(text.trimmed(), text);
        // Precomposed letters only, so that comparisons and fonts see one character per letter.
        QVERIFY2(text.normalized(QString::NormalizationForm_C) == text, where.constData());
        // Control characters include tab and newline, so a translation has to be a single line.
        // The replacement character is what decoding leaves where bytes were not valid.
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
        // Turkish is the mirror case: its s with cedilla is correct, so the comma-below letters
        // are the ones rejected.
        if (code == u"tr") {
            QVERIFY2(!text.contains(QRegularExpression(u"[\u0218\u0219\u021A\u021B]"_s)),
                     where.constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translation_catalogues.moc"
