#pragma once

#include <QString>

#include <utility>
#include <vector>

class QObject;

// One localized instance: it holds only the locale it was loaded for; every text comes from the
// shared string table.
class AppLocalizations final
{
public:
    explicit AppLocalizations(const QString &languageCode, const QString &countryCode = {});

    // The text of the key in this instance's language, else in English, else the key itself.
    QString translate(const QString &key) const;
    // The canonical language code ("mo" gives "ro").
    QString languageCode() const;
    QString countryCode() const;

    // Replaces a language code that the IANA Language Subtag Registry marks as deprecated by its
    // preferred value; any other code comes back unchanged.
    static QString canonicalLanguageCode(const QString &code);

    using Column = std::vector<std::pair<QString, QString>>; // key -> text, in table order
    // The thirteen language columns in table order, built on first use and never changed.
    static const std::vector<std::pair<QString, Column>> &localizedValues();

    // The instance installed by the application shell. Asking while none is installed is a
    // programming error and stops the program.
    static const AppLocalizations &of(const QObject *context = nullptr);
    // The shell installs its instance here and removes it with nullptr before destroying it.
    static void setCurrent(const AppLocalizations *instance);

private:
    QString _languageCode;
    QString _countryCode;
};
