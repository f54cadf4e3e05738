#include "delivery_figures.h"

namespace deliveryFigures {

void addTo(nlohmann::ordered_json &json, const DeliveryCounts &counts)
{
    json["sent"] = counts.sent;
    json["acknowledged"] = counts.acknowledged;
    json["rejected"] = counts.rejected;
    json["unanswered"] = counts.unanswered;
    json["sendErrors"] = counts.sendErrors;
    json["notSent"] = counts.notSent;
    json["notAwaited"] = counts.notAwaited;
    json["inFlight"] = counts.inFlight();
    json["failed"] = counts.failed();
}

QString failedText(const DeliveryCounts &counts)
{
    return QStringLiteral("failed ") % QString::number(counts.failed())
        % QStringLiteral(" (rejected ") % QString::number(counts.rejected)
        % QStringLiteral(", unanswered ") % QString::number(counts.unanswered)
        % QStringLiteral(", send errors ") % QString::number(counts.sendErrors) % u')';
}

QString noConnectionText(const QString &target, const QString &protocol)
{
    return QStringLiteral("No connection to ") % target % QStringLiteral(" (") % protocol
        % QStringLiteral("): nothing sent");
}

} // namespace deliveryFigures
