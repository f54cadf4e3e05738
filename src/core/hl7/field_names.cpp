#include "field_names.h"

#include <QStringBuilder>

#include <vector>

namespace {

struct SegmentFields
{
    const char16_t *segment;
    std::vector<const char16_t *> names; // field 1 first
};

// Field names from the HL7 v2.5 segment definitions (chapters 2, 3, 4, 4A and 7) of the segments
// that Tessaly sends or receives.
const std::vector<SegmentFields> &segmentFields()
{
    static const std::vector<SegmentFields> table = {
        {u"MSH",
         {u"Field Separator",
          u"Encoding Characters",
          u"Sending Application",
          u"Sending Facility",
          u"Receiving Application",
          u"Receiving Facility",
          u"Date/Time of Message",
          u"Security",
          u"Message Type",
          u"Message Control ID",
          u"Processing ID",
          u"Version ID",
          u"Sequence Number",
          u"Continuation Pointer",
          u"Accept Acknowledgment Type",
          u"Application Acknowledgment Type",
          u"Country Code",
          u"Character Set",
          u"Principal Language of Message",
          u"Alternate Character Set Handling Scheme",
          u"Message Profile Identifier"}},
        {u"MSA",
         {u"Acknowledgment Code", u"Message Control ID", u"Text Message",
          u"Expected Sequence Number", u"Delayed Acknowledgment Type", u"Error Condition"}},
        {u"ERR",
         {u"Error Code and Location", u"Error Location", u"HL7 Error Code", u"Severity",
          u"Application Error Code", u"Application Error Parameter", u"Diagnostic Information",
          u"User Message", u"Inform Person Indicator", u"Override Type", u"Override Reason Code",
          u"Help Desk Contact Point"}},
        {u"EVN",
         {u"Event Type Code", u"Recorded Date/Time", u"Date/Time Planned Event",
          u"Event Reason Code", u"Operator ID", u"Event Occurred", u"Event Facility"}},
        {u"PID",
         {u"Set ID - PID",
          u"Patient ID",
          u"Patient Identifier List",
          u"Alternate Patient ID - PID",
          u"Patient Name",
          u"Mother's Maiden Name",
          u"Date/Time of Birth",
          u"Administrative Sex",
          u"Patient Alias",
          u"Race",
          u"Patient Address",
          u"County Code",
          u"Phone Number - Home",
          u"Phone Number - Business",
          u"Primary Language",
          u"Marital Status",
          u"Religion",
          u"Patient Account Number",
          u"SSN Number - Patient",
          u"Driver's License Number - Patient",
          u"Mother's Identifier",
          u"Ethnic Group",
          u"Birth Place",
          u"Multiple Birth Indicator",
          u"Birth Order",
          u"Citizenship",
          u"Veterans Military Status",
          u"Nationality",
          u"Patient Death Date and Time",
          u"Patient Death Indicator",
          u"Identity Unknown Indicator",
          u"Identity Reliability Code",
          u"Last Update Date/Time",
          u"Last Update Facility",
          u"Species Code",
          u"Breed Code",
          u"Strain",
          u"Production Class Code",
          u"Tribal Citizenship"}},
        {u"PV1",
         {u"Set ID - PV1",
          u"Patient Class",
          u"Assigned Patient Location",
          u"Admission Type",
          u"Preadmit Number",
          u"Prior Patient Location",
          u"Attending Doctor",
          u"Referring Doctor",
          u"Consulting Doctor",
          u"Hospital Service",
          u"Temporary Location",
          u"Preadmit Test Indicator",
          u"Re-admission Indicator",
          u"Admit Source",
          u"Ambulatory Status",
          u"VIP Indicator",
          u"Admitting Doctor",
          u"Patient Type",
          u"Visit Number",
          u"Financial Class",
          u"Charge Price Indicator",
          u"Courtesy Code",
          u"Credit Rating",
          u"Contract Code",
          u"Contract Effective Date",
          u"Contract Amount",
          u"Contract Period",
          u"Interest Code",
          u"Transfer to Bad Debt Code",
          u"Transfer to Bad Debt Date",
          u"Bad Debt Agency Code",
          u"Bad Debt Transfer Amount",
          u"Bad Debt Recovery Amount",
          u"Delete Account Indicator",
          u"Delete Account Date",
          u"Discharge Disposition",
          u"Discharged to Location",
          u"Diet Type",
          u"Servicing Facility",
          u"Bed Status",
          u"Account Status",
          u"Pending Location",
          u"Prior Temporary Location",
          u"Admit Date/Time",
          u"Discharge Date/Time",
          u"Current Patient Balance",
          u"Total Charges",
          u"Total Adjustments",
          u"Total Payments",
          u"Alternate Visit ID",
          u"Visit Indicator",
          u"Other Healthcare Provider"}},
        {u"ORC",
         {u"Order Control",
          u"Placer Order Number",
          u"Filler Order Number",
          u"Placer Group Number",
          u"Order Status",
          u"Response Flag",
          u"Quantity/Timing",
          u"Parent",
          u"Date/Time of Transaction",
          u"Entered By",
          u"Verified By",
          u"Ordering Provider",
          u"Enterer's Location",
          u"Call Back Phone Number",
          u"Order Effective Date/Time",
          u"Order Control Code Reason",
          u"Entering Organization",
          u"Entering Device",
          u"Action By",
          u"Advanced Beneficiary Notice Code",
          u"Ordering Facility Name",
          u"Ordering Facility Address",
          u"Ordering Facility Phone Number",
          u"Ordering Provider Address",
          u"Order Status Modifier",
          u"Advanced Beneficiary Notice Override Reason",
          u"Filler's Expected Availability Date/Time",
          u"Confidentiality Code",
          u"Order Type",
          u"Enterer Authorization Mode",
          u"Parent Universal Service Identifier"}},
        {u"OBR",
         {u"Set ID - OBR",
          u"Placer Order Number",
          u"Filler Order Number",
          u"Universal Service Identifier",
          u"Priority - OBR",
          u"Requested Date/Time",
          u"Observation Date/Time",
          u"Observation End Date/Time",
          u"Collection Volume",
          u"Collector Identifier",
          u"Specimen Action Code",
          u"Danger Code",
          u"Relevant Clinical Information",
          u"Specimen Received Date/Time",
          u"Specimen Source",
          u"Ordering Provider",
          u"Order Callback Phone Number",
          u"Placer Field 1",
          u"Placer Field 2",
          u"Filler Field 1",
          u"Filler Field 2",
          u"Results Rpt/Status Chng - Date/Time",
          u"Charge to Practice",
          u"Diagnostic Serv Sect ID",
          u"Result Status",
          u"Parent Result",
          u"Quantity/Timing",
          u"Result Copies To",
          u"Parent",
          u"Transportation Mode",
          u"Reason for Study",
          u"Principal Result Interpreter",
          u"Assistant Result Interpreter",
          u"Technician",
          u"Transcriptionist",
          u"Scheduled Date/Time",
          u"Number of Sample Containers",
          u"Transport Logistics of Collected Sample",
          u"Collector's Comment",
          u"Transport Arrangement Responsibility",
          u"Transport Arranged",
          u"Escort Required",
          u"Planned Patient Transport Comment",
          u"Procedure Code",
          u"Procedure Code Modifier",
          u"Placer Supplemental Service Information",
          u"Filler Supplemental Service Information",
          u"Medically Necessary Duplicate Procedure Reason",
          u"Result Handling",
          u"Parent Universal Service Identifier"}},
        {u"OBX",
         {u"Set ID - OBX", u"Value Type", u"Observation Identifier", u"Observation Sub-ID",
          u"Observation Value", u"Units", u"References Range", u"Abnormal Flags", u"Probability",
          u"Nature of Abnormal Test", u"Observation Result Status",
          u"Effective Date of Reference Range", u"User Defined Access Checks",
          u"Date/Time of the Observation", u"Producer's ID", u"Responsible Observer",
          u"Observation Method", u"Equipment Instance Identifier", u"Date/Time of the Analysis"}},
        {u"RXA",
         {u"Give Sub-ID Counter",
          u"Administration Sub-ID Counter",
          u"Date/Time Start of Administration",
          u"Date/Time End of Administration",
          u"Administered Code",
          u"Administered Amount",
          u"Administered Units",
          u"Administered Dosage Form",
          u"Administration Notes",
          u"Administering Provider",
          u"Administered-at Location",
          u"Administered Per (Time Unit)",
          u"Administered Strength",
          u"Administered Strength Units",
          u"Substance Lot Number",
          u"Substance Expiration Date",
          u"Substance Manufacturer Name",
          u"Substance/Treatment Refusal Reason",
          u"Indication",
          u"Completion Status",
          u"Action Code - RXA",
          u"System Entry Date/Time",
          u"Administered Drug Strength Volume",
          u"Administered Drug Strength Volume Units",
          u"Administered Barcode Identifier",
          u"Pharmacy Order Type"}},
        {u"RXR",
         {u"Route", u"Administration Site", u"Administration Device", u"Administration Method",
          u"Routing Instruction", u"Administration Site Modifier"}},
        {u"NTE", {u"Set ID - NTE", u"Source of Comment", u"Comment", u"Comment Type"}},
    };
    return table;
}

bool isSegmentEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

namespace hl7 {

QString fieldName(QStringView segment, int field)
{
    for (const SegmentFields &fields : segmentFields()) {
        if (segment != QStringView(fields.segment))
            continue;
        if (field < 1 || std::size_t(field) > fields.names.size())
            return {};
        return QString::fromUtf16(fields.names[std::size_t(field - 1)]);
    }
    return {};
}

QList<FieldView> fieldsOf(QStringView message)
{
    QList<FieldView> fields;
    QChar separator = u'|';
    if (message.startsWith(u"MSH") && message.size() > 3)
        separator = message.at(3);
    int segmentIndex = 0;
    qsizetype start = 0;
    while (start < message.size()) {
        qsizetype end = start;
        while (end < message.size() && !isSegmentEnd(message.at(end)))
            ++end;
        const QStringView segment = message.mid(start, end - start);
        start = end;
        while (start < message.size() && isSegmentEnd(message.at(start)))
            ++start;
        if (segment.isEmpty())
            continue;
        const QStringView id = segment.left(3);
        const bool header = id == u"MSH";
        // In MSH the separator itself is field 1, so the text after it starts at field 2.
        int field = header ? 1 : 0;
        if (header) {
            fields.append(
                {segmentIndex, QStringLiteral("MSH-1"), fieldName(u"MSH", 1), QString(separator)});
        }
        qsizetype at = id.size();
        while (at < segment.size()) {
            ++at; // the separator
            qsizetype next = segment.indexOf(separator, at);
            if (next < 0)
                next = segment.size();
            ++field;
            const QStringView value = segment.mid(at, next - at);
            if (!value.isEmpty()) {
                fields.append({segmentIndex, id.toString() % u'-' % QString::number(field),
                               fieldName(id, field), value.toString()});
            }
            at = next;
        }
        ++segmentIndex;
    }
    return fields;
}

QString visibleSeparators(QStringView message)
{
    QString visible;
    visible.reserve(message.size() + message.size() / 8);
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        if (c == u'\r') {
            visible += u"<CR>";
            if (i + 1 < message.size() && message.at(i + 1) == u'\n') {
                visible += u"<LF>";
                ++i;
            }
            visible += u'\n';
        } else if (c == u'\n') {
            visible += u"<LF>\n";
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            visible += u"<0x" % QString::number(c.unicode(), 16).rightJustified(2, u'0') % u'>';
        } else {
            visible += c;
        }
    }
    // The last segment's separator needs no line of its own after it.
    if (visible.endsWith(u'\n'))
        visible.chop(1);
    return visible;
}

} // namespace hl7
