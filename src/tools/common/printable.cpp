#include "printable.h"

QString printable(QByteArrayView bytes, bool segmentsOnLines)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (segmentsOnLines && c == '\r') {
            text += u'\n';
        } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0)) {
            text += QStringLiteral("\\x") % QString::number(byte, 16).rightJustified(2, u'0');
        } else {
            text += QChar(byte);
        }
    }
    return text;
}
