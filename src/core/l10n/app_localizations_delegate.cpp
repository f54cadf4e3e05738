#include "app_localizations_delegate.h"

#include "app_localizations.h"

#include <QLocale>

#include <algorithm>

bool AppLocalizationsDelegate::isSupported(const QString &languageCode) const
{
    const QString canonical = AppLocalizations::canonicalLanguageCode(languageCode);
    const auto &columns = AppLocalizations::localizedValues();
    return std::ranges::any_of(
        columns, [&canonical](const auto &column) { return column.first == canonical; });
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
