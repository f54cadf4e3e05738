#pragma once

#include <QByteArrayView>
#include <QString>

// Bytes from the network for a terminal: ISO-8859-1 text with every control character but the
// line breaks asked for written as \xhh, so that no escape sequence reaches the terminal raw.
// Carriage returns become line breaks when segmentsOnLines is set (one HL7 segment per line).
QString printable(QByteArrayView bytes, bool segmentsOnLines = false);
