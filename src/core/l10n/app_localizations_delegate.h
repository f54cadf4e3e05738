#pragma once

#include <QString>

#include <memory>

class AppLocalizations;
class QLocale;

// The loader through which the user interface obtains an AppLocalizations for a locale. It has no
// state: the catalogues are built into the program and never change.
class AppLocalizationsDelegate final
{
public:
    // True when the canonical language code has a catalogue; the country is ignored.
    bool isSupported(const QString &languageCode) const;
    bool isSupported(const QLocale &locale) const;

    // A new instance, available at once: nothing is read from outside the program.
    std::unique_ptr<AppLocalizations> load(const QString &languageCode,
                                           const QString &countryCode = {}) const;
    std::unique_ptr<AppLocalizations> load(const QLocale &locale) const;

    // Always false: the catalogues are fixed for the life of the program, so a loaded instance
    // stays.
    bool shouldReload(const AppLocalizationsDelegate &old) const;
};
