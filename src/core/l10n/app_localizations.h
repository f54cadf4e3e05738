#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// One localized instance: the locale it was loaded for and that language's compiled catalogue
// (translations/tessaly_<code>.ts, built into the program). Keys are the catalogues' message ids;
// the code wraps every key literal in QT_TRID_NOOP, where the catalogue test looks for them.
class AppLocalizations final
{
public:
    explicit AppLocalizations(const QString &languageCode, const QString &countryCode = {});

    // The text of the key in this instance's language, else in English, else the key itself.
    QString translate(const char *key) const;
    QString translate(const QString &key) const;
    // The canonical language code ("mo" gives "ro").
    QString languageCode() const;
    QString countryCode() const;

    // Replaces a language code that the IANA Language Subtag Registry marks as deprecated by its
    // preferred value; any other code comes back unchanged.
    static QString canonicalLanguageCode(const QString &code);

    // The languages that have a catalogue, in the order the settings offer them, English first.
    static const QStringList &languageCodes();
    // Where the compiled catalogue of a language lives among the program's resources.
    static QString cataloguePath(const QString &languageCode);

    // The instance installed by the application shell. Asking while none is installed is a
    // programming error and stops the program.
    static const AppLocalizations &of();
    // The shell installs its instance here and removes it with nullptr before destroying it.
    static void setCurrent(const AppLocalizations *instance);

private:
    QString _languageCode;
    QString _countryCode;
    // Null for a language without a catalogue: every text then comes from English.
    const QTranslator *_catalogue;
};
