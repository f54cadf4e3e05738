#include "delivery_figures.h"

namespace deliveryFigures {

void addTo(nlohmann::ordered_json &json, const DeliveryCounts &counts)
{
    json["sent"] = counts.sent;
    json["acknowledged"] = counts.acknowledged;
    json["rejected"] = counts.rejected;
    json["unanswered"] = counts.unanswered;
    json["timedOut"] = counts.timedOut;
    json["unreadable"] = counts.unreadable;
    json["sendErrors"] = counts.sendErrors;
    json["dropped"] = counts.dropped;
    json["notSent"] = counts.notSent;
    json["notAwaited"] = counts.notAwaited;
    json["skipped"] = counts.skipped;
    json["inFlight"] = counts.inFlight();
    json["failed"] = counts.failed();
    json["resends"] = counts.resends;
    json["unmatchedReplies"] = counts.unmatchedReplies;
    json["lateReplies"] = counts.lateReplies;
}

QString failedText(const DeliveryCounts &counts)
{
    QString text = QStringLiteral("failed ") % QString::number(counts.failed())
        % QStringLiteral(" (rejected ") % QString::number(counts.rejected)
        % QStringLiteral(", unanswered ") % QString::number(counts.unanswered)
        % QStringLiteral(", send errors ") % QString::number(counts.sendErrors);
    // The rarer outcomes only when they happened, so that the usual line stays short.
    const std::pair<qint64, const char *> others[] = {{counts.timedOut, "timed out"},
                                                      {counts.unreadable, "unreadable"},
                                                      {counts.dropped, "dropped"}};
    for (const auto &[count, name] : others) {
        if (count > 0)
            text += QStringLiteral(", ") % QLatin1StringView(name) % u' ' % QString::number(count);
    }
    text += u')';
    const std::pair<qint64, const char *> notes[] = {{counts.skipped, "skipped while disconnected"},
                                                     {counts.resends, "resends"},
                                                     {counts.unmatchedReplies, "unmatched replies"},
                                                     {counts.lateReplies, "late replies"}};
    for (const auto &[count, name] : notes) {
        if (count > 0)
            text += QStringLiteral("; ") % QString::number(count) % u' ' % QLatin1StringView(name);
    }
    return text;
}

QString noConnectionText(const QString &target, const QString &protocol)
{
    return QStringLiteral("No connection to ") % target % QStringLiteral(" (") % protocol
        % QStringLiteral("): nothing sent");
}

} // namespace deliveryFigures
