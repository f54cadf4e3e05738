#pragma once

#include "models/delivery_counts.h"

#include <nlohmann/json.hpp>

#include <QString>

// The outcome figures as both summaries of the command line print them, under the names the
// desktop program uses.
namespace deliveryFigures {

// "sent", "acknowledged", "rejected", "unanswered", "timedOut", "unreadable", "sendErrors",
// "dropped", "notSent", "notAwaited", "skipped", "inFlight", "failed", "resends",
// "unmatchedReplies" and "lateReplies", in that order.
void addTo(nlohmann::ordered_json &json, const DeliveryCounts &counts);

// "failed 3 (rejected 1, unanswered 2, send errors 0)", with timed out, unreadable and dropped
// when any, then the sends skipped, the resends and the stray replies when any.
QString failedText(const DeliveryCounts &counts);

// "No connection to 127.0.0.1:2575 (TCP): nothing sent".
QString noConnectionText(const QString &target, const QString &protocol);

} // namespace deliveryFigures
