#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace hl7 {

// The HL7 v2.5 name of a segment's field ("OBX", 5 gives "Observation Value"); empty for a
// segment or field the table does not know.
QString fieldName(QStringView segment, int field);

// One valued field of a message, as the traffic log shows it.
struct FieldView
{
    int segmentIndex = 0; // the segment's place in the message, from 0
    QString position; // "OBX-5"
    QString name; // "Observation Value", empty when unknown
    QString value; // as written, escapes and all
};

// Every valued field of a message, segment by segment, split at the message's own field separator
// (MSH-1). Segments may end in CR, LF or CR LF. A field keeps its components and repetitions in
// its value.
QList<FieldView> fieldsOf(QStringView message);

// The text with its structure visible, for reading: each segment separator becomes "<CR>" (or
// "<LF>") followed by a line break, and every other control character is written as "<0xhh>".
QString visibleSeparators(QStringView message);

} // namespace hl7
