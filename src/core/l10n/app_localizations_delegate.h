#pragma once

#include <QString>

#include <memory>

class AppLocalizations;
class QLocale;

// The loader through which the user interface obtains an AppLocalizations for a locale. It has no
// state: the table is compiled in and never changes.
class AppLocalizationsDelegate final
{
public:
    // True when the canonical language code has a column in the table; the country is ignored.
    bool isSupported(const QString &languageCode) const;
    bool isSupported(const QLocale &locale) const;

    // A new instance, available at once: nothing is read from files or the network.
    std::unique_ptr<AppLocalizations> load(const QString &languageCode,
                                           const QString &countryCode = {}) const;
    std::unique_ptr<AppLocalizations> load(const QLocale &locale) const;

    // Always false: the table is fixed for the life of the program, so a loaded instance stays.
    bool shouldReload(const AppLocalizationsDelegate &old) const;
};
