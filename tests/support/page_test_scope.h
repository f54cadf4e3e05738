#pragma once

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "services/settings_service.h"

#include <QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

// What the shell provides to every page, for a page test without the shell: installed
// localizations and a preferences store of its own in a temporary directory. Call freshStore() in
// init() for an empty store per test function.
class PageTestScope
{
public:
    explicit PageTestScope(const QString &languageCode = QStringLiteral("en"))
        : _localizations(AppLocalizationsDelegate().load(languageCode))
    {
        AppLocalizations::setCurrent(_localizations.get());
        freshStore();
    }

    ~PageTestScope()
    {
        SettingsService::setDefaultSettingsFilePath({});
        AppLocalizations::setCurrent(nullptr);
    }

    Q_DISABLE_COPY_MOVE(PageTestScope)

    // Points every SettingsService created without a path at a new, empty file.
    void freshStore()
    {
        _storeDir = std::make_unique<QTemporaryDir>();
        QVERIFY(_storeDir->isValid());
        SettingsService::setDefaultSettingsFilePath(settingsFilePath());
    }

    QString settingsFilePath() const { return _storeDir->filePath(QStringLiteral("settings.ini")); }

private:
    std::unique_ptr<AppLocalizations> _localizations;
    std::unique_ptr<QTemporaryDir> _storeDir;
};
