#include "option_values.h"

namespace option_values {

namespace {

// "--udp", "-h", "--": not a value. "-1" and "-" are values.
bool looksLikeOption(QStringView argument)
{
    if (argument == u"--")
        return true;
    const QStringView name = argument.startsWith(u"--") ? argument.mid(2)
        : argument.startsWith(u'-')                     ? argument.mid(1)
                                                        : QStringView();
    return !name.isEmpty() && name.front().isLetter();
}

bool takesValue(QStringView name, const QList<QCommandLineOption> &options)
{
    for (const QCommandLineOption &option : options) {
        if (!option.valueName().isEmpty() && option.names().contains(name))
            return true;
    }
    return false;
}

} // namespace

Result<> check(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break;
        if (!looksLikeOption(argument) || argument.contains(u'='))
            continue;
        const QStringView name = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        if (!takesValue(name, options))
            continue;
        if (i + 1 == arguments.size() || looksLikeOption(arguments[i + 1]))
            return Result<>::failure(QStringLiteral("Missing value after '") % argument
                                     % QStringLiteral("'."));
        ++i; // its value, which may begin with a dash
    }
    return Result<>::success();
}

} // namespace option_values
