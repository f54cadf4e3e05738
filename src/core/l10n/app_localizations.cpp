#include "app_localizations.h"

#include <QTranslator>
#include <QtGlobal>

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Deprecated language subtags of the IANA Language Subtag Registry with their preferred values
// (registry of 2019-02-27), sorted by the deprecated code for binary search.
struct Replacement
{
    std::u16string_view deprecated;
    std::u16string_view preferred;
};

constexpr Replacement deprecatedLanguageCodes[] = {
    {u"aam", u"aas"}, {u"adp", u"dz"},  {u"aue", u"ktz"}, {u"ayx", u"nun"}, {u"bgm", u"bcg"},
    {u"bjd", u"drl"}, {u"ccq", u"rki"}, {u"cjr", u"mom"}, {u"cka", u"cmr"}, {u"cmk", u"xch"},
    {u"coy", u"pij"}, {u"cqu", u"quh"}, {u"drh", u"khk"}, {u"drw", u"prs"}, {u"gav", u"dev"},
    {u"gfx", u"vaj"}, {u"ggn", u"gvr"}, {u"gti", u"nyc"}, {u"guv", u"duz"}, {u"hrr", u"jal"},
    {u"ibi", u"opa"}, {u"ilw", u"gal"}, {u"in", u"id"},   {u"iw", u"he"},   {u"jeg", u"oyb"},
    {u"ji", u"yi"},   {u"jw", u"jv"},   {u"kgc", u"tdf"}, {u"kgh", u"kml"}, {u"koj", u"kwv"},
    {u"krm", u"bmf"}, {u"ktr", u"dtp"}, {u"kvs", u"gdj"}, {u"kwq", u"yam"}, {u"kxe", u"tvd"},
    {u"kzj", u"dtp"}, {u"kzt", u"dtp"}, {u"lii", u"raq"}, {u"lmm", u"rmx"}, {u"meg", u"cir"},
    {u"mo", u"ro"},   {u"mst", u"mry"}, {u"mwj", u"vaj"}, {u"myt", u"mry"}, {u"nad", u"xny"},
    {u"ncp", u"kdz"}, {u"nnx", u"ngv"}, {u"nts", u"pij"}, {u"oun", u"vaj"}, {u"pcr", u"adx"},
    {u"pmc", u"huw"}, {u"pmu", u"phr"}, {u"ppa", u"bfy"}, {u"ppr", u"lcq"}, {u"pry", u"prt"},
    {u"puz", u"pub"}, {u"sca", u"hle"}, {u"skk", u"oyb"}, {u"tdu", u"dtp"}, {u"thc", u"tpo"},
    {u"thx", u"oyb"}, {u"tie", u"ras"}, {u"tkk", u"twm"}, {u"tlw", u"weo"}, {u"tmp", u"tyj"},
    {u"tne", u"kak"}, {u"tnf", u"prs"}, {u"tsf", u"taj"}, {u"uok", u"ema"}, {u"xba", u"cax"},
    {u"xia", u"acn"}, {u"xkh", u"waw"}, {u"xsj", u"suj"}, {u"ybd", u"rki"}, {u"yma", u"lrr"},
    {u"ymt", u"mtm"}, {u"yos", u"zom"}, {u"yuu", u"yug"},
};
static_assert(std::ranges::is_sorted(deprecatedLanguageCodes, {}, &Replacement::deprecated));

// Each catalogue is read on first use and kept for the life of the program, so that instances
// of one language (a switch back and forth, the settings' list of language names) share it.
const QTranslator *catalogue(const QString &code)
{
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    if (!AppLocalizations::languageCodes().contains(code))
        return nullptr;
    std::unique_ptr<QTranslator> &translator = loaded[code];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        const QString path = AppLocalizations::cataloguePath(code);
        if (!translator->load(path))
            qFatal("AppLocalizations: the catalogue %s is missing from the program",
                   qPrintable(path));
    }
    return translator.get();
}

const AppLocalizations *currentInstance = nullptr;

} // namespace

AppLocalizations::AppLocalizations(const QString &languageCode, const QString &countryCode)
    : _languageCode(canonicalLanguageCode(languageCode)), _countryCode(countryCode),
      _catalogue(catalogue(_languageCode))
{ }

QString AppLocalizations::translate(const char *key) const
{
    if (!key)
        return {};
    if (_catalogue) {
        const QString text = _catalogue->translate(nullptr, key);
        if (!text.isEmpty())
            return text;
    }
    const QString english = catalogue(u"en"_s)->translate(nullptr, key);
    return english.isEmpty() ? QString::fromUtf8(key) : english;
}

QString AppLocalizations::translate(const QString &key) const
{
    return translate(key.toUtf8().constData());
}

QString AppLocalizations::languageCode() const
{
    return _languageCode;
}

QString AppLocalizations::countryCode() const
{
    return _countryCode;
}

QString AppLocalizations::canonicalLanguageCode(const QString &code)
{
    const QStringView wanted(code);
    const auto found = std::ranges::lower_bound(
        deprecatedLanguageCodes, wanted, {},
        [](const Replacement &entry) { return QStringView(entry.deprecated); });
    if (found != std::end(deprecatedLanguageCodes) && QStringView(found->deprecated) == wanted)
        return QStringView(found->preferred).toString();
    return code;
}

const QStringList &AppLocalizations::languageCodes()
{
    static const QStringList codes = {u"en"_s, u"tr"_s, u"de"_s, u"it"_s, u"fr"_s, u"es"_s, u"pt"_s,
                                      u"et"_s, u"pl"_s, u"sv"_s, u"ro"_s, u"fi"_s, u"nl"_s};
    return codes;
}

QString AppLocalizations::cataloguePath(const QString &languageCode)
{
    return u":/i18n/tessaly_"_s % languageCode % u".qm"_s;
}

const AppLocalizations &AppLocalizations::of()
{
    if (!currentInstance) {
        qFatal("AppLocalizations::of: no AppLocalizations is installed; the application shell "
               "must call AppLocalizations::setCurrent before any page is drawn");
    }
    return *currentInstance;
}

void AppLocalizations::setCurrent(const AppLocalizations *instance)
{
    currentInstance = instance;
}
