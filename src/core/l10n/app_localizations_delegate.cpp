#include "app_localizations_delegate.h"

#include "app_localizations.h"

#include <QLocale>

bool AppLocalizationsDelegate::isSupported(const QString &languageCode) const
{
    return AppLocalizations::languageCodes().contains(
        AppLocalizations::canonicalLanguageCode(languageCode));
}

bool AppLocalizationsDelegate::isSupported(const QLocale &locale) const
{
    return isSupported(QLocale::languageToCode(locale.language()));
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const QString &languageCode,
                                                                 const QString &countryCode) const
{
    return std::make_unique<AppLocalizations>(languageCode, countryCode);
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const QLocale &locale) const
{
    return load(QLocale::languageToCode(locale.language()),
                QLocale::territoryToCode(locale.territory()));
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate &old) const
{
    Q_UNUSED(old);
    return false;
}
