#pragma once

#include <QStringView>

#include <optional>

// Reads an integer typed into a text field: optional white space, an optional "+" or "-", then
// decimal digits or "0x"/"0X" followed by hexadecimal digits, then optional white space.
// Anything else, an empty text or a value outside the signed 64-bit range gives nothing, and
// the caller's fallback applies.
std::optional<qint64> parseInteger(QStringView text);

// parseInteger with the caller's fallback.
inline qint64 parseIntegerOr(QStringView text, qint64 fallback)
{
    return parseInteger(text).value_or(fallback);
}
