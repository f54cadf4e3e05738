#pragma once

#include <QString>
#include <QStringView>

struct ClockReading;

namespace hl7 {

inline constexpr QChar segmentSeparator = u'\r';

// YYYYMMDDHHMMSS of a reading's local date and time; the milliseconds are dropped.
QString timestamp(const ClockReading &reading);

// Escapes the delimiters and line breaks of a text taken from the model so that a receiver sees
// the field structure the message meant: | ^ ~ \ & become \F\ \S\ \R\ \E\ \T\, CR and LF become
// \X0D\ and \X0A\.
QString escape(const QString &text);

// PID-5: every blank of the name becomes a component separator; each part is escaped.
QString personName(QStringView name);

// Fixed-point text with the given number of digits after the point, rounded to the nearest such
// value with an exact tie going to the larger value (printf rounds such ties to even).
QString fixed(double value, int digits);

} // namespace hl7
