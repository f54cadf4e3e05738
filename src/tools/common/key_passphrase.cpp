#include "key_passphrase.h"

#include <QFile>

namespace key_passphrase {

Result<QByteArray> read(const QString &file)
{
    if (file.isEmpty())
        return qgetenv(variable);
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(QStringLiteral("the passphrase file \"") % file
                                           % QStringLiteral("\" cannot be read: ")
                                           % source.errorString());
    QByteArray text = source.readLine();
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

} // namespace key_passphrase
