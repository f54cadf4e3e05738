#include "app_localizations.h"

#include <QHash>
#include <QtGlobal>

#include <algorithm>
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

// Column code -> (key -> text), so that a lookup does not walk the ordered table.
using Index = QHash<QString, QHash<QString, QString>>;

const Index &index()
{
    static const Index built = [] {
        Index result;
        for (const auto &[code, column] : AppLocalizations::localizedValues()) {
            QHash<QString, QString> &texts = result[code];
            for (const auto &[key, text] : column)
                texts.insert(key, text);
        }
        return result;
    }();
    return built;
}

const AppLocalizations *currentInstance = nullptr;

} // namespace

AppLocalizations::AppLocalizations(const QString &languageCode, const QString &countryCode)
    : _languageCode(canonicalLanguageCode(languageCode)), _countryCode(countryCode)
{ }

QString AppLocalizations::translate(const QString &key) const
{
    const Index &columns = index();
    const auto column = columns.constFind(_languageCode);
    if (column != columns.constEnd()) {
        const auto text = column->constFind(key);
        if (text != column->constEnd())
            return *text;
    }
    return columns.value(u"en"_s).value(key, key);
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

const AppLocalizations &AppLocalizations::of(const QObject *context)
{
    // The shell installs one instance for the whole window, so the place being drawn does not
    // narrow the choice.
    Q_UNUSED(context);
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
