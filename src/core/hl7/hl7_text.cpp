#include "hl7_text.h"

#include "models/clock.h"

#include <charconv>
#include <cmath>

namespace hl7 {

MessageTime readMessageTime(Clock &clock)
{
    const QDateTime now = clock.now();
    return MessageTime{timestamp(now), clock.issueMessageNumber(now)};
}

QString timestamp(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", date.year(),
                                     date.month(), date.day(), time.hour(), time.minute(),
                                     time.second());
    return QString::fromLatin1(buffer, length);
}

QString escape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'|':
            out += QLatin1String("\\F\\");
            break;
        case u'^':
            out += QLatin1String("\\S\\");
            break;
        case u'~':
            out += QLatin1String("\\R\\");
            break;
        case u'\\':
            out += QLatin1String("\\E\\");
            break;
        case u'&':
            out += QLatin1String("\\T\\");
            break;
        case u'\r':
            out += QLatin1String("\\X0D\\");
            break;
        case u'\n':
            out += QLatin1String("\\X0A\\");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString personName(QStringView name)
{
    QString out;
    out.reserve(name.size());
    qsizetype start = 0;
    for (;;) {
        const qsizetype blank = name.indexOf(u' ', start);
        if (blank < 0) {
            out += escape(name.mid(start));
            return out;
        }
        out += escape(name.mid(start, blank - start));
        out += u'^';
        start = blank + 1;
    }
}

QString fixed(double value, int digits)
{
    Q_ASSERT(digits >= 0 && digits <= 15);
    if (!std::isfinite(value))
        return QString::number(value);
    // A tie lies exactly halfway between two values with `digits` decimals, which happens only
    // when value * 2^(digits+1) is an odd integer (the factor 5^digits cannot cancel a power
    // of two). to_chars rounds correctly but sends ties to even; past a tie, the next double
    // towards +infinity rounds to the larger neighbour.
    const double scaled = std::ldexp(value, digits + 1);
    double integral = 0;
    if (std::modf(scaled, &integral) == 0.0 && std::fmod(integral, 2.0) != 0.0)
        value = std::nextafter(value, std::numeric_limits<double>::infinity());
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, digits);
    Q_ASSERT(result.ec == std::errc());
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (text.startsWith(u'-') && text.count(u'0') == text.size() - 1 - (digits > 0 ? 1 : 0))
        text.remove(0, 1); // no "-0.0" for a value that rounds to zero from below
    return text;
}

} // namespace hl7
